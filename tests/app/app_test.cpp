// The program as a learner meets it: start-up, the topic tree, the canvas and the code listing working
// together through the document's notifications, the menu commands and the About box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QRawFont>
#include <QResource>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include "app/app_resources.h"
#include "app/desktop_registration.h"
#include "app/export_dlg.h"
#include "app_fixture.h"
#include "platform/fonts.h"
#include "platform/ui/doc_template.h"

TEST_F(KemoApp, StartsWithTheCourseInTheTreeAndTheIntroductionOnTheCanvas)
{
    EXPECT_EQ(m_pFrame->GetWidget()->windowTitle(), "Pexa Intro to C++ Programming");
    // The window is matched to its desktop entry by the application id.
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromLatin1(kAppId));
    // The views hear the document in the order tree, canvas, listing.
    const std::vector<CView*>& views = m_pDoc->GetViews();
    // The order of the views decides which of them reacts first to each document update.
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0], m_pTree);
    EXPECT_EQ(views[1], m_pCanvas);
    EXPECT_EQ(views[2], m_pCode);

    // Eight lessons are loaded at start, but none is current and nothing counts as changed yet.
    ASSERT_EQ(m_pDoc->m_mapUseCases.size(), 8u);
    EXPECT_FALSE(m_pDoc->HasCurrentCase());
    EXPECT_FALSE(m_pDoc->IsModified());

    // QTreeWidgetItemIterator walks the tree depth first, each parent before its children, so this
    // flat list also pins the nesting. Every item that has children must start expanded.
    const QStringList expected = {"Intro to C++ Programming", "Quick Start",      "My first C++ program",
                                  "Simple math",              "CPU, Memory, Assembly", "Protected memory",
                                  "Global variable",          "Functions",        "square( )",
                                  "Stack Frames",             "Objects",          "Static Members"};
    QStringList texts;
    for (QTreeWidgetItemIterator it(Tree()); *it; ++it) {
        texts << (*it)->text(0);
        if ((*it)->childCount() > 0) {
            EXPECT_TRUE((*it)->isExpanded()) << (*it)->text(0).toStdString();
        }
    }
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(Tree()->selectedItems().isEmpty());
    // "My first C++ program" is a selectable lesson and also the parent of "Simple math".
    EXPECT_EQ(Item("Simple math")->parent(), Item("My first C++ program"));

    // The introduction screen: white, with "Instructions:" in blue.
    m_pCanvas->UpdateWindow();
    const QImage& picture = m_pCanvas->GetPicture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(Pixel(picture, picture.width() - 2, picture.height() - 2), RGB(255, 255, 255));
    // The count of pure blue pixels in a 100 by 16 band at (50, 50) finds the heading without
    // relying on exact glyph shapes. More than 20 rules out a few stray pixels.
    int blue = 0;
    for (int y = 50; y < 66; ++y)
        for (int x = 50; x < 150; ++x)
            blue += Pixel(picture, x, y) == RGB(0, 0, 255);
    EXPECT_GT(blue, 20);
}

TEST_F(KemoApp, PanesStartAtTheirShares)
{
    const int canvasHeight = CanvasWidget()->height();
    const int listHeight = m_pCode->GetWidget()->height();
    const int treeWidth = m_pTree->GetWidget()->width();
    const int canvasWidth = CanvasWidget()->width();
    // Canvas and listing share the right-hand column's height, canvas and tree share the width.
    // The 0.05 margin allows for splitter handles and rounding.
    EXPECT_NEAR(double(canvasHeight) / (canvasHeight + listHeight), 2.0 / 3, 0.05);
    EXPECT_NEAR(double(treeWidth) / (treeWidth + canvasWidth), 1.0 / 5, 0.05);
}

// The window's text is drawn with the faces built into the program, also where other versions of the same
// families are installed: those of the first screen registered at the start, the others after the first paint.
TEST_F(KemoApp, TheWindowDrawsWithTheFacesBuiltIntoTheProgram)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pFrame->GetWidget()));
    const struct {
        const char* face;
        int weight;
        const char* file;
    } faces[] = {{"Arial", 400, "LiberationSans-Regular"},         {"Arial", 700, "LiberationSans-Bold"},
                 {"Times New Roman", 400, "LiberationSerif-Regular"}, {"Times New Roman", 700, "LiberationSerif-Bold"},
                 {"Courier New", 400, "LiberationMono-Regular"},    {"Courier New", 700, "LiberationMono-Bold"}};
    for (const auto& f : faces) {
        // Each bundled TrueType file is read straight from the resource at 20 px and compared with
        // the font the program resolves for the family name. The 'head' table holds the file's
        // checksum and timestamps, so equal tables show the drawn face came from the built-in file
        // and not from an installed one.
        QResource resource(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(f.file)));
        const QRawFont built(resource.uncompressedData(), 20);
        ASSERT_TRUE(built.isValid()) << f.file;
        const QRawFont drawn = QRawFont::fromFont(MakeFont(QString::fromLatin1(f.face), 20, f.weight));
        EXPECT_EQ(drawn.fontTable("head"), built.fontTable("head")) << f.file;
    }
}

