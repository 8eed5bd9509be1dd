// Runtime directory and platform choice.
#include "platform/runtime_env.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

void PrepareRuntimeEnvironment(bool headless)
{
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray dir = "/tmp/kemo-runtime-" + QByteArray::number(uint(getuid()));
        ::mkdir(dir.constData(), 0700);
        struct stat info;
        // mkdir's result is ignored because an existing folder is acceptable; lstat does not
        // follow a link, so the folder is used only if it is a real directory owned by this user.
        if (::lstat(dir.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid()) {
            ::chmod(dir.constData(), 0700);
            qputenv("XDG_RUNTIME_DIR", dir);
        }
    }
    // A platform the user chose is never overridden.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

namespace {
QtMessageHandler g_previousHandler = nullptr;
// A message logged while the window system starts. The context's strings are literals of the code
// that logged, so the pointers stay valid.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
// Non-null only while a CPlatformStartGuard lives, which HoldStartMessage relies on.
std::vector<HeldMessage>* g_heldMessages = nullptr;

// The display the window system was asked for, as the user named it.
QByteArray DisplayName()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("wayland") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return qgetenv("WAYLAND_DISPLAY");
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return qgetenv("DISPLAY");
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return qgetenv("WAYLAND_DISPLAY");
    return platform;
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // A fatal message ends the process at once with status 1; _exit skips exit handlers, and the
    // held messages are never shown.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "kemo: cannot connect to display %s\n", DisplayName().constData());
        std::fflush(stderr);
        ::_exit(1);
    }
    g_heldMessages->push_back({type, context.file, context.line, context.function, context.category, text});
}
} // namespace

CPlatformStartGuard::CPlatformStartGuard()
{
    g_heldMessages = new std::vector<HeldMessage>;
    // Keeps the previous handler for the destructor; only one guard may live at a time, since both
    // are single globals.
    g_previousHandler = qInstallMessageHandler(HoldStartMessage);
}

CPlatformStartGuard::~CPlatformStartGuard()
{
    // The handler is restored first, so the replayed messages reach it instead of being held
    // again.
    qInstallMessageHandler(g_previousHandler);
    for (const HeldMessage& m : *g_heldMessages) {
        // Each message is logged again with its original file, line, function and category; "%s"
        // keeps percent signs in the text literal, and critical stands for any other type.
        QMessageLogger logger(m.file, m.line, m.function, m.category);
        switch (m.type) {
        case QtDebugMsg: logger.debug("%s", qPrintable(m.text)); break;
        case QtInfoMsg: logger.info("%s", qPrintable(m.text)); break;
        case QtWarningMsg: logger.warning("%s", qPrintable(m.text)); break;
        default: logger.critical("%s", qPrintable(m.text)); break;
        }
    }
    delete g_heldMessages;
    g_heldMessages = nullptr;
}
