// Finds and installs the interface's translations (ours embedded under :/i18n, Qt's from its own folder).
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

struct Translators {
    bool loaded = false;
    QTranslator ours;
    QTranslator qt;
    bool hasQt = false;
};

Translators& Loaded()
{
    static Translators translators;
    if (translators.loaded)
        return translators;
    translators.loaded = true;
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return translators;  // LANGUAGE does not count under the C locale
    for (const QString& name : system.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            break;
        if (translators.ours.load(language, QStringLiteral("kemo"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            translators.hasQt = translators.qt.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            break;
        }
    }
    return translators;
}

std::unique_ptr<QCoreApplication>& CommandLineApp()
{
    static std::unique_ptr<QCoreApplication> app;
    return app;
}

} // namespace

void InstallTranslations()
{
    Translators& translators = Loaded();
    if (!QCoreApplication::instance() || translators.ours.isEmpty())
        return;
    // Installed once per application object, ours first in line.
    QCoreApplication::removeTranslator(&translators.qt);
    QCoreApplication::removeTranslator(&translators.ours);
    if (translators.hasQt)
        QCoreApplication::installTranslator(&translators.qt);
    QCoreApplication::installTranslator(&translators.ours);
}

void BeginCommandLineTranslations(int argc, char**)
{
    // Without a translation nothing is made: the command line is read as it always was.
    if (QCoreApplication::instance() || argc < 1 || Loaded().ours.isEmpty())
        return;
    // Only the program's name, as the usage line shows it; Qt's options stay in argv for the real application
    // object.
    static char name[] = "kemo";
    static char* nameOnly[] = {name, nullptr};
    static int count = 1;
    CommandLineApp() = std::make_unique<QCoreApplication>(count, nameOnly);
    InstallTranslations();
}

void EndCommandLineTranslations() { CommandLineApp().reset(); }
