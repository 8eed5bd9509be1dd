// Application object: the new, open and save commands with their dialogs and failures, the command
// line, the recorded shell registration, the profile settings and the wait cursor.
#include <QAbstractButton>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSaveFile>
#include <QTemporaryDir>

#include "app_fixture.h"
#include "platform/ui/doc_template.h"

namespace {
// Each test gets an empty lesson.tst in its own temporary folder, so the open tests have an
// existing file to choose.
class CAppTest : public CAppFixture {
protected:
    CAppTest() { m_existing = m_dir.filePath("lesson.tst"); QFile(m_existing).open(QIODevice::WriteOnly); }

    // Answers the next file dialog with the path, after checking how it asks.
    void AnswerFileDialog(const QString& path, QFileDialog::AcceptMode expectedMode)
    {
        // This replaces the fixture's default handler, so it answers every later modal until
        // reassigned. An ASSERT inside the lambda only leaves the lambda. The filters are kept so
        // tests can check which filter the dialog offered first.
        m_onModal = [this, path, expectedMode](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            m_seenFilters = dialog->nameFilters();
            EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_EQ(dialog->acceptMode(), expectedMode);
            // As the user would: type the name into the file name box and accept.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        };
    }
    // Answers the next message box with OK and keeps its text.
    void AnswerMessageBox()
    {
        // Clicks OK so the modal loop ends, keeping the box text for an exact comparison.
        m_onModal = [this](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            m_message = box->text();
            box->button(QMessageBox::Ok)->click();
        };
    }

    QTemporaryDir m_dir;
    QString m_existing;
    QStringList m_seenFilters;
    QString m_message;
};

// The single shell file type is derived from the template string of kTestResource. The docName
// field exists but is empty, so GetDocString returns TRUE with an empty string.
TEST_F(CAppTest, RegistersTheDocumentTypeFromTheTemplateString)
{
    Start();
    EXPECT_TRUE(m_app.IsShellOpenEnabled());
    ASSERT_EQ(m_app.GetShellFileTypes().size(), 1u);
    const CShellFileType& type = m_app.GetShellFileTypes()[0];
    EXPECT_EQ(type.strFilterExt, ".tst");
    EXPECT_EQ(type.strFileTypeId, "Test.Document");
    EXPECT_EQ(type.strFileTypeName, "Test Document");
    EXPECT_EQ(type.strFilterName, "Test Files (*.tst)");

    CSingleDocTemplate tmpl(kTestResource, nullptr, nullptr, nullptr);
    CString s;
    EXPECT_TRUE(tmpl.GetDocString(s, CSingleDocTemplate::windowTitle));
    EXPECT_EQ(s, kTestTitle);
    EXPECT_TRUE(tmpl.GetDocString(s, CSingleDocTemplate::docName));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(tmpl.GetDocString(s, CSingleDocTemplate::regFileTypeName));
    EXPECT_EQ(s, "Test Document");
    EXPECT_EQ(m_app.GetAppName(), kTestTitle);
}

// The document is unmodified, so File New needs no save prompt. It reuses the same document and
// frame objects. The log shows the order: the app handler, the document's new, then the initial
// update of each of the three views in turn.
TEST_F(CAppTest, NewDocumentReusesTheDocumentAndFrameAndUpdatesTheViewsAgain)
{
    Start();
    CTestDoc* doc = m_app.Document();
    CTestFrame* frame = m_app.Frame();
    doc->SetModifiedFlag(FALSE);
    TakeLog();
    frame->RouteCommand(ID_FILE_NEW);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"app:filenew", "doc:new", "view0:initial", "view1:initial",
                                                   "view2:initial"}));
    EXPECT_EQ(m_app.Document(), doc);
    EXPECT_EQ(m_app.Frame(), frame);
    EXPECT_TRUE(m_unexpectedModals.isEmpty());
}

