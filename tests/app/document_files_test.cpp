// The program's document files as a user meets them: a new document forgets the file it replaced, a path
// that cannot be opened (from the command line, File > Open, the recent files or a drop) is named in a
// message and loses nothing, a failed save keeps the document modified, names that are not text round-trip.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "app/kemo_app.h"
#include "app/main_frame.h"
#include "platform/safe_files.h"
#include "platform/ui/view.h"
#include "test_support.h"
#include "time_limit.h"
#include "trace/trace_run.h"
#include "views/kemo_doc.h"

namespace {
// A document that holds a lesson: bytes that every path must keep.
const QByteArray kKeptBytes = "lesson \"Kept\"\ntitle \"Kept bytes\"\nstep \"x\"\n";
// The title is the settings' application name cleared in SetUp, and an untitled document's window
// shows it unchanged, as the first test expects.
constexpr const char* kAppTitle = "Pexa Intro to C++ Programming";

// The read's return value and third argument are ignored, so a read that fails shows up only when
// the caller compares these bytes with what it expects.
QByteArray Contents(const QByteArray& path)
{
    QByteArray data;
    ReadDocumentBytes(path, &data, nullptr);
    return data;
}

// POSIX open and write take the path bytes exactly as given, so names that are not valid text
// reach the file system unchanged. O_TRUNC rewrites an existing file, which the Save As test needs
// to reset "old bytes" each round. A failed ASSERT here returns only from this helper.
void Write(const QByteArray& path, const QByteArray& data)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // The whole buffer must go out in one write call; a short write fails the test.
    ASSERT_EQ(::write(fd, data.constData(), size_t(data.size())), data.size());
    ::close(fd);
}

// Each test gets its own temporary directory and application, so files and open documents never
// carry over between tests.
class DocumentFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings stored under the application's title are cleared before the app starts, so
        // each test begins without settings left behind by an earlier one.
        QSettings("Local AppWizard-Generated Applications", kAppTitle).clear();
        ASSERT_TRUE(m_app.InitInstance());
        // Both casts check the real types: InitInstance must leave a CMainFrame as the main window
        // with a CKemoDoc active.
        m_pFrame = dynamic_cast<CMainFrame*>(m_app.m_pMainWnd);
        ASSERT_NE(m_pFrame, nullptr);
        m_pDoc = dynamic_cast<CKemoDoc*>(m_pFrame->GetActiveDocument());
        ASSERT_NE(m_pDoc, nullptr);
        m_a = Path("a.pxq");
        Write(m_a, kKeptBytes);
    }
    // The directory is encoded to bytes and the name appended as raw bytes, so a name such as
    // "bad\xff\xfe.pxq" stays those exact bytes.
    QByteArray Path(const char* name) const { return QFile::encodeName(m_dir.path()) + "/" + name; }
    QTreeWidget* Tree() const
    {
        return m_pFrame->GetWidget()->findChild<QTreeWidget*>();
    }
    // Keys are sent only after the frame is active, so the shortcut reaches the window's own
    // actions; a failed wait returns from this helper without sending anything.
    void Key(const char* keys)
    {
        QWidget* frame = m_pFrame->GetWidget();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        QTest::keySequence(frame, QKeySequence(QString::fromLatin1(keys)));
    }
    void Open(const QByteArray& path) { ASSERT_NE(m_app.OpenDocumentFile(path.constData()), nullptr); }
    // An exact, recursive match searches every level of the lesson tree. The first hit becomes the
    // current item, which is how these tests make a lesson current.
    void SelectLesson(const char* name)
    {
        const auto found = Tree()->findItems(QString::fromLatin1(name), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty());
        Tree()->setCurrentItem(found.first());
    }

    QTemporaryDir m_dir;
    CKemoApp m_app;
    QString m_strSaveAs;   // the name a save dialog is answered with; empty: cancelled
    QString m_strOpen;     // the name an open dialog is answered with
    std::function<void(QFileDialog*)> m_pickFrom;  // answers a file dialog when set
    QStringList m_asked;   // the titles of the modal windows, in order
    QStringList m_messages;
    // Every modal window is routed here. Progress dialogs are neither recorded nor answered. A
    // message box has its text recorded and is answered Ok if it offers Ok, otherwise No, so a
    // Yes/No question is declined. A file dialog goes to m_pickFrom when that is set. Otherwise a
    // save dialog is given m_strSaveAs and an open dialog m_strOpen. An empty answer, or any other
    // window, is rejected.
    CModalAnswerer m_modals{[this](QWidget* w) {
        if (qobject_cast<QProgressDialog*>(w))
            return;  // a trace's progress goes by itself
        m_asked << w->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            m_messages << box->text();
            box->button(box->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::No)->click();
            return;
        }
        auto* files = qobject_cast<QFileDialog*>(w);
        if (files && m_pickFrom) {
            m_pickFrom(files);
            return;
        }
        const QString answer = files && files->acceptMode() == QFileDialog::AcceptSave ? m_strSaveAs : m_strOpen;
        if (files && !answer.isEmpty()) {
            // The answer is typed into the dialog's file-name field, found by object name, and
            // accepted as a user would accept it, so the app's own dialog handling runs.
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(answer);
            QMetaObject::invokeMethod(files, "accept");
            return;
        }
        RejectDialog(w);
    }};
    CMainFrame* m_pFrame = nullptr;
    CKemoDoc* m_pDoc = nullptr;
    QByteArray m_a;  // a document file holding nine bytes
};

