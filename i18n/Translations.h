#pragma once
// Bringing the committed translation sources up to date with the texts of the
// program, and checking that every text is translated.
#include <QString>
#include <QStringList>

// What to run after adding a user-visible text; the check's failures end with it.
inline constexpr char kUpdateCommand[] = "scripts/update-translations";

struct STranslationSetup
{
    QString root;    // the source tree
    QString lupdate; // Qt's lupdate program
    // Folders below root that lupdate scans; empty: ProgramSourceFolders(root).
    QStringList sourceFolders;
    // The committed sources; empty: the ones in data/translations below root.
    QString englishTs;
    QString germanTs;
    // The texts allowed to read the same in German and English; empty: the
    // one beside the translations below root.
    QString sameInBoth;
};

// The program's own source folders: every top-level folder with a
// CMakeLists.txt, without the tests, the benchmarks and this tooling.
QStringList ProgramSourceFolders(const QString& root);

// Extracts the texts of the code and the data files into both committed
// sources (dropping texts that are gone) and pre-fills new German entries with
// their source text, finished, unless the source is plainly a key. False with
// the reason in *report when lupdate fails; *report also tells what is left.
bool UpdateTranslations(const STranslationSetup& setup, QString* report);

// One line per fault: a text without a finished, non-empty entry in either
// file, an entry that lost a placeholder, a tag or holds a web address, or a
// German entry that reads as its English entry without being on the list of
// texts both languages share (nor a line of that list that no entry needs).
// Each names the text, its context and its file and line. Empty: all good.
QStringList CheckTranslations(const STranslationSetup& setup);

// The failure report of CheckTranslations' findings, ending with what to run.
QString CheckReport(const QStringList& findings, const STranslationSetup& setup);
