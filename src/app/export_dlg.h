// File > Export... and File > Print...: the lesson exports run from the window, with a progress bar and
// Cancel; the lesson shown in the window or the whole course.
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class CExportDlg : public QDialog {
public:
    // currentLesson: the name of the lesson the window shows; empty when none is.
    CExportDlg(QWidget* parent, const QString& currentLesson);

    QComboBox* m_format;
    QComboBox* m_lessons;
    QLineEdit* m_folder;
    QProgressBar* m_progress;
    QLabel* m_status;
    QPushButton* m_export;
    QPushButton* m_close;

    // Runs the export the fields describe; returns once it is done, failed or cancelled.
    void StartExport();
    void reject() override;

private:
    void Browse();

    QString m_currentLesson;
    bool m_running = false;
    bool m_cancel = false;
};

// Prints the handout of the current lesson or the whole course, as the print dialog chooses.
void PrintHandout(QWidget* parent, const QString& currentLesson);
