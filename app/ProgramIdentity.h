#pragma once
// Who the program is: names, version and the single-instance key, shared by
// start-up, the installation record, the file association and fatal messages.
#include <QString>

namespace Program {
inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 16;
inline constexpr int VersionBuild = 3607;
// The family registry's generation numbers of this program.
inline constexpr int VersionFamily = 20;
inline constexpr int VersionVersion = 2;

inline constexpr char OrganisationName[] = "Zevuvez Ozurode";
inline constexpr char ProjectExtension[] = ".zavaveRudizProject";

// The keys of the translation context "Program": the program name (whose
// translation decides the first choice of language), the name that tells a
// working translation file, and the edition name. The program state passes
// the context as a variable, so the keys are written here where the
// translation tools find them.
inline constexpr char TranslationContext[] = "Program";
inline constexpr char NameNeutralKey[] = QT_TRANSLATE_NOOP("Program", "VERSION_NAME_NEUTRAL ZAVAVERUDIZ");
inline constexpr char NameKey[] = QT_TRANSLATE_NOOP("Program", "VERSION_NAME ZAVAVERUDIZ");
inline constexpr char EditionKey[] = QT_TRANSLATE_NOOP("Program", "LUMVEX_VIDEO VERSION_NORMAL");

// "LUMVEX_VIDEO_1_2_33DCBF20": names the single-instance channel.
QString InstanceKey();
// "1.16.3607", as the start-up log prints it.
QString VersionText();
// "V1.16.03607", as fatal messages show it.
QString VersionLabel();
// "Linux (x64 Client)": the system text handed to the main window.
QString OperatingSystemText();
// The arguments after the program name joined by single blanks, unquoted.
QString CommandLineText(const QStringList& arguments);
} // namespace Program
