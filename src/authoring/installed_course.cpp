// Finding and reading the course's lesson files once.
#include "authoring/installed_course.h"

#include <QCoreApplication>
#include <QDir>

#include "authoring/lesson_parser.h"

QString CourseFolder()
{
    // A set KEMO_COURSE_DIR takes precedence. When it names no existing folder the result is
    // empty, with no fallback to the installed folder.
    const QString named = qEnvironmentVariable("KEMO_COURSE_DIR");
    if (!named.isEmpty())
        return QDir(named).exists() ? named : QString();
    // The installed folder is found relative to the program's directory, which needs the
    // application object.
    if (!QCoreApplication::instance())
        return QString();
    const QDir installed(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kemo/lessons"));
    return installed.exists() ? installed.absolutePath() : QString();
}

const CLessonScripts& CourseLessons()
{
    // A static local: the folder is looked up and parsed on the first call only, and that result,
    // even an empty one, is returned for the rest of the program's life.
    static const CLessonScripts scripts = [] {
        CLessonScripts read;
        const QString folder = CourseFolder();
        if (folder.isEmpty())
            return read;
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.lesson")}, QDir::Files, QDir::Name)) {
            auto script = std::make_shared<CLessonScript>(ParseLessonFile(dir.filePath(name)));
            if (!script->HasErrors())
                read.push_back(script);
        }
        return read;
    }();
    return scripts;
}