// Exactly one modal is shown. The log has "doc:open" but no "doc:new", and the opened path becomes
// the document's name and the first recent file.
TEST_F(CAppTest, OpenAsksForAFileWithTheTemplateFilterAndReadsIt)
{
    Start();
    TakeLog();
    AnswerFileDialog(m_existing, QFileDialog::AcceptOpen);
    m_app.OnFileOpen();
    EXPECT_EQ(m_modals.Count(), 1);
    ASSERT_FALSE(m_seenFilters.isEmpty());
    EXPECT_EQ(m_seenFilters.first(), "Test Files (*.tst)");
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"doc:open", "view0:initial", "view1:initial", "view2:initial"}));
    EXPECT_EQ(m_app.Document()->GetPathName().ToQString(), m_existing);
    EXPECT_FALSE(m_app.Document()->IsModified());
    ASSERT_FALSE(m_app.GetRecentFileList().empty());
    EXPECT_EQ(m_app.GetRecentFileList().front().ToQString(), m_existing);
}

// Rejecting the file dialog must leave the log empty: no document or view event runs.
TEST_F(CAppTest, CancelledOpenDoesNothing)
{
    Start();
    TakeLog();
    m_onModal = RejectDialog;
    m_app.OnFileOpen();
    EXPECT_EQ(m_modals.Count(), 1);
    EXPECT_TRUE(TakeLog().empty());
}

// With no arguments the parsed command is FileNew. The template is added directly instead of
// through InitInstance, and a FileOpen command must create the frame and open the file without
// first making a new document.
TEST_F(CAppTest, FileOnTheCommandLineIsOpenedAtStartUp)
{
    CCommandLineInfo info;
    m_app.ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileNew) << "the test has no arguments";
    m_app.AddDocTemplate(new CSingleDocTemplate(kTestResource, NewObject<CTestDoc>, NewObject<CTestFrame>,
                                                NewObject<CTestView>));
    info.m_nShellCommand = CCommandLineInfo::FileOpen;
    info.m_strFileName = CString::FromQString(m_existing);
    EXPECT_TRUE(m_app.ProcessShellCommand(info));
    ASSERT_NE(m_app.Frame(), nullptr);
    EXPECT_EQ(m_app.Document()->GetPathName().ToQString(), m_existing);
    const std::vector<std::string> log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "doc:new"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "doc:open"), 1);
}

// The failure message joins the fixed text, the quoted path and the ENOENT system text. The
// command still returns TRUE, because a new, unnamed document is started instead.
TEST_F(CAppTest, FileThatCannotBeOpenedAtStartUpIsNamedAndANewDocumentStarts)
{
    m_app.AddDocTemplate(new CSingleDocTemplate(kTestResource, NewObject<CTestDoc>, NewObject<CTestFrame>,
                                                NewObject<CTestView>));
    CCommandLineInfo info;
    info.m_nShellCommand = CCommandLineInfo::FileOpen;
    info.m_strFileName = CString::FromQString(m_dir.filePath("missing.tst"));
    AnswerMessageBox();
    EXPECT_TRUE(m_app.ProcessShellCommand(info));
    EXPECT_EQ(m_message, "Failed to open document.\nCannot open \"" + m_dir.filePath("missing.tst") + "\": " +
                             qt_error_string(ENOENT) + ".");
    ASSERT_NE(m_app.m_pMainWnd, nullptr);
    EXPECT_TRUE(m_app.Document()->GetPathName().IsEmpty());
    const std::vector<std::string> log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "doc:new"), 1);
}

// A frame whose status bar cannot be created fails the whole start-up before the document's new
// handler runs, so no main window exists and "doc:new" is never logged.
TEST_F(CAppTest, FrameThatCannotBeCreatedFailsTheNewDocumentCommand)
{
    CTestFrame::s_bFailStatusBar = true;
    AnswerMessageBox();
    EXPECT_FALSE(m_app.InitInstance());
    EXPECT_EQ(m_message, "Failed to create empty document.");
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    const std::vector<std::string> log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "doc:new"), 0);
}

