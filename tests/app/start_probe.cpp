// The real program started and ended as main runs it, for scripts that start it in hostile environments:
// once the window is up it selects a lesson and steps into it, then closes the window. It prints what a
// script checks: each message shown (answered with OK), the document's path, the step and the recent files.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "app/command_line.h"
#include "app/kemo_app.h"
#include "app/main_frame.h"
#include "app/runtime_env.h"
#include "platform/ui/document.h"
#include "platform/ui/view.h"
#include "views/kemo_doc.h"

namespace {
class CProbeApp : public CKemoApp {
public:
    BOOL InitInstance() override
    {
        auto* answer = new QTimer(qApp);
        QObject::connect(answer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                std::printf("message: %s\n", box->text().toUtf8().replace('\n', ' ').constData());
                box->accept();
            }
        });
        answer->start(20);
        if (!CKemoApp::InitInstance())
            return FALSE;
        QTimer::singleShot(0, [this] { Work(); });
        return TRUE;
    }
    int ExitInstance() override
    {
        for (const CString& path : GetRecentFileList())
            std::printf("recent: %s\n", path.GetString());
        return CKemoApp::ExitInstance();
    }

private:
    void Work()
    {
        auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd);
        auto* doc = dynamic_cast<CKemoDoc*>(frame->GetActiveDocument());
        std::printf("path: %s\n", doc->GetPathName().GetString());
        auto* tree = frame->GetWidget()->findChild<QTreeWidget*>();
        const auto items = tree->findItems(QStringLiteral("Simple math"), Qt::MatchExactly | Qt::MatchRecursive);
        if (!items.isEmpty())
            tree->setCurrentItem(items.first());
        QTest::mouseClick(frame->GetPaneViews()[1]->GetWidget(), Qt::LeftButton, {}, QPoint(300, 200));
        std::printf("step: %d\n", doc->HasCurrentCase() ? doc->GetCurrentCase().m_nCurrentStep : -2);
        std::fflush(stdout);
        OnCommand(ID_APP_EXIT);
    }
};

CProbeApp theApp;
} // namespace

int main(int argc, char** argv)
{
    // The document on the command line reaches the program as main gives it.
    CKemoCommandLine commandLine;
    if (const int exitCode = commandLine.Read(argc, argv); exitCode >= 0)
        return exitCode;
    PrepareRuntimeEnvironment(false);
    theApp.SetStartDocument(CString(commandLine.FirstPositionalBytes().toStdString()));
    return AfxWinMain(argc, argv);
}
