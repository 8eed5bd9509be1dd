// Printing from the window through the print module, loaded on first use.
#include "print/print_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// The installed module lies beside the program's folder (bin/kemo, lib/kemo/modules/kemo_print.so). A program run
// from its build tree, and the tests, load the module built in the same tree, and only then: programs and tests
// lie two folders below the tree's top, which holds CMake's cache. No path of the build tree is kept in the program.
QStringList ModuleCandidates()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    QStringList candidates{programDir.filePath(QStringLiteral(KEMO_PRINT_MODULE_FROM_PROGRAM))};
    if (QFileInfo(programDir.filePath(QStringLiteral("../../CMakeCache.txt"))).isFile())
        candidates << QDir::cleanPath(programDir.filePath(QStringLiteral(KEMO_PRINT_MODULE_IN_BUILD)));
    return candidates;
}

PrintEntry LoadEntry(QString* error)
{
    static PrintEntry entry = nullptr;
    if (entry)
        return entry;
    QStringList reasons;
    for (const QString& path : ModuleCandidates()) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path);  // stays loaded: the library is not unloaded when this object goes
        entry = reinterpret_cast<PrintEntry>(module.resolve(kPrintEntryName));
        if (entry)
            return entry;
        reasons << module.errorString();
    }
    if (error)
        *error = reasons.isEmpty() ? QCoreApplication::translate("Print", "the print module (%1) is not installed")
                                         .arg(QDir::toNativeSeparators(ModuleCandidates().first()))
                                   : reasons.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace

bool RunPrintRequest(const CPrintRequest& request, QString* error)
{
    const PrintEntry entry = LoadEntry(error);
    if (!entry)
        return false;
    entry(request);
    return true;
}