TEST_F(KemoApp, OnlyPanesThatShowThemselvesKeepAPicture)
{
    // The listing covers its view, so the view is never painted and keeps no picture of its own.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pFrame->GetWidget()));
    // The canvas keeps its picture only once it has painted, so the test waits for it. The picture
    // must then be exactly the widget's size.
    ASSERT_TRUE(WaitUntil([this] { return !m_pCanvas->GetPicture().isNull(); }));
    EXPECT_EQ(m_pCanvas->GetPicture().size(), CanvasWidget()->size());
    EXPECT_TRUE(m_pCode->GetPicture().isNull());
}

TEST_F(KemoApp, SelectingItemsSelectsLessonsByName)
{
    struct Row {
        const char* item;
        bool selectsLesson;
    } rows[] = {
        {"Quick Start", true}, {"Functions", false}, {"Simple math", true},
        {"Intro to C++ Programming", false}, {"My first C++ program", true},
    };
    // The rows alternate between lessons and items that are not lessons, so each selection
    // replaces the other kind. A lesson becomes current at step -1, not yet started, with one
    // listing row per step and none selected. Any other item empties the listing.
    for (const Row& r : rows) {
        SelectInTree(r.item);
        EXPECT_EQ(bool(m_pDoc->HasCurrentCase()), r.selectsLesson) << r.item;
        if (r.selectsLesson) {
            EXPECT_EQ(m_pDoc->GetCurrentCaseName(), r.item);
            EXPECT_EQ(m_pDoc->GetCurrentCase().m_nCurrentStep, -1);
            EXPECT_EQ(m_pCode->GetListCtrl().GetCount(), int(m_pDoc->GetCurrentCase().m_steps.size()));
            EXPECT_EQ(m_pCode->GetListCtrl().GetCurSel(), -1);
        } else {
            EXPECT_EQ(m_pCode->GetListCtrl().GetCount(), 0);
        }
    }
}

TEST_F(KemoApp, StepsForwardAndBackWithClicksAndKeysOnlyWhenNoRevealRuns)
{
    SelectInTree("Simple math");
    CUseCase& lesson = m_pDoc->GetCurrentCase();
    // The first forward step goes from -1 to 0, and m_nPreviousStep records the step that was
    // left. Input that arrives while a reveal runs is dropped, which is why every step below waits
    // for the reveal first.
    ClickCanvas();
    EXPECT_EQ(lesson.m_nCurrentStep, 0);
    EXPECT_EQ(lesson.m_nPreviousStep, -1);
    EXPECT_EQ(m_pCode->GetListCtrl().GetCurSel(), 0);
    WaitForReveal();

    // Step 1 is chosen because its reveal spans several frames, so it is still running when the
    // next click and the Right key arrive.
    ClickCanvas();  // step 1 has several reveal frames
    EXPECT_EQ(lesson.m_nCurrentStep, 1);
    EXPECT_TRUE(m_pCanvas->Painter().m_reveal.IsRevealing());
    ClickCanvas();  // ignored while revealing
    QTest::keyClick(CanvasWidget(), Qt::Key_Right);
    EXPECT_EQ(lesson.m_nCurrentStep, 1);
    WaitForReveal();

    // Down steps forward like a left click or Right. Up, Left and a right click step back.
    QTest::keyClick(CanvasWidget(), Qt::Key_Down);
    EXPECT_EQ(lesson.m_nCurrentStep, 2);
    WaitForReveal();
    ClickCanvas(Qt::RightButton);
    EXPECT_EQ(lesson.m_nCurrentStep, 1);
    EXPECT_EQ(lesson.m_nPreviousStep, 2);
    WaitForReveal();
    QTest::keyClick(CanvasWidget(), Qt::Key_Up);
    EXPECT_EQ(lesson.m_nCurrentStep, 0);
    WaitForReveal();
    // Back from the first step restarts the lesson.
    QTest::keyClick(CanvasWidget(), Qt::Key_Left);
    EXPECT_EQ(lesson.m_nCurrentStep, -1);
    EXPECT_EQ(m_pCode->GetListCtrl().GetCurSel(), -1);
    // Going back to -1 clears the listing's selection but keeps all seven rows.
    EXPECT_EQ(m_pCode->GetListCtrl().GetCount(), 7);
}

TEST_F(KemoApp, TheRevealEndsWithTheStepPicture)
{
    SelectInTree("Simple math");
    // Five steps end on step 4, fully revealed. A copy is taken because RepaintedPicture repaints
    // into the canvas's own picture.
    PlaySteps(5);
    const QImage revealed = m_pCanvas->GetPicture().copy();
    // A full repaint shows the step picture: the same pixels.
    EXPECT_EQ(revealed, RepaintedPicture());
    // result reads 7 after the addition: the ellipse at (312, 192) holds black-and-blue text, not only white.
    int blue = 0;
    // Looks for pure blue pixels in a 40 by 16 area inside that ellipse.
    for (int y = 196; y < 212; ++y)
        for (int x = 330; x < 370; ++x)
            blue += Pixel(revealed, x, y) == RGB(0, 0, 255);
    EXPECT_GT(blue, 5);
}

