// Export dialog and printing: the exporters driven from the window, events kept flowing for Cancel.
#include "app/export_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>

#include "authoring/lesson_course.h"
#include "course/course_list.h"
#include "course/use_case.h"
#include "export/exporter.h"
#include "export/handout.h"
#include "print/print_loader.h"
#include "storyboard/build_state.h"

namespace {

// The lessons of one export or print, built. The window's build state is kept while they live.
struct CPickedLessons {
    // Declared before the cases so that it is constructed before any lesson is built and, members
    // being destroyed in reverse order, destroyed only after the cases are gone.
    CBuildStateKeeper keeper;
    // Owns every lesson of the course as courseCases returns it; the pointers in lessons point
    // into it, so they are valid only while this object lives.
    std::vector<std::unique_ptr<CUseCase>> cases;
    // The lessons picked, not owned, in course order; empty when a named lesson is not found.
    std::vector<CUseCase*> lessons;

    // The named lesson (a lesson file's one before a built-in one of the same name), or every lesson
    // when the name is empty.
    CPickedLessons(const CourseCasesFn& courseCases, const QString& name) : cases(courseCases())
    {
        // Only the named lesson's scenes are built, so exporting or printing one lesson does not
        // build the whole course.
        if (!name.isEmpty()) {
            if (CUseCase* c = FindLesson(cases, name)) {
                c->BuildScenes();
                lessons.push_back(c);
            }
            return;
        }
        // Walking from the back and inserting at the front keeps course order: for cases A, B, C
        // the scenes are built C, B, A and lessons reads A, B, C.
        for (auto it = cases.rbegin(); it != cases.rend(); ++it) {
            (*it)->BuildScenes();
            lessons.insert(lessons.begin(), it->get());
        }
    }
};

} // namespace

// courseCases is kept, not called: each export calls it afresh through CPickedLessons, so every
// run builds its own copy of the lessons.
CExportDlg::CExportDlg(QWidget* parent, const QString& currentLesson, CourseCasesFn courseCases)
    : QDialog(parent), m_currentLesson(currentLesson), m_courseCases(std::move(courseCases))
{
    setWindowTitle(tr("Export"));
    m_format = new QComboBox(this);
    m_format->addItem(tr("Web pages that play the lessons (HTML)"), QStringLiteral("html"));
    m_format->addItem(tr("Printable handout (PDF)"), QStringLiteral("pdf"));
    m_format->addItem(tr("Animations (GIF)"), QStringLiteral("gif"));
    m_format->addItem(tr("Every frame as a picture (PNG)"), QStringLiteral("png"));
    m_lessons = new QComboBox(this);
    // The first item is the default, so with a current lesson the dialog exports that lesson;
    // without one, the whole course is the only choice.
    if (!currentLesson.isEmpty())
        m_lessons->addItem(tr("This lesson: %1").arg(currentLesson), currentLesson);
    m_lessons->addItem(tr("The whole course"), QString());
    m_size = new QComboBox(this);
    // This entry's data is an invalid QSize, which StartExport puts into request.canvasSize
    // unchanged.
    m_size->addItem(tr("Each lesson's whole picture"), QSize());
    for (const QSize size : {QSize(800, 466), QSize(1024, 597), QSize(1280, 746)})
        m_size->addItem(tr("%1 x %2 pixels").arg(size.width()).arg(size.height()), size);
    m_colors = new QComboBox(this);
    // Light comes first and so is the default; the enum is stored as an int and cast back in
    // StartExport.
    m_colors->addItem(tr("Light, for printing in black and white"), int(HandoutColors::Light));
    m_colors->addItem(tr("The lessons' own colours"), int(HandoutColors::Original));
    m_folder = new QLineEdit(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(QStringLiteral("Intro to C++")),
                             this);
    // Wide enough for about 45 average characters of a path.
    m_folder->setMinimumWidth(m_folder->fontMetrics().averageCharWidth() * 45);
    m_browse = new QPushButton(tr("&Browse..."), this);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_browse);
    m_progress = new QProgressBar(this);
    m_progress->setValue(0);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    m_export = buttons->addButton(tr("&Export"), QDialogButtonBox::AcceptRole);
    m_close = buttons->addButton(QDialogButtonBox::Cancel);

    auto* form = new QFormLayout(this);
    form->addRow(tr("&Format:"), m_format);
    form->addRow(tr("&Lessons:"), m_lessons);
    form->addRow(tr("Picture &size:"), m_size);
    form->addRow(tr("Handout colours:"), m_colors);
    auto* folderLabel = new QLabel(tr("F&older:"), this);
    folderLabel->setBuddy(m_folder);
    form->addRow(folderLabel, folderRow);
    form->addRow(m_progress);
    form->addRow(m_status);
    form->addRow(buttons);

    connect(m_browse, &QPushButton::clicked, this, [this] { Browse(); });
    // Any change of a setting clears the status and progress left by the previous export.
    connect(m_format, &QComboBox::currentIndexChanged, this, [this] { SettingsChanged(); });
    connect(m_lessons, &QComboBox::currentIndexChanged, this, [this] { SettingsChanged(); });
    connect(m_size, &QComboBox::currentIndexChanged, this, [this] { SettingsChanged(); });
    connect(m_colors, &QComboBox::currentIndexChanged, this, [this] { SettingsChanged(); });
    // Only the handout has colours to choose.
    m_colors->setEnabled(IsHandout());
    // A second connection to the same signal, so the colours follow the format however the format
    // is changed.
    connect(m_format, &QComboBox::currentIndexChanged, this, [this] { m_colors->setEnabled(IsHandout()); });
    connect(m_folder, &QLineEdit::textChanged, this, [this] { SettingsChanged(); });
    connect(m_export, &QPushButton::clicked, this, [this] { StartExport(); });
    connect(m_close, &QPushButton::clicked, this, [this] { reject(); });
}

