// The program's command line: every option it knows, read once, before the Qt application is made.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <vector>

#include "export/export_command.h"

class CKemoCommandLine {
    Q_DECLARE_TR_FUNCTIONS(CKemoCommandLine)

public:
    CKemoCommandLine();

    // Reads argv (Qt's own options such as -platform or -style are accepted and left to Qt).
    // Returns -1 when the program goes on; otherwise it has printed the help, the version or what is
    // wrong with the command line (then the usage, on standard error) and returns the exit code.
    int Read(int argc, char** argv);

    // Whether a command-line tool runs instead of the window.
    bool IsTool() const;
    bool IsSet(const QCommandLineOption& option) const { return m_parser.isSet(option); }
    QString Value(const QCommandLineOption& option) const { return m_parser.value(option); }
    QStringList Values(const QCommandLineOption& option) const { return m_parser.values(option); }
    // The arguments that are no option: the document to open, or a lesson name for the tools.
    QStringList Positional() const { return m_parser.positionalArguments(); }
    // The first positional argument as the bytes it was given in, so that a file name that is not text in
    // the locale still names its file; empty when there is none.
    QByteArray FirstPositionalBytes() const;

    // The usage text as --help prints it.
    QString HelpText() const;

private:
    QCommandLineParser m_parser;
    std::vector<QByteArray> m_rawArguments;
    QList<QCommandLineOption> m_tools;

    // What is wrong with options and arguments that parse but do not go together; empty when nothing is.
    QString MisuseOf() const;
    // Adds an option of the window (or one that modifies a tool); returns it.
    QCommandLineOption Add(const QCommandLineOption& option);
    // Adds an option that runs a tool instead of the window; returns it.
    QCommandLineOption AddTool(const QCommandLineOption& option);

public:
    // The options, one line each; they are added in this order, which is the order --help lists them.
    const QCommandLineOption m_help = m_parser.addHelpOption();
    const QCommandLineOption m_version = m_parser.addVersionOption();
    const QCommandLineOption m_list = AddTool(
        {"list", tr("Print the course: chapter, lesson, title and steps, one lesson per line, tab-separated.")});
    const QCommandLineOption m_dump =
        AddTool({"dump-storyboard",
                 tr("Print the built storyboard of the lesson NAME (all lessons when no NAME is given) as JSON.")});
    const QCommandLineOption m_export = AddTool(
        {"export",
         tr("Render the lesson NAME (all lessons when no NAME is given) as the canvas shows it, step by step and "
            "tick by tick, into files under DIR in the --format chosen."),
         tr("DIR")});
    const QCommandLineOption m_size =
        Add({"size",
             tr("Canvas size for --export, WIDTHxHEIGHT, each from 1 to 10000 (default: each lesson's whole "
                "picture, at least 800x466; --size 800x466 gives the canvas's first size to every lesson)."),
             tr("WxH")});
    const QCommandLineOption m_check = AddTool(
        {"check",
         tr("Check the lesson file FILE: every error and warning as file:line:column: message; exit 1 on errors."),
         tr("FILE")});
    const QCommandLineOption m_run =
        Add({"run", tr("With --check: also compile and run the programs the lessons give (g++ and gdb) and compare "
                       "them with what the lessons show.")});
    const QCommandLineOption m_lessons =
        Add({"lessons",
             tr("Add the lessons of the lesson file FILE after the built-in ones for --list, --dump-storyboard and "
                "--export (may be repeated)."),
             tr("FILE")});
    const QCommandLineOption m_format = Add({"format", ExportFormatHelp(), "FORMAT", "png"});
    const QCommandLineOption m_colors =
        Add({"colors",
             tr("The colours of the pictures in the handout of --format pdf: original (default), the lessons' own; "
                "or light, the pictures' background white for printing in black and white."),
             tr("COLORS"), "original"});
    const QCommandLineOption m_trace = AddTool(
        {"trace",
         tr("Compile the C++ program FILE with g++ and trace it line by line under gdb, in a sandbox; the traced "
            "lesson is what --dump-storyboard, --export and --to-lesson work on (printed as lesson text alone)."),
         tr("FILE")});
    const QCommandLineOption m_input =
        Add({"input", tr("The standard input of the program --trace runs (none when not given)."), tr("FILE")});
    const QCommandLineOption m_toLesson = Add(
        {"to-lesson", tr("With --trace: write the traced lesson as a lesson file OUT that replays it."), tr("OUT")});
    const QCommandLineOption m_register = AddTool(
        {"register", tr("Register the program and its documents with the desktop for this user, as the window does "
                        "when no installed package provides them, then quit.")});
    const QCommandLineOption m_unregister =
        AddTool({"unregister", tr("Remove what the program registered with the desktop for this user, then quit.")});
};
