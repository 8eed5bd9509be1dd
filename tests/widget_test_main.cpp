// Runs widget tests inside a headless QApplication, with settings and data in scratch folders.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "app/runtime_env.h"

namespace {
// With QT_FATAL_WARNINGS set, every Qt warning ends the run, except the offscreen platform's notices
// that it has no window system to pass a request on to.
bool g_bFatalWarnings = false;

void HandleMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg;
    if (type == QtFatalMsg || (warning && g_bFatalWarnings))
        std::abort();
}
} // namespace

int main(int argc, char** argv)
{
    PrepareRuntimeEnvironment(true);
    g_bFatalWarnings = qEnvironmentVariableIntValue("QT_FATAL_WARNINGS") != 0;
    qunsetenv("QT_FATAL_WARNINGS");
    qInstallMessageHandler(HandleMessage);
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());

    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
