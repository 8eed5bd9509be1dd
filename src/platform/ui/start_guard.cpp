// The start guard: Qt's messages are held while the window system starts, and a failure to reach it ends
// the program with one line instead of an abort.
#include "platform/ui/start_guard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <unistd.h>
#include <vector>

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
    g_previousHandler = qInstallMessageHandler(HoldStartMessage);
}

CPlatformStartGuard::~CPlatformStartGuard()
{
    qInstallMessageHandler(g_previousHandler);
    for (const HeldMessage& m : *g_heldMessages) {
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
