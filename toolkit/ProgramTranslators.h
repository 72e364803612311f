#pragma once
// The translators of the chosen language: the program's own (CProgramState)
// and Qt's base translation, which speaks in the dialogs Qt draws itself
// (file dialogs, standard buttons, overwrite questions).
#include <QString>

// Loads Qt's base translation of the locale ("qtbase_de.qm" for "de_DE")
// from Qt's translations folder; a language Qt has no file for keeps Qt's
// English texts.
void LoadQtBaseTranslation(const QString& locale);
// Installs the program's translator and Qt's into the application, the
// program's searched first; the second takes both out again.
void InstallProgramTranslators();
void RemoveProgramTranslators();