bool CExportDlg::IsHandout() const { return m_format->currentData().toString() == QLatin1String("pdf"); }

void CExportDlg::Browse()
{
    const QString dir = QFileDialog::getExistingDirectory(this, tr("Export into"), m_folder->text());
    if (!dir.isEmpty())
        m_folder->setText(dir);
}

void CExportDlg::SettingsChanged()
{
    // Signals delivered through processEvents during an export must not wipe the running status or
    // progress.
    if (m_running)
        return;
    m_status->clear();
    m_progress->setValue(0);
}

void CExportDlg::reject()
{
    // Escape and the Cancel button both come here; during an export only the flag is set, and the
    // progress callback returns it as false.
    if (m_running) {
        m_cancel = true;  // the export stops at its next step and cleans up
        return;
    }
    QDialog::reject();
}

void CExportDlg::StartExport()
{
    // An unknown format gives a null exporter, which gets the same message as an empty folder.
    const QString format = m_format->currentData().toString();
    std::unique_ptr<CExporter> exporter = MakeExporter(format);
    const QString folder = m_folder->text().trimmed();
    if (!exporter || folder.isEmpty()) {
        m_status->setText(tr("Choose a folder to export into."));
        return;
    }
    // Lives until the end of this function, so the lessons and the kept build state outlast
    // RunExport.
    CPickedLessons picked(m_courseCases, m_lessons->currentData().toString());
    CExportRequest request;
    request.dir = folder;
    request.canvasSize = m_size->currentData().toSize();
    request.handoutColors = HandoutColors(m_colors->currentData().toInt());
    request.lessons = picked.lessons;
    // The whole course goes along with the chosen lessons, which are a subset of it.
    for (const auto& c : picked.cases)
        request.course.push_back(c.get());
    // With a single lesson the files go straight into the folder; with more, each lesson gets its
    // own folder.
    request.perLessonFolders = request.lessons.size() > 1;
    request.stemNames = true;

    // Set before the first processEvents call, so reject and SettingsChanged see the export as
    // running.
    m_running = true;
    m_cancel = false;
    for (QWidget* w : std::initializer_list<QWidget*>{m_format, m_lessons, m_size, m_colors, m_folder, m_browse, m_export})
        w->setEnabled(false);
    m_close->setText(tr("Cancel")); // while it runs, the button stops the export
    m_status->setText(tr("Exporting..."));
    QString error;
    const ExportResult result = RunExport(*exporter, request,
                                          [this](int done, int total) {
                                              m_progress->setMaximum(total);
                                              m_progress->setValue(done);
                                              // Lets clicks on Cancel and repaints through while
                                              // the export runs on this thread.
                                              QApplication::processEvents();
                                              return !m_cancel;
                                          },
                                          &error);
    m_running = false;
    // m_colors is left out here because it is enabled only for the handout, which the next line
    // decides.
    for (QWidget* w : std::initializer_list<QWidget*>{m_format, m_lessons, m_size, m_folder, m_browse, m_export})
        w->setEnabled(true);
    m_colors->setEnabled(IsHandout());
    // Only Done renames the button to Close; after a cancel or failure it keeps the text Cancel,
    // and reject now closes the dialog because m_running is false.
    switch (result) {
    case ExportResult::Done:
        m_status->setText(tr("Exported into %1.").arg(QDir::toNativeSeparators(folder)));
        m_close->setText(tr("Close"));
        break;
    case ExportResult::Cancelled:
        m_progress->setValue(0);
        m_status->setText(tr("The export was cancelled; nothing was written."));
        break;
    case ExportResult::Failed:
        m_progress->setValue(0);
        m_status->setText(tr("The export failed: %1.").arg(error));
        break;
    }
}