TEST_F(KemoApp, ClickWithoutALessonOpensTheAboutBox)
{
    // With no lesson current, a click opens the About box instead of stepping. The fixture records
    // its title, its edit text and all label text, then rejects it.
    ClickCanvas();
    ASSERT_EQ(m_modalTitles, QStringList{"About Intro to C++ Programming"});
    ASSERT_EQ(m_modalEditTexts.size(), 1);
    EXPECT_TRUE(m_modalEditTexts[0].endsWith(".example"));
    // PROJECT_VERSION_STRING is a string literal pasted into the expected text, so the box must
    // show this build's version.
    EXPECT_TRUE(m_modalLabels.contains("Version " PROJECT_VERSION_STRING ", under the MIT License"))
        << m_modalLabels.toStdString();
    EXPECT_TRUE(m_modalLabels.contains("SIL Open Font License 1.1"));
    // Neither a right click nor Right opens a second box or selects a lesson.
    ClickCanvas(Qt::RightButton);
    QTest::keyClick(CanvasWidget(), Qt::Key_Right);
    EXPECT_EQ(m_modalTitles.size(), 1);
    EXPECT_FALSE(m_pDoc->HasCurrentCase());
}

TEST_F(KemoApp, NewDocumentReturnsToTheStartEditKeysDoNothingAndCtrlPOffersToPrint)
{
    SelectInTree("Simple math");
    PlaySteps(1);
    CUseCase* before = &m_pDoc->GetCurrentCase();
    ASSERT_TRUE(before->IsBuilt());

    // The window is activated first because the shortcuts act only on the active window.
    QWidget* frame = m_pFrame->GetWidget();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    for (const char* keys : {"Ctrl+Z", "Ctrl+X", "Ctrl+C", "Ctrl+V"})
        QTest::keySequence(frame, QKeySequence(QString::fromLatin1(keys)));
    // The edit shortcuts must neither clear the lesson nor open any dialog.
    EXPECT_TRUE(m_pDoc->HasCurrentCase());
    EXPECT_TRUE(m_modalTitles.isEmpty());

    QTest::keySequence(frame, QKeySequence(QStringLiteral("Ctrl+N")));
    // Ctrl+N leaves every lesson unbuilt, clears the tree selection and the listing, and keeps the
    // program's title. No save prompt comes because nothing was changed.
    EXPECT_FALSE(m_pDoc->HasCurrentCase());
    EXPECT_EQ(m_pCode->GetListCtrl().GetCount(), 0);
    EXPECT_TRUE(Tree()->selectedItems().isEmpty());
    ASSERT_EQ(m_pDoc->m_mapUseCases.size(), 8u);
    for (const auto& [name, c] : m_pDoc->m_mapUseCases)
        EXPECT_FALSE(c.IsBuilt()) << name;
    EXPECT_EQ(m_pFrame->GetWidget()->windowTitle(), "Pexa Intro to C++ Programming");
    EXPECT_TRUE(m_modalTitles.isEmpty());  // nothing asked to be saved
    QTest::keySequence(frame, QKeySequence(QStringLiteral("Ctrl+P")));
    // m_strPrintTo is empty in this test, so the fixture rejects the dialog that opens under this
    // title.
    EXPECT_EQ(m_modalTitles, QStringList{"Print the handout"});  // refused: nothing is printed
}

// The print dialog comes from the print module, loaded when the user prints; printing the shown lesson to a
// file writes its handout.
TEST_F(KemoApp, PrintingThroughThePrintModuleWritesTheShownLessonsHandout)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Setting m_strPrintTo makes the fixture pick the last printer in the dialog, type this path
    // and accept.
    m_strPrintTo = dir.filePath(QStringLiteral("handout.pdf"));
    SelectInTree(QStringLiteral("Quick Start"));
    QWidget* frame = m_pFrame->GetWidget();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keySequence(frame, QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(m_modalTitles, QStringList{"Print the handout"});
    // /proc/self/maps lists the files mapped into this process, so finding kemo_print.so shows the
    // print command loaded that module.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(maps.readAll().contains("kemo_print.so"));
    QFile pdf(m_strPrintTo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "the handout was printed to the file";
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counting "/Type /Page" objects in the PDF counts its pages.
    EXPECT_EQ(bytes.count("/Type /Page\n"), 6) << "a title page and a page for each of the lesson's five steps";
}

// Printing shows its progress window at once, with a title and its text, while the pictures are rendered;
// the handout is written all the same.
TEST_F(KemoApp, PrintingShowsItsProgressAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    m_strPrintTo = dir.filePath(QStringLiteral("handout.pdf"));
    SelectInTree(QStringLiteral("Quick Start"));
    QStringList progress;
    QTimer watch;
    // QTimer timeouts are delivered only while an event loop runs, so this 1 ms poll sees the
    // dialog while the print command runs its own waits. It records the first visible progress
    // dialog once.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(w);
            if (dialog && dialog->isVisible() && progress.isEmpty())
                progress << dialog->windowTitle() << dialog->labelText();
        }
    });
    watch.start(1);
    // Calling the command directly avoids the shortcut and the need for an active window.
    m_app.OnFileExportOrPrint(ID_FILE_PRINT);
    EXPECT_EQ(progress, (QStringList{"Print the handout", "Printing the handout..."}));
    QFile pdf(m_strPrintTo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll().count("/Type /Page\n"), 6);
}

