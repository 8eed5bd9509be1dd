// The program's entry point and its command-line tools for lesson authors.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "course/course_list.h"

namespace {
int ListCourse()
{
    for (const CCourseEntry& e : ReadCourse()) {
        std::printf("%s\t%s\t%s\t%d\n", e.m_strChapter.GetString(), e.m_strName.GetString(),
                    e.m_strTitle.GetString(), e.m_nSteps);
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kemo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_STRING));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Pexa Intro to C++ Programming: an animated tutorial of C++."));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption listOption(QStringLiteral("list"),
                                  QStringLiteral("Print the course: chapter, lesson, title and steps, one lesson "
                                                 "per line, separated by tabs."));
    parser.addOption(listOption);
    parser.process(app);

    // The window arrives with the next piece of work; until then the course listing is what runs.
    return ListCourse();
}