void PrintHandout(QWidget* parent, const QString& currentLesson, const CourseCasesFn& courseCases)
{
    CPrintRequest request;
    request.parent = parent;
    request.title = QCoreApplication::translate("Print", "Print the handout");
    request.documentName = currentLesson.isEmpty() ? QStringLiteral("Pexa Intro to C++ Programming")
                                                   : QStringLiteral("Pexa Intro to C++ Programming: %1").arg(currentLesson);
    request.pageSize = HandoutPageSize();
    request.marginsMm = QMarginsF(18, 18, 18, 18);
    // "Selection" prints the lesson shown; "All" the whole course.
    request.offerSelection = !currentLesson.isEmpty();
    // Captures by reference: valid because RunPrintRequest runs and returns within this function;
    // selectionOnly is true when the user chose to print the selection.
    request.draw = [&](QPagedPaintDevice& printer, bool selectionOnly) {
        // Selection prints one lesson only when there is a current lesson; otherwise the whole
        // course is printed.
        const bool one = selectionOnly && !currentLesson.isEmpty();
        CPickedLessons picked(courseCases, one ? currentLesson : QString());
        const std::vector<CUseCase*>& lessons = picked.lessons;
        // An empty pick means no lesson was found under the current lesson's name, so the message
        // names it.
        if (lessons.empty()) {
            QMessageBox::warning(
                parent, QCoreApplication::translate("Print", "Print"),
                QCoreApplication::translate("Print", "The handout was not printed: the lesson %1 was not found.")
                    .arg(currentLesson));
            return false;
        }
        // The total of the lessons' steps is the progress maximum; for lessons of 3 and 5 steps
        // the dialog runs from 0 to 8.
        int steps = 0;
        for (const CUseCase* c : lessons)
            steps += int(c->m_steps.size());
        QProgressDialog progressDialog(QCoreApplication::translate("Print", "Printing the handout..."),
                                       QCoreApplication::translate("Print", "Cancel"), 0, steps, parent);
        // Shown at once with its text: the pictures are rendered before the first page is drawn.
        progressDialog.setWindowTitle(QCoreApplication::translate("Print", "Print the handout"));
        // Window-modal so the parent window takes no input while the pictures render; a minimum
        // duration of 0 and the processEvents call show the dialog at once.
        progressDialog.setWindowModality(Qt::WindowModal);
        progressDialog.setMinimumDuration(0);
        progressDialog.setValue(0);
        progressDialog.show();
        QCoreApplication::processEvents();
        // Returning false after Cancel is pressed asks DrawHandout to stop.
        CExportProgress progress(steps, [&](int done, int) {
            progressDialog.setValue(done);
            return !progressDialog.wasCanceled();
        });
        QString error;
        // A printed handout shows the pictures on white: a black-and-white print keeps them readable.
        if (DrawHandout(printer, lessons, QSize(), &progress, &error, HandoutColors::Light))
            return true;
        // A cancelled print ends silently; only a real failure gets a warning with DrawHandout's
        // error.
        if (!progress.Cancelled())
            QMessageBox::warning(parent, QCoreApplication::translate("Print", "Print"),
                                 QCoreApplication::translate("Print", "The handout was not printed: %1.").arg(error));
        return false;
    };
    QString error;
    // RunPrintRequest reports through error why printing could not run.
    if (!RunPrintRequest(request, &error))
        QMessageBox::warning(parent, QCoreApplication::translate("Print", "Print"),
                             QCoreApplication::translate("Print", "Printing is not available: %1.").arg(error));
}