TEST_F(KemoApp, ForwardOnTheLastStepRestartsTheLesson)
{
    SelectInTree("Quick Start");  // a background picture: every step is painted whole
    CUseCase& lesson = m_pDoc->GetCurrentCase();
    // Quick Start has five steps, so five forward steps end on step 4, the last one.
    PlaySteps(5);
    EXPECT_EQ(lesson.m_nCurrentStep, 4);
    ClickCanvas();
    EXPECT_EQ(lesson.m_nCurrentStep, -1);
    EXPECT_EQ(m_pCode->GetListCtrl().GetCurSel(), -1);
    ClickCanvas();
    EXPECT_EQ(lesson.m_nCurrentStep, 0);
    // After the restart, stepping forward behaves as from a fresh start, with no previous step.
    EXPECT_EQ(lesson.m_nPreviousStep, -1);
}

TEST_F(KemoApp, OpenOffersPexaFilesAndSaveWritesAnEmptyFile)
{
    QWidget* frame = m_pFrame->GetWidget();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // With m_strSaveAs still empty, the fixture only records the open dialog's name filters and
    // rejects it.
    QTest::keySequence(frame, QKeySequence(QStringLiteral("Ctrl+O")));
    ASSERT_EQ(m_modalTitles.size(), 1);
    EXPECT_TRUE(m_fileFilters.contains("Pexa Files (*.pxq)"));

    QTemporaryDir dir;
    // The name is typed without an extension; the saved file gets ".pxq" added.
    m_strSaveAs = dir.filePath("lesson");
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keySequence(frame, QKeySequence(QStringLiteral("Ctrl+S")));
    const QFileInfo saved(dir.filePath("lesson.pxq"));
    ASSERT_TRUE(saved.exists()) << m_modalTitles.join("|").toStdString() << " "
                                << QDir(dir.path()).entryList().join(",").toStdString();
    // With no lesson file open, the document saves as zero bytes, and the title still shows the
    // program's name, not a file name.
    EXPECT_EQ(saved.size(), 0);
    EXPECT_EQ(m_pFrame->GetWidget()->windowTitle(), "Pexa Intro to C++ Programming");
}

TEST_F(KemoApp, ResizingDuringARevealShowsTheWholeStep)
{
    SelectInTree("Simple math");
    PlaySteps(1);
    ClickCanvas();
    ASSERT_TRUE(m_pCanvas->Painter().m_reveal.IsRevealing());
    CanvasWidget()->resize(CanvasWidget()->width() - 40, CanvasWidget()->height());
    // A resize during a reveal must end it at once, with no wait, so the next click is not
    // dropped.
    EXPECT_TRUE(m_pCanvas->Painter().m_reveal.IsIdle());
    // The next click is honoured at once.
    ClickCanvas();
    EXPECT_EQ(m_pDoc->GetCurrentCase().m_nCurrentStep, 2);
}

TEST_F(KemoApp, DocumentSelectionRules)
{
    // SelectCase returns a hint for the views: HINT_CASE_SELECTED for a lesson, HINT_NO_CASE for
    // any other text, including the empty one.
    EXPECT_EQ(m_pDoc->SelectCase("Stack Frames"), HINT_CASE_SELECTED);
    CUseCase& frames = m_pDoc->GetCurrentCase();
    EXPECT_EQ(frames.m_nCurrentStep, -1);
    EXPECT_EQ(frames.m_nPreviousStep, -1);
    // A text that names no lesson is kept, but reads back as no name.
    EXPECT_EQ(m_pDoc->SelectCase("Objects"), HINT_NO_CASE);
    EXPECT_EQ(m_pDoc->m_strCurrentCase, "Objects");
    EXPECT_EQ(m_pDoc->GetCurrentCaseName(), "");
    EXPECT_FALSE(m_pDoc->HasCurrentCase());
    EXPECT_EQ(m_pDoc->SelectCase(""), HINT_NO_CASE);
    // Selecting again keeps the storyboard as built.
    frames.m_nCurrentStep = 3;
    const CDrawObject* first = frames.m_steps[0].m_frames[0][0];
    EXPECT_EQ(m_pDoc->SelectCase("Stack Frames"), HINT_CASE_SELECTED);
    EXPECT_EQ(frames.m_steps[0].m_frames[0][0], first);
    EXPECT_EQ(frames.m_nCurrentStep, -1);
    EXPECT_EQ(m_pDoc->GetCurrentCaseName(), "Stack Frames");
}

