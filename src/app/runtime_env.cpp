// Runtime directory, platform choice and the display check.
#include "app/runtime_env.h"

#include <QByteArray>
#include <QtGlobal>
#include <sys/stat.h>
#include <unistd.h>

void PrepareRuntimeEnvironment(bool headless)
{
    // mkdir may fail when the directory exists; lstat then checks that it is a real directory, not
    // a link, owned by this user before it is tightened to 0700 and exported, otherwise the
    // variable stays unset.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray dir = "/tmp/kemo-runtime-" + QByteArray::number(uint(getuid()));
        ::mkdir(dir.constData(), 0700);
        struct stat info;
        if (::lstat(dir.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid()) {
            ::chmod(dir.constData(), 0700);
            qputenv("XDG_RUNTIME_DIR", dir);
        }
    }
    // An explicitly chosen platform is kept even for headless runs.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