// Every way of replacing the open document leaves it as a fresh start leaves it, so the first save asks.
TEST_F(DocumentFiles, NewDocumentForgetsTheFileItReplaced)
{
    Open(m_a);
    EXPECT_EQ(PathBytes(m_pDoc->GetPathName()), m_a);
    EXPECT_EQ(m_pDoc->GetTitle(), "a.pxq");
    Key("Ctrl+N");
    EXPECT_TRUE(m_pDoc->GetPathName().IsEmpty());
    EXPECT_EQ(m_pDoc->GetTitle(), "Untitled");
    EXPECT_FALSE(m_pDoc->IsModified());
    EXPECT_EQ(m_pFrame->GetWidget()->windowTitle(), kAppTitle);
    // m_strSaveAs is empty, so the Save As dialog is rejected. The only window asked is "Save As",
    // and the replaced file keeps its bytes.
    Key("Ctrl+S");
    EXPECT_EQ(m_asked, QStringList{"Save As"}) << "the first save asks where to save";
    EXPECT_EQ(Contents(m_a), kKeptBytes);
}

// Once c.pxq replaces a.pxq, Ctrl+S writes to c.pxq without a dialog and leaves a.pxq untouched.
TEST_F(DocumentFiles, OpeningAnotherFileSavesOnlyToThatFile)
{
    const QByteArray c = Path("c.pxq");
    Write(c, kKeptBytes);
    Open(m_a);
    Open(c);
    Key("Ctrl+S");
    EXPECT_TRUE(m_asked.isEmpty());
    EXPECT_EQ(Contents(m_a), kKeptBytes);
    EXPECT_EQ(Contents(c), kKeptBytes) << "the document's lessons are written back unchanged";
}

TEST_F(DocumentFiles, OpeningAFileStartsTheCourseAfresh)
{
    // "Simple math" is a lesson the course holds before any file is opened.
    SelectLesson("Simple math");
    ASSERT_TRUE(m_pDoc->HasCurrentCase());
    Open(m_a);
    EXPECT_FALSE(m_pDoc->HasCurrentCase()) << "the tree shows no selection, so no lesson is current";
    EXPECT_TRUE(Tree()->selectedItems().isEmpty());
    SelectLesson("Quick Start");
    // Lesson numbering restarts after an open, so "Quick Start" is lesson 0.
    EXPECT_EQ(m_pDoc->GetCurrentCase().m_nLesson, 0) << "lessons are numbered afresh";
}