// A private data folder and system folders for the registration, restored afterwards.
class DesktopRegistration : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The user data folder and the system data folders are pointed at two private temporary
        // folders. The old values are put back in TearDown. KEMO_NO_DESKTOP_REGISTRATION is unset
        // for these tests and set to "1" afterwards.
        m_saved = {qgetenv("XDG_DATA_HOME"), qgetenv("XDG_DATA_DIRS")};
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
        qputenv("XDG_DATA_DIRS", m_system.path().toUtf8());
        qunsetenv("KEMO_NO_DESKTOP_REGISTRATION");
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", m_saved.first);
        qputenv("XDG_DATA_DIRS", m_saved.second);
        qputenv("KEMO_NO_DESKTOP_REGISTRATION", "1");
    }
    // Everything in the data folder, sorted, separated by spaces.
    std::string DataFiles() const
    {
        QStringList files;
        // Hidden entries and the folders themselves are listed too, so a folder left empty still
        // shows, as "applications" does below.
        QDirIterator it(m_data.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(m_data.path()).relativeFilePath(it.next());
        files.sort();
        return files.join(QLatin1Char(' ')).toStdString();
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable file reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_data;
    QTemporaryDir m_system;
    QPair<QByteArray, QByteArray> m_saved;
};

TEST_F(DesktopRegistration, WritesForTheUserKeepsItCurrentAndUndoesIt)
{
    // The first registration writes the MIME package as a byte-for-byte copy of the resource. It
    // also writes a desktop entry whose Exec line quotes this test binary's path with %f, icons at
    // three sizes, and both caches.
    ASSERT_TRUE(RegisterWithDesktop());
    const QDir data(m_data.path());
    EXPECT_EQ(Read(data.filePath("mime/packages/example.pexa.kemo.xml")), Read(":/desktop/example.pexa.kemo.xml"));
    const QByteArray entry = Read(data.filePath("applications/example.pexa.kemo.desktop"));
    EXPECT_TRUE(entry.contains("MimeType=application/x-pexa-document;"));
    EXPECT_TRUE(entry.contains("Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\" %f"));
    EXPECT_TRUE(entry.contains("Icon=example.pexa.kemo\n"));
    for (const char* size : {"16x16", "48x48", "256x256"})
        EXPECT_TRUE(QFile::exists(data.filePath(QStringLiteral("icons/hicolor/%1/apps/example.pexa.kemo.png")
                                                    .arg(QLatin1String(size)))))
            << size;
    EXPECT_TRUE(QFile::exists(data.filePath("mime/mime.cache")));
    EXPECT_TRUE(Read(data.filePath("applications/mimeinfo.cache")).contains("application/x-pexa-document="));

    // A stale entry (the program moved) is written again; a deleted MIME cache is rebuilt.
    {
        QFile stale(data.filePath("applications/example.pexa.kemo.desktop"));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stale.write("[Desktop Entry]\nExec=/old/place/kemo %f\n");
    }
    ASSERT_TRUE(QFile::remove(data.filePath("mime/mime.cache")));
    // Its result is not checked here; the file contents are what count.
    RegisterWithDesktop();
    EXPECT_EQ(Read(data.filePath("applications/example.pexa.kemo.desktop")), entry);
    EXPECT_TRUE(QFile::exists(data.filePath("mime/mime.cache")));

    // Another program's entry stays, with the desktop database brought up to date for it alone.
    const QString other = data.filePath("applications/other.desktop");
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\nMimeType=text/x-other;\n");
    }
    QString error;
    // Unregistering removes the program's own files and rebuilds mimeinfo.cache without its type.
    // Another program's entry and the folder holding it stay.
    ASSERT_TRUE(UnregisterFromDesktop(&error)) << error.toStdString();
    EXPECT_EQ(DataFiles(), "applications applications/mimeinfo.cache applications/other.desktop");
    EXPECT_FALSE(Read(data.filePath("applications/mimeinfo.cache")).contains("pexa"));
    ASSERT_TRUE(QFile::remove(other));
    ASSERT_TRUE(QFile::remove(data.filePath("applications/mimeinfo.cache")));

    // With nothing else there, the data folder is left as it was: empty.
    ASSERT_TRUE(RegisterWithDesktop());
    ASSERT_TRUE(UnregisterFromDesktop(&error)) << error.toStdString();
    // "applications" stays because the folder was there before this round began.
    EXPECT_EQ(DataFiles(), "applications");
}

TEST_F(DesktopRegistration, SaysWhatCouldNotBeWritten)
{
    // A data folder that is a file: nothing can be made in it.
    const QString blocked = m_data.filePath("blocked");
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The data folder now names a regular file, so the "applications" folder cannot be made under
    // it. The error must name that path, and nothing may be written beside the file.
    qputenv("XDG_DATA_HOME", blocked.toUtf8());
    QString error;
    EXPECT_FALSE(RegisterWithDesktop(&error));
    EXPECT_TRUE(error.contains(blocked + "/applications")) << error.toStdString();
    EXPECT_EQ(DataFiles(), "blocked");
}

