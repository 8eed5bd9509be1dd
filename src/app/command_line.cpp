// Command-line parsing.
#include "app/command_line.h"

#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#include "app/runtime_env.h"
#include "app/translations.h"

namespace {

// The options Qt's application objects take for themselves (QGuiApplication, QApplication and the X11
// platform); the parser accepts them so that they reach Qt, and --help leaves them out.
const char* const kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                       "qwindowgeometry", "geometry", "qwindowicon", "icon",
                                       "qwindowtitle", "title", "session", "display", "name",
                                       "style", "stylesheet", "qmljsdebugger"};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "sync", "nograb", "dograb", "testability"};

void Print(std::FILE* to, const QString& text) { std::fputs(text.toLocal8Bit().constData(), to); }

} // namespace

CKemoCommandLine::CKemoCommandLine()
{
    m_parser.setApplicationDescription(tr("Pexa Intro to C++ Programming: an animated tutorial of C++."));
    m_parser.addPositionalArgument(
        tr("FILE"),
        tr("A document to open in the window; with --dump-storyboard or --export, a lesson NAME."),
        tr("[FILE|NAME]"));
    // Qt spells its options with one dash (-platform xcb, -style=fusion).
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
    for (const char* name : kQtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
}

QCommandLineOption CKemoCommandLine::Add(const QCommandLineOption& option)
{
    m_parser.addOption(option);
    return option;
}

QCommandLineOption CKemoCommandLine::AddTool(const QCommandLineOption& option)
{
    m_tools.append(option);
    return Add(option);
}

bool CKemoCommandLine::IsTool() const
{
    for (const QCommandLineOption& option : m_tools) {
        if (m_parser.isSet(option))
            return true;
    }
    return false;
}

QString CKemoCommandLine::HelpText() const
{
    // Without an application object Qt cannot know the program's name.
    QString text = m_parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QStringLiteral("kemo"));
    return text;
}

int CKemoCommandLine::Read(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
        m_rawArguments.emplace_back(argv[i]);
    }
    // "--check --run FILE": --run modifies --check, whose value is the file after it.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--check") && arguments[i + 1] == QLatin1String("--run"))
            arguments.swapItemsAt(i, i + 1);
    }
    QString error;
    if (!m_parser.parse(arguments))
        error = m_parser.errorText();
    if (error.isEmpty() && m_parser.isSet(m_run) && !m_parser.isSet(m_check))
        error = tr("--run goes with --check FILE.");
    const bool help = m_parser.isSet(m_help) || m_parser.isSet(QStringLiteral("help-all"));
    const bool version = m_parser.isSet(m_version);
    if (error.isEmpty() && (help || version) && m_parser.optionNames().size() + Positional().size() > 1)
        error = tr("--help and --version stand alone; they take no other option or argument.");
    if (error.isEmpty() && Positional().size() > 1)
        error = tr("Too many arguments: %1.").arg(Positional().join(QLatin1Char(' ')));
    if (error.isEmpty())
        error = MisuseOf();
    if (!error.isEmpty()) {
        Print(stderr, QStringLiteral("kemo: %1\n\n%2").arg(error, HelpText()));
        return 2;
    }
    if (version) {
        Print(stdout, QStringLiteral("kemo %1\n").arg(QStringLiteral(PROJECT_VERSION_STRING)));
        return 0;
    }
    if (m_parser.isSet(QStringLiteral("help-all"))) {
        // Qt lists its own options only through its application object.
        PrepareRuntimeEnvironment(true);
        EndCommandLineTranslations();
        QApplication app(argc, argv);
        InstallTranslations();
        QCoreApplication::setApplicationName(QStringLiteral("kemo"));
        m_parser.process(app);  // prints the help and ends the program
    }
    if (help) {
        Print(stdout, HelpText());
        return 0;
    }
    return -1;
}

QString CKemoCommandLine::MisuseOf() const
{
    const bool exporting = m_parser.isSet(m_export);
    for (const QCommandLineOption* option : {&m_size, &m_format, &m_colors}) {
        if (!exporting && m_parser.isSet(*option))
            return tr("--%1 goes with --export.").arg(option->names().first());
    }
    for (const QCommandLineOption* option : {&m_input, &m_toLesson}) {
        if (!m_parser.isSet(m_trace) && m_parser.isSet(*option))
            return tr("--%1 goes with --trace.").arg(option->names().first());
    }
    if (Positional().isEmpty())
        return {};
    for (const QCommandLineOption* option : {&m_list, &m_check, &m_register, &m_unregister}) {
        if (m_parser.isSet(*option))
            return tr("--%1 takes no other argument: %2.").arg(option->names().first(), Positional().first());
    }
    // The window opens a document: a name that names nothing is a mistake, said before any window is made.
    // The name's own bytes are looked up, whatever the locale makes of them; what is there but cannot be
    // read as a document is the window's to explain.
    const QByteArray path = FirstPositionalBytes();
    struct stat info;
    if (!IsTool() && !path.isEmpty() && ::lstat(path.constData(), &info) != 0 && errno == ENOENT)
        return tr("No such file: %1.").arg(Positional().first());
    return {};
}

QByteArray CKemoCommandLine::FirstPositionalBytes() const
{
    const QString first = Positional().value(0);
    // The argument that decodes to it, after the program's name.
    for (size_t i = 1; i < m_rawArguments.size(); ++i) {
        if (QString::fromLocal8Bit(m_rawArguments[i]) == first)
            return m_rawArguments[i];
    }
    return first.toLocal8Bit();
}