// A learner's program opens traced, as a lesson under "My programs"; saving the program traces it again on
// the same lesson and step, and saving the document never writes over the program.
TEST_F(DocumentFiles, AProgramOpensTracedAndIsTracedAgainWhenSaved)
{
    // Tracing needs an outside tool; without it the test is skipped, and the skip message says
    // what is missing.
    if (!trace::MissingToolMessage().isEmpty())
        GTEST_SKIP() << trace::MissingToolMessage().toStdString();
    const QByteArray program = Path("count.cpp");
    const QByteArray second = "int main()\n{\n    int n = 1;\n    n = n + 1;\n    n = n * 3;\n    return n;\n}\n";
    Write(program, "int main()\n{\n    int n = 1;\n    n = n + 1;\n    return n;\n}\n");
    Open(program);
    ASSERT_FALSE(Tree()->findItems("My programs", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    // The test waits up to five seconds for the opened program's lesson to become current.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pDoc->GetCurrentCaseName() == CString("count.cpp"); }, 5000))
        << "the opened program's lesson is shown, not the introduction";
    ASSERT_FALSE(Tree()->selectedItems().isEmpty());
    EXPECT_EQ(Tree()->selectedItems().front()->text(0), QStringLiteral("count.cpp"));
    SelectLesson("count.cpp");
    ASSERT_TRUE(m_pDoc->HasCurrentCase());
    EXPECT_EQ(m_pDoc->GetCurrentCase().m_steps.size(), 4u) << "lines 3, 4, 5 and 6 ran";
    // The two clicks on the second pane move the lesson off its first state. Whatever step they
    // leave is recorded and must survive the trace that follows.
    QTest::mouseClick(m_pFrame->GetPaneViews()[1]->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QTest::mouseClick(m_pFrame->GetPaneViews()[1]->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    const int step = m_pDoc->GetCurrentCase().m_nCurrentStep;
    // The program is rewritten on disk, not through the app. The document must notice the change
    // and trace again, which can take up to a minute.
    Write(program, second);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pDoc->HasCurrentCase() && m_pDoc->GetCurrentCase().m_steps.size() == 5u; },
                                60000));
    EXPECT_EQ(m_pDoc->GetCurrentCase().m_nCurrentStep, step) << "the same step shows after tracing again";
    Key("Ctrl+S");
    EXPECT_EQ(Contents(program), second) << "the traced lesson is never saved over the program";
    // Exactly one message box appears across the whole test; its text is not checked.
    EXPECT_EQ(m_messages.size(), 1);
}

// A path that cannot be opened, by each way a path comes in: the message names it, the program goes on
// with what it had, and no file changes.
enum class Entry { CommandLine, OpenDialog, RecentFile, Drop };
// name labels the watchdog and becomes the test's suffix. file is a name in the temporary
// directory: a named pipe when bFifo is set, otherwise never created. reason is a substring the
// message must contain.
struct RefusedCase {
    const char* name;
    Entry entry;
    const char* file;
    bool bFifo;
    QString reason;
};

class RefusedOpen : public DocumentFiles, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedOpen, NamesThePathAndKeepsWhatIsOpen)
{
    const RefusedCase& c = GetParam();
    const QByteArray bad = Path(c.file);
    // Opening a FIFO for reading blocks until a writer appears, so each entry path must refuse the
    // pipe rather than read it.
    if (c.bFifo) {
        ASSERT_EQ(::mkfifo(bad.constData(), 0644), 0);
    }
    // The state that must survive is set up here: a.pxq is open and "Simple math" is current at
    // step 0.
    Open(m_a);
    SelectLesson("Simple math");
    QTest::mouseClick(m_pFrame->GetPaneViews()[1]->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    ASSERT_EQ(m_pDoc->GetCurrentCase().m_nCurrentStep, 0);
    // The bad path becomes entry 0 of the recent list, which the RecentFile case opens.
    m_app.AddToRecentFileList(bad.constData());
    {
        CWatchdog watchdog(c.name);
        switch (c.entry) {
        case Entry::CommandLine: {
            CCommandLineInfo info;
            info.m_nShellCommand = CCommandLineInfo::FileOpen;
            info.m_strFileName = CString(bad.constData());
            // The shell command still reports success although the open is refused.
            EXPECT_TRUE(m_app.ProcessShellCommand(info));
            break;
        }
        case Entry::OpenDialog:
            m_strOpen = QFile::decodeName(bad);
            Key("Ctrl+O");
            break;
        case Entry::RecentFile:
            m_app.OnOpenRecentFile(0);
            // The recent list holds one entry after the failure, because the refused path is
            // dropped from it.
            EXPECT_EQ(m_app.GetRecentFileList().size(), 1u) << "the file that failed leaves the list";
            break;
        case Entry::Drop: {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(QFile::decodeName(bad))});
            QWidget* frame = m_pFrame->GetWidget();
            // The drag must be accepted on entering before the drop is sent, as Qt requires for a
            // real drop.
            QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(frame, &enter);
            ASSERT_TRUE(enter.isAccepted());
            QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(frame, &drop);
            break;
        }
        }
    }
    // Exactly one message must appear. On failure, the titles of every modal window shown are
    // printed.
    ASSERT_EQ(m_messages.size(), 1) << m_asked.join('|').toStdString();
    // The message names the path in double quotes, decoded from its bytes.
    EXPECT_TRUE(m_messages[0].contains(QStringLiteral("\"%1\"").arg(QFile::decodeName(bad))))
        << m_messages[0].toStdString();
    // The reason is either "named pipe" or Qt's system text for ENOENT, for a file that does not
    // exist.
    EXPECT_TRUE(m_messages[0].contains(c.reason)) << m_messages[0].toStdString();
    EXPECT_EQ(PathBytes(m_pDoc->GetPathName()), m_a);
    ASSERT_TRUE(m_pDoc->HasCurrentCase());
    EXPECT_EQ(m_pDoc->GetCurrentCaseName(), "Simple math");
    EXPECT_EQ(m_pDoc->GetCurrentCase().m_nCurrentStep, 0);
    EXPECT_EQ(Contents(m_a), kKeptBytes);
}