TEST_F(DesktopRegistration, WritesNothingWhenAnInstalledPackageProvidesIt)
{
    const QDir system(m_system.path());
    ASSERT_TRUE(system.mkpath("mime/application") && system.mkpath("applications"));
    const auto touch = [&](const char* path, const QByteArray& content) {
        QFile file(system.filePath(QLatin1String(path)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // The type alone is not enough: the user still needs an entry that opens it.
    touch("mime/application/x-pexa-document.xml", "<mime-type/>");
    // IsDesktopRegistrationInstalled looks in the system folders. The type's XML alone is not
    // enough; it also needs a mimeinfo.cache that maps the type to the program's desktop entry.
    EXPECT_FALSE(IsDesktopRegistrationInstalled());
    touch("applications/mimeinfo.cache", "[MIME Cache]\napplication/x-pexa-document=example.pexa.kemo.desktop;\n");
    EXPECT_TRUE(IsDesktopRegistrationInstalled());
    // When the system already provides it, registering still succeeds but writes no user files.
    EXPECT_TRUE(RegisterWithDesktop());
    EXPECT_EQ(DataFiles(), "");
}

TEST_F(DesktopRegistration, TheWindowRegistersOnceItHasBeenPainted)
{
    // Every start registers, but only after the window's first paint: nothing is written while it starts.
    CKemoApp app;
    ASSERT_TRUE(app.InitInstance());
    // InitInstance returns before the first paint, so the data folder is still empty here.
    // Registration happens later, while WaitUntil runs the event loop.
    EXPECT_EQ(DataFiles(), "");
    // The record of what was made is written last.
    const QString record = QDir(m_data.path()).filePath("kemo/desktop-registration");
    // The record is written last, so once it exists the desktop entry must already be there.
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(record); }, 20000)) << DataFiles();
    EXPECT_TRUE(QFile::exists(QDir(m_data.path()).filePath("applications/example.pexa.kemo.desktop")));
}

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is truncated and every byte must be written. Because it is a void helper, an ASSERT
    // that fails here ends only the helper, not the calling test.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// KEMO_LESSONS_DIR is a string literal joined to the file name at compile time.
const QString kPointers = QStringLiteral(KEMO_LESSONS_DIR "/pointers.lesson");

} // namespace

TEST_F(KemoApp, LessonFilesOpenAfterTheBuiltInLessonsAndSaveUnchanged)
{
    QTemporaryDir dir;
    const QString lessonFile = dir.filePath("pointers.lesson");
    ASSERT_TRUE(QFile::copy(kPointers, lessonFile));
    // Opening a lesson file adds its chapter to the topic tree.
    ASSERT_NE(m_app.OpenDocumentFile(lessonFile.toLocal8Bit().constData()), nullptr);
    // The file's chapter follows the built-in chapters.
    QTreeWidgetItem* root = Tree()->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->child(root->childCount() - 1)->text(0), "Pointers");
    SelectInTree("Pointers");
    ASSERT_TRUE(m_pDoc->HasCurrentCase());
    EXPECT_EQ(m_pCode->GetListCtrl().GetCount(), 7);
    PlaySteps(1);
    EXPECT_FALSE(m_pDoc->GetCurrentCase().m_steps[0].m_frames.empty());

    // Saved as a document, it holds the lessons byte for byte, and opens again with them.
    const QString saved = dir.filePath("course.pxq");
    ASSERT_TRUE(m_pDoc->OnSaveDocument(saved.toLocal8Bit().constData()));
    // Saving writes the lesson file's lessons unchanged, so the bytes equal the source.
    EXPECT_EQ(ReadAll(saved), ReadAll(kPointers));
    const QString empty = dir.filePath("empty.pxq");
    WriteAll(empty, QByteArray());
    // Opening an empty document drops the file's lessons, and saving it again gives zero bytes.
    // Reopening the saved document brings "Pointers" back.
    ASSERT_NE(m_app.OpenDocumentFile(empty.toLocal8Bit().constData()), nullptr);
    EXPECT_EQ(Item("Pointers"), nullptr);
    ASSERT_TRUE(m_pDoc->OnSaveDocument(empty.toLocal8Bit().constData()));
    EXPECT_EQ(QFileInfo(empty).size(), 0);
    ASSERT_NE(m_app.OpenDocumentFile(saved.toLocal8Bit().constData()), nullptr);
    EXPECT_NE(Item("Pointers"), nullptr);

    // A file with errors opens nothing, says why, and what is open stays.
    const QString broken = dir.filePath("broken.lesson");
    // "fly away" is not a valid command, so the file fails to load.
    WriteAll(broken, "lesson \"Broken\"\nstep \"a\"\n  fly away\n");
    const int boxes = m_modalTitles.size();
    // The failed open returns null and shows one message box, and the document that was open stays
    // as it was.
    EXPECT_EQ(m_app.OpenDocumentFile(broken.toLocal8Bit().constData()), nullptr);
    EXPECT_EQ(m_modalTitles.size(), boxes + 1);
    EXPECT_NE(Item("Pointers"), nullptr);
    EXPECT_EQ(Item("Broken"), nullptr);
}

