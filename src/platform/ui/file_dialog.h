// The Open and Save As dialog: Qt's file dialog plus a list of the files whose names are not valid text,
// which Qt's own view leaves out, so that such a file can still be chosen by its bytes.
#pragma once

#include <QByteArray>
#include <QFileDialog>

class QLabel;
class QListWidget;

class CFileNameDialog : public QFileDialog {
public:
    CFileNameDialog(QWidget* parent, const QString& caption);

    // The chosen file's path as the file system's bytes (empty when nothing was chosen).
    QByteArray ChosenPath() const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ListNamesThatAreNotText();
    void ChooseListedName();

    QLabel* m_pLabel = nullptr;
    QListWidget* m_pNames = nullptr;
    QByteArray m_chosen;  // set when the file came from m_pNames
};