// There are six cases. Each case's name becomes the test's suffix, for example
// RefusedOpen.NamesThePathAndKeepsWhatIsOpen/DropFifo.
INSTANTIATE_TEST_SUITE_P(
    Entries, RefusedOpen,
    ::testing::Values(RefusedCase{"CommandLineFifo", Entry::CommandLine, "pipe.pxq", true, "named pipe"},
                      RefusedCase{"OpenDialogFifo", Entry::OpenDialog, "pipe.pxq", true, "named pipe"},
                      RefusedCase{"RecentFileFifo", Entry::RecentFile, "pipe.pxq", true, "named pipe"},
                      RefusedCase{"RecentFileVanished", Entry::RecentFile, "gone.pxq", false, qt_error_string(ENOENT)},
                      RefusedCase{"DropFifo", Entry::Drop, "pipe.pxq", true, "named pipe"},
                      RefusedCase{"DropVanished", Entry::Drop, "gone.pxq", false, qt_error_string(ENOENT)}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(DocumentFiles, FailedSaveAsSaysWhyAndKeepsTheDocumentModifiedAndNameless)
{
    m_pDoc->SetModifiedFlag();
    // The folder does not exist, so the write must fail after the Save As dialog is answered with
    // this name.
    m_strSaveAs = QFile::decodeName(Path("no/such/folder/x.pxq"));
    Key("Ctrl+S");
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].startsWith("Failed to save document.\nCannot save \"" + m_strSaveAs + "\": "))
        << m_messages[0].toStdString();
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_TRUE(m_pDoc->GetPathName().IsEmpty());
    // The recent list starts empty because SetUp cleared the settings, and a failed save adds
    // nothing to it.
    EXPECT_TRUE(m_app.GetRecentFileList().empty());
}

TEST_F(DocumentFiles, NameThatIsNotTextOpensSavesAndIsRememberedAsItsBytes)
{
    // 0xFF and 0xFE are not valid UTF-8, so this name cannot be decoded as text.
    const QByteArray odd = Path("bad\xff\xfe.pxq");
    const CRemoveOnExit remove{odd.toStdString()};
    Write(odd, kKeptBytes);
    Open(odd);
    EXPECT_EQ(PathBytes(m_pDoc->GetPathName()), odd);
    // The title shows each invalid byte as U+FFFD: two bytes give two replacement characters.
    EXPECT_EQ(m_pDoc->GetTitle().ToQString(), QStringLiteral("bad\uFFFD\uFFFD.pxq"));
    Key("Ctrl+S");
    EXPECT_TRUE(m_asked.isEmpty());
    EXPECT_EQ(Contents(odd), kKeptBytes) << "saved back under the same bytes, unchanged";
    // The app exits and its recent list is reloaded from settings; the single entry must come back
    // as the same bytes.
    EXPECT_EQ(m_app.ExitInstance(), 0);
    m_app.LoadStdProfileSettings(4);
    ASSERT_EQ(m_app.GetRecentFileList().size(), 1u);
    EXPECT_EQ(PathBytes(m_app.GetRecentFileList()[0]), odd);
}