// The window's Export and Print take a lesson file's lessons, and what an export builds and paints does not
// reach the window: the step shown repaints as before.
TEST_F(KemoApp, ExportAndPrintTakeTheLessonFilesLessonAndLeaveTheWindowAsItWas)
{
    QTemporaryDir dir;
    ASSERT_NE(m_app.OpenDocumentFile(kPointers.toLocal8Bit().constData()), nullptr);
    SelectInTree("Pointers");
    PlaySteps(2);
    // This picture is taken on step 1 and compared after every export and the print. If any of
    // them drew into the window's canvas, the pictures would differ.
    const QImage before = RepaintedPicture().copy();

    // format | lessons chosen | files the export must write
    struct Case {
        const char* format;
        int lessonsIndex;
        QStringList files;
    };
    // Index 0 of the lessons box means this lesson and 1 the whole course. Each file listed must
    // exist and not be empty.
    const Case cases[] = {
        {"html", 0, {"index.html", "8-pointers.html", "8-pointers/step06-frames.png"}},
        {"gif", 0, {"8-pointers.gif", "8-pointers-step06.gif"}},
        {"png", 0, {"8-pointers/step06.png"}},
        {"html", 1, {"index.html", "0-quick-start.html", "8-pointers.html"}},
    };
    for (const Case& c : cases) {
        const QString folder = dir.filePath(QStringLiteral("%1-%2").arg(c.format).arg(c.lessonsIndex));
        QStringList offered;
        QString status;
        // The handler drives the export dialog itself: it picks the format by its item data, the
        // lessons and the folder, then runs StartExport in place and reads the status before
        // rejecting. For any other dialog it returns false, so the fixture's own handling applies.
        m_answer = [&](QWidget* w) {
            auto* dialog = dynamic_cast<CExportDlg*>(w);
            if (!dialog)
                return false;
            for (int i = 0; i < dialog->m_lessons->count(); ++i)
                offered << dialog->m_lessons->itemText(i);
            dialog->m_format->setCurrentIndex(dialog->m_format->findData(QString::fromLatin1(c.format)));
            dialog->m_lessons->setCurrentIndex(c.lessonsIndex);
            dialog->m_folder->setText(folder);
            dialog->StartExport();
            status = dialog->m_status->text();
            dialog->reject();
            return true;
        };
        m_app.OnFileExportOrPrint(ID_FILE_EXPORT);
        EXPECT_EQ(offered, (QStringList{"This lesson: Pointers", "The whole course"}));
        EXPECT_TRUE(status.startsWith("Exported into")) << c.format << ": " << status.toStdString();
        for (const QString& f : c.files)
            EXPECT_TRUE(QFileInfo(QDir(folder).filePath(f)).size() > 0) << c.format << ": " << f.toStdString();
        if (QString::fromLatin1(c.format) == "html")
            EXPECT_TRUE(ReadAll(QDir(folder).filePath("index.html")).contains("8-pointers.html")) << c.lessonsIndex;
        EXPECT_TRUE(RepaintedPicture() == before) << c.format << ": the export changed the window's picture";
    }
    // Cleared so that later dialogs get the fixture's default handling again.
    m_answer = nullptr;

    // Printing the selection prints the lesson file's lesson: a title page and its seven steps.
    m_strPrintTo = dir.filePath("pointers.pdf");
    m_app.OnFileExportOrPrint(ID_FILE_PRINT);
    EXPECT_EQ(ReadAll(m_strPrintTo).count("/Type /Page\n"), 8);
    EXPECT_TRUE(RepaintedPicture() == before) << "printing changed the window's picture";
    PlaySteps(1);
    // One more step from step 1 lands on step 2, so the lesson's step survived the export and the
    // print.
    EXPECT_EQ(m_pDoc->GetCurrentCase().m_nCurrentStep, 2);
}