// Saving an unnamed modified document asks once in save mode, and the ".tst" of the selected
// filter is appended to "saved". After the file is deleted, a second save writes it again without
// a dialog, so the modal count stays 1.
TEST_F(CAppTest, SaveAsksOnceForANameAndWritesAnEmptyFile)
{
    Start();
    AnswerFileDialog(m_dir.filePath("saved"), QFileDialog::AcceptSave);
    m_app.Document()->SetModifiedFlag();
    m_app.Frame()->RouteCommand(ID_FILE_SAVE);
    EXPECT_EQ(m_modals.Count(), 1);
    EXPECT_EQ(m_seenFilters.first(), "Test Files (*.tst)");
    const QString saved = m_dir.filePath("saved.tst");
    EXPECT_EQ(m_app.Document()->GetPathName().ToQString(), saved) << "the filter's extension is added";
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(QFileInfo(saved).size(), 0);
    EXPECT_FALSE(m_app.Document()->IsModified());

    QFile(saved).remove();
    m_app.Frame()->RouteCommand(ID_FILE_SAVE);
    EXPECT_EQ(m_modals.Count(), 1) << "a document with a name is saved without asking";
    EXPECT_TRUE(QFileInfo::exists(saved));
}

// A QSaveFile opened on the same impossible path yields Qt's own error wording, so the reported
// message can be compared exactly. Nothing may be created at the path.
TEST_F(CAppTest, SaveFailureIsReportedWithTheFileError)
{
    Start();
    const QString path = m_dir.filePath("no/such/folder/x.tst");
    QSaveFile probe(path);
    ASSERT_FALSE(probe.open(QIODevice::WriteOnly));
    AnswerMessageBox();
    EXPECT_FALSE(m_app.Document()->OnSaveDocument(path.toUtf8().constData()));
    EXPECT_EQ(m_message, "Failed to save document.\nCannot save \"" + path + "\": " + probe.errorString() + ".");
    EXPECT_FALSE(QFileInfo::exists(path));
}

// The seeding QSettings lives in its own scope so its values are written out before Start reads
// them. The list holds four entries and a repeat moves to the front. [one,two] → open gives
// [existing,one,two] → a,b,c give [c,b,a,existing] → a again gives [a,c,b,existing], matching
// File1..File4 with no File5.
TEST_F(CAppTest, RecentFilesAreReadAndWrittenUnderTheRegistryKeyAndTitle)
{
    {
        QSettings seed("Local AppWizard-Generated Applications", kTestTitle);
        seed.setValue("Recent File List/File1", "/old/one.tst");
        seed.setValue("Recent File List/File2", "/old/two.tst");
    }
    Start();
    ASSERT_EQ(m_app.GetRecentFileList().size(), 2u);
    EXPECT_EQ(m_app.GetRecentFileList()[1], "/old/two.tst");
    EXPECT_EQ(m_app.GetRegistryKey(), "Local AppWizard-Generated Applications");

    m_app.OpenDocumentFile(m_existing.toUtf8().constData());
    for (const char* name : {"/a.tst", "/b.tst", "/c.tst", "/a.tst"})
        m_app.AddToRecentFileList(name);
    EXPECT_EQ(m_app.ExitInstance(), 0);

    QSettings settings("Local AppWizard-Generated Applications", kTestTitle);
    EXPECT_EQ(settings.value("Recent File List/File1").toString(), "/a.tst");
    EXPECT_EQ(settings.value("Recent File List/File2").toString(), "/c.tst");
    EXPECT_EQ(settings.value("Recent File List/File3").toString(), "/b.tst");
    EXPECT_EQ(settings.value("Recent File List/File4").toString(), m_existing);
    EXPECT_FALSE(settings.contains("Recent File List/File5"));
}

// The wait cursor is counted: two Begin calls need two End calls before the override is gone.
TEST_F(CAppTest, WaitCursorCallsNestAndBalance)
{
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    m_app.BeginWaitCursor();
    m_app.BeginWaitCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    m_app.EndWaitCursor();
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    m_app.EndWaitCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    m_app.EndWaitCursor();  // one too many changes nothing
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
} // namespace