// Qt's view leaves out names that are not text; the dialog lists those files apart, under the name filter,
// and choosing one opens the file by its bytes.
TEST_F(DocumentFiles, OpenDialogListsAndOpensNamesThatAreNotText)
{
    const QByteArray odd = Path("bad\xff\xfe.pxq");
    // a.pxq has a readable name, so it is in Qt's own view. The .txt file is excluded by the name
    // filter. That leaves only bad.pxq in the separate list.
    const QByteArray other = Path("notes\xff.txt");
    const CRemoveOnExit removeOdd{odd.toStdString()}, removeOther{other.toStdString()};
    Write(odd, kKeptBytes);
    Write(other, "text");
    QStringList listed;
    m_pickFrom = [&](QFileDialog* files) {
        files->setDirectory(m_dir.path());
        auto* names = files->findChild<QListWidget*>(QStringLiteral("namesThatAreNotText"));
        ASSERT_NE(names, nullptr);
        for (int i = 0; i < names->count(); ++i)
            listed << names->item(i)->text();
        QAbstractButton* open = files->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
        // Clicking the item's center selects it, which must enable Open.
        if (names->count() > 0)
            QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(0)).center());
        // If Open stays disabled, the dialog is rejected so Ctrl+O returns instead of leaving a
        // modal dialog waiting.
        if (!open->isEnabled()) {
            ADD_FAILURE() << "Open stays disabled for the chosen name";
            RejectDialog(files);
            return;
        }
        open->click();
    };
    Key("Ctrl+O");
    EXPECT_EQ(listed, QStringList{QStringLiteral("bad\uFFFD\uFFFD.pxq")}) << "a.pxq is in Qt's view; the .txt is filtered out";
    EXPECT_EQ(PathBytes(m_pDoc->GetPathName()), odd);
    EXPECT_EQ(Contents(odd), kKeptBytes);
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
}

// Save As onto a listed name that is not text asks first: No keeps the file and the document nameless, Yes
// replaces the file under its own bytes.
TEST_F(DocumentFiles, SaveAsOntoANameThatIsNotTextAsksBeforeReplacing)
{
    const QByteArray odd = Path("old\xff.pxq");
    const CRemoveOnExit remove{odd.toStdString()};
    // The test answers No first and then Yes. The file is reset to "old bytes" and a fresh
    // document is made modified in each round.
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "answered Yes" : "answered No");
        Write(odd, "old bytes");
        Key("Ctrl+N");
        m_pDoc->SetModifiedFlag();
        QString question;
        m_pickFrom = [&](QFileDialog* files) {
            files->setDirectory(m_dir.path());
            auto* names = files->findChild<QListWidget*>(QStringLiteral("namesThatAreNotText"));
            if (!names || names->count() != 1) {
                ADD_FAILURE() << "the name is not listed";
                RejectDialog(files);
                return;
            }
            QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(0)).center());
            // The question comes up inside this answer, so it is answered from a timer of its own.
            QTimer::singleShot(0, files, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (!box) {
                    ADD_FAILURE() << "no question before replacing";
                    RejectDialog(modal);
                    return;
                }
                question = box->text();
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            files->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
            // A dialog still showing after Save is rejected, so the save ends without a name.
            if (files->isVisible())
                RejectDialog(files);
        };
        Key("Ctrl+S");
        // The question shows the name decoded, with one U+FFFD for the single 0xFF byte.
        EXPECT_EQ(question, QStringLiteral("old\uFFFD.pxq already exists.\nDo you want to replace it?"));
        if (replace) {
            EXPECT_EQ(PathBytes(m_pDoc->GetPathName()), odd);
            // Yes replaces the file with the document's own content, written under the same bytes.
            EXPECT_NE(Contents(odd), "old bytes");
            EXPECT_FALSE(m_pDoc->IsModified());
        } else {
            EXPECT_EQ(Contents(odd), "old bytes");
            EXPECT_TRUE(m_pDoc->GetPathName().IsEmpty());
            EXPECT_TRUE(m_pDoc->IsModified());
        }
    }
}
} // namespace
