// File > Export... and File > Print...: the lesson exports run from the window, with a progress bar and
// Cancel; the lesson shown in the window or the whole course.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "course/course_list.h"
#include "course/use_case.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class CUseCase;

// The lessons an export or a print may choose from, unbuilt, in course order: the built-in course, or the
// window's course with the lessons of its lesson file.
using CourseCasesFn = std::function<std::vector<std::unique_ptr<CUseCase>>()>;

class CExportDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CExportDlg)

public:
    // currentLesson: the name of the lesson the window shows; empty when none is.
    CExportDlg(QWidget* parent, const QString& currentLesson, CourseCasesFn courseCases = ParseCourseCases);

    QComboBox* m_format;
    QComboBox* m_lessons;
    QComboBox* m_size;  // the picture size: each lesson's whole picture, or one size for all
    QComboBox* m_colors;  // the handout's colours: light for printing, or the lessons' own
    QLineEdit* m_folder;
    QProgressBar* m_progress;
    QLabel* m_status;
    QPushButton* m_export;
    QPushButton* m_close;
    QPushButton* m_browse;

    // Runs the export the fields describe; returns once it is done, failed or cancelled.
    void StartExport();
    void reject() override;

private:
    void Browse();
    bool IsHandout() const;
    // A changed setting makes the last export's result old news.
    void SettingsChanged();

    QString m_currentLesson;
    CourseCasesFn m_courseCases;
    bool m_running = false;
    bool m_cancel = false;
};

// Prints the handout of the current lesson or the whole course, as the print dialog chooses.
void PrintHandout(QWidget* parent, const QString& currentLesson, const CourseCasesFn& courseCases = ParseCourseCases);