TEST_F(KemoApp, AChangedLessonFileReloadsOnTheSameLessonAndStep)
{
    QTemporaryDir dir;
    const QString lessonFile = dir.filePath("pointers.lesson");
    const QByteArray original = ReadAll(kPointers);
    WriteAll(lessonFile, original);
    ASSERT_NE(m_app.OpenDocumentFile(lessonFile.toLocal8Bit().constData()), nullptr);
    SelectInTree("Pointers");
    PlaySteps(4);
    ASSERT_EQ(m_pDoc->GetCurrentCase().m_nCurrentStep, 3);
    // Joins the texts of all drawing objects in step 3's first frame, each followed by "|".
    auto noteText = [this] {
        const CFrame& picture = m_pDoc->GetCurrentCase().m_steps[3].m_frames[0];
        QString texts;
        for (int i = 0; i < picture.GetSize(); ++i)
            texts += picture[i]->m_strText.ToQString() + "|";
        return texts;
    };
    ASSERT_TRUE(noteText().contains("writing *p writes n"));

    QByteArray changed = original;
    changed.replace("writing *p writes n.", "a write through p changes n.");
    WriteAll(lessonFile, changed);
    // A rewrite of the file is picked up on its own within 3 s, with the same lesson, the same
    // step and the listing's selection kept.
    ASSERT_TRUE(WaitUntil([&] { return m_pDoc->HasCurrentCase() && noteText().contains("changes n"); }, 3000));
    EXPECT_EQ(m_pDoc->GetCurrentCaseName(), "Pointers");
    EXPECT_EQ(m_pDoc->GetCurrentCase().m_nCurrentStep, 3);
    EXPECT_EQ(m_pCode->GetListCtrl().GetCurSel(), 3);

    // Errors keep the last good version and show in the status bar.
    WriteAll(lessonFile, changed + "  fly away\n");
    // When a reload fails, the last good version stays loaded and the error text appears in the
    // status bar's first pane.
    ASSERT_TRUE(WaitUntil([&] { return m_pFrame->m_wndStatusBar.GetPaneText(0).ToQString().contains("fly"); }, 3000));
    EXPECT_TRUE(noteText().contains("changes n"));
    EXPECT_EQ(m_pDoc->GetCurrentCase().m_nCurrentStep, 3);

    // Fewer steps: the last one is shown.
    WriteAll(lessonFile, "chapter \"Pointers\"\nlesson \"Pointers\"\nstep \"a\"\n  text t at B2 size 4x1 \"one\"\n"
                         "step \"b\"\n");
    // With only two steps left, the current step 3 becomes 1, the last step.
    ASSERT_TRUE(WaitUntil([&] { return m_pDoc->HasCurrentCase() && m_pDoc->GetCurrentCase().m_steps.size() == 2; }, 3000));
    EXPECT_EQ(m_pDoc->GetCurrentCase().m_nCurrentStep, 1);
}

TEST_F(KemoApp, LiveReloadFollowsTheAuthor)
{
    QTemporaryDir dir;
    const QString lessonFile = dir.filePath("mine.lesson");
    const QByteArray good = "chapter \"Functions\"\nlesson \"Mine\"\nstep \"a\"\n  rect r at B2 \"one\"\nstep \"b\"\n"
                            "  rect s at B4 \"two\"\n";
    WriteAll(lessonFile, good);
    ASSERT_NE(m_app.OpenDocumentFile(lessonFile.toLocal8Bit().constData()), nullptr);
    // A chapter named like a built-in one takes the file's lessons: it shows once.
    ASSERT_NE(Item("Mine"), nullptr);
    // The file's "Functions" chapter takes the place of the built-in one, so the name appears once
    // in the tree.
    EXPECT_EQ(Tree()->findItems("Functions", Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
    EXPECT_EQ(Item("Mine")->parent()->text(0), "Functions");
    SelectInTree("Mine");
    PlaySteps(2);
    ASSERT_EQ(m_pDoc->GetCurrentCase().m_nCurrentStep, 1);
    auto status = [this] { return m_pFrame->m_wndStatusBar.GetPaneText(0).ToQString(); };
    auto onStep = [this](const char* lesson, int step) {
        return m_pDoc->HasCurrentCase() && m_pDoc->GetCurrentCaseName() == lesson &&
               m_pDoc->GetCurrentCase().m_nCurrentStep == step;
    };

    const struct {
        const char* m_pszWhat;
        QByteArray m_text;       // written over the file; empty with m_bDelete: the file is deleted
        bool m_bDelete;
        const char* m_pszStatus;  // what the status bar then says
        const char* m_pszLesson;  // the lesson shown, on step 1
    } kSaves[] = {
        {"an error", good + "  fly away\n", false, "fly", "Mine"},
        {"undo back to the good text", good, false, "Reloaded", "Mine"},
        {"a save caught empty", QByteArray(), false, "empty", "Mine"},
        {"the good text again", good, false, "Reloaded", "Mine"},
        {"deleted", QByteArray(), true, "Cannot open", "Mine"},
        {"written again", good, false, "Reloaded", "Mine"},
        {"the lesson renamed", QByteArray(good).replace("\"Mine\"", "\"Ours\""), false, "Reloaded", "Ours"},
    };
    // The saves run in order, each starting from the state the one before it left. Each waits up
    // to 3 s for its status text and then checks that step 1 is still shown. An empty save or a
    // deleted file keeps the last good lesson, and a renamed lesson is followed to its new name.
    for (const auto& k : kSaves) {
        SCOPED_TRACE(k.m_pszWhat);
        if (k.m_bDelete)
            ASSERT_TRUE(QFile::remove(lessonFile));
        else
            WriteAll(lessonFile, k.m_text);
        ASSERT_TRUE(WaitUntil([&] { return status().contains(k.m_pszStatus); }, 3000)) << status().toStdString();
        EXPECT_TRUE(onStep(k.m_pszLesson, 1)) << m_pDoc->GetCurrentCaseName().GetString();
        // Between saves the status is reset, so that the next message is seen to come.
        m_pFrame->m_wndStatusBar.SetPaneText(0, "");
    }
}
