// The interface in the learner's language: Qt's own translations and the program's, for the user's locale.
#pragma once

// Installs the translations for the user's locale into the application object that exists. The C locale and
// English keep the interface's own English texts, and so does a language the program has no translation for;
// Qt's translation follows the program's, so that the window never speaks two languages. A later call with a
// new application object installs the same translations again.
void InstallTranslations();

// The command line is read (and its help and errors printed) before the program's application object
// exists: this makes a plain core application with the translations for that time. EndCommandLineTranslations
// ends it before the real application object is made; ending it twice does nothing.
void BeginCommandLineTranslations(int argc, char** argv);
void EndCommandLineTranslations();
