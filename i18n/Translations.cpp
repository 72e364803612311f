/*
 * Drives lupdate to keep the committed English and German translation sources in step with the
 * program, and checks them. Both UpdateTranslations and CheckTranslations first write the data
 * files' texts as a generated C++ source in a temporary folder. They then pass it to RunLupdate
 * together with the program folders. The update writes into the committed files and then pre-fills
 * German. The check extracts into a temporary file, reads it with ReadTsFile and compares each
 * message with the committed entries keyed by context and source. Findings are single lines naming
 * the text, its context and its place, with paths relative to root.
 */
#include "Translations.h"

#include "DataTexts.h"
#include "GermanPrefill.h"
#include "SameInBothLanguages.h"
#include "TranslationRules.h"
#include "TsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
QString EnglishTs(const STranslationSetup& setup)
{
    // A path set in the setup wins; each default lies in data/translations below root.
    return setup.englishTs.isEmpty() ? setup.root + "/data/translations/translation_en_GB.ts" : setup.englishTs;
}

QString GermanTs(const STranslationSetup& setup)
{
    return setup.germanTs.isEmpty() ? setup.root + "/data/translations/translation_de_DE.ts" : setup.germanTs;
}

QString SameInBothPath(const STranslationSetup& setup)
{
    return setup.sameInBoth.isEmpty() ? setup.root + "/data/translations/same_in_german_and_english.txt"
                                      : setup.sameInBoth;
}

QString Relative(const STranslationSetup& setup, const QString& path)
{
    const QString relative = QDir(setup.root).relativeFilePath(path);
    // Root /src and /src/a/b.cpp give "a/b.cpp", while /tmp/x.ts, outside root, stays /tmp/x.ts.
    return relative.startsWith("..") ? path : relative;
}

struct SLupdateResult
{
    // False by default, so a process that never starts reports failure.
    bool ok = false;
    QString output;
};

// Runs lupdate over the program's folders and the generated source of the
// data texts into the given translation sources.
SLupdateResult RunLupdate(const STranslationSetup& setup, const QString& dataSource, const QStringList& tsFiles,
                          const QString& locations)
{
    // -no-obsolete drops entries whose text is gone from the code. The callers pass "none" for
    // locations when writing the committed files and "absolute" for the check's temporary
    // extraction.
    QStringList arguments = {"-no-obsolete", "-extensions", "cpp,h", "-locations", locations};
    const QStringList folders =
        setup.sourceFolders.isEmpty() ? ProgramSourceFolders(setup.root) : setup.sourceFolders;
    for (const QString& folder : folders)
        arguments.append(QDir(setup.root).absoluteFilePath(folder));
    arguments.append(dataSource);
    arguments.append("-ts");
    arguments.append(tsFiles);

    QProcess process;
    // Merging stderr into stdout puts lupdate's warnings into output, where the update report and
    // LupdateWarnings read them.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(setup.lupdate, arguments);
    SLupdateResult result;
    if (!process.waitForStarted())
    {
        result.output = setup.lupdate + ": " + process.errorString();
        return result;
    }
    // -1 waits with no time limit. A crash fails through exitStatus even when the exit code reads
    // 0.
    process.waitForFinished(-1);
    result.output = QString::fromLocal8Bit(process.readAll());
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

bool WriteDataSource(const STranslationSetup& setup, const QString& path, QString* error)
{
    if (WriteDataTextSource(CollectDataTexts(setup.root), path))
        return true;
    *error = "cannot write " + path;
    return false;
}

// lupdate's warnings about texts it cannot place ("Class 'X' lacks Q_OBJECT
// macro"): their context at run time differs from the extracted one.
QStringList LupdateWarnings(const STranslationSetup& setup, const QString& output)
{
    // Takes lines of the form "/src/a/b.cpp:12: Class 'X' lacks Q_OBJECT macro" and turns them
    // into "a/b.cpp:12: lupdate: Class 'X' lacks Q_OBJECT macro" followed by the hint.
    static const QRegularExpression warning(QStringLiteral("^(/[^:]+):(\\d+): (.+)$"),
                                            QRegularExpression::MultilineOption);
    QStringList warnings;
    for (const QRegularExpressionMatch& match : warning.globalMatch(output))
        warnings.append(Relative(setup, match.captured(1)) + ":" + match.captured(2) + ": lupdate: " +
                        match.captured(3) + " (the text's context is unknown; name it, as in Class::tr)");
    return warnings;
}

// "file:line" of a message, traced back to the data file for the texts of
// the generated source.
QString Place(const STranslationSetup& setup, const STsMessage& message, const QString& dataSource,
              const QStringList& dataLines)
{
    if (message.locations.isEmpty())
        return "unknown place";
    const STsLocation& location = message.locations.first();
    if (QFileInfo(location.file) == QFileInfo(dataSource) && location.line >= 1 && location.line <= dataLines.size())
    {
        const QString origin = DataTextOrigin(dataLines.at(location.line - 1));
        if (!origin.isEmpty())
            return origin;
    }
    return Relative(setup, location.file) + ":" + QString::number(location.line);
}

QString Quoted(const QString& text)
{
    QString shown = text;
    // Line breaks are shown as \n so each finding stays on one line.
    shown.replace('\n', "\\n");
    return '"' + shown + '"';
}

using Entries = QHash<QString, STsMessage>;

QString Key(const STsMessage& message)
{
    // The NUL character between the parts keeps pairs apart: context "ab" with source "c" and
    // context "a" with source "bc" give different keys.
    return message.context + QChar(0) + message.source;
}

bool ReadEntries(const QString& path, Entries& entries, QStringList& findings)
{
    QString error;
    const auto messages = ReadTsFile(path, &error);
    if (!messages)
    {
        findings.append(error);
        return false;
    }
    // A later message with the same context and source replaces the earlier one.
    for (const STsMessage& message : *messages)
        entries.insert(Key(message), message);
    return true;
}

void CheckEntry(const STsMessage& message, const Entries& entries, const QString& language, const QString& tsPath,
                const QString& where, QStringList& findings)
{
    const auto entry = entries.constFind(Key(message));
    // A missing entry, one still marked unfinished and an empty translation all count as
    // untranslated, and no further check runs on them.
    if (entry == entries.cend() || !entry->finished || entry->translation.isEmpty())
    {
        findings.append(where + ": no finished " + language + " entry in " + tsPath);
        return;
    }
    QStringList faults = TranslationFaults(message.source, entry->translation);
    // Only German entries are checked for repeating a key; English entries are not.
    if (language == QLatin1String("German")) {
        const QString keyFault = GermanEntryFault(message.source, entry->translation);
        if (!keyFault.isEmpty())
            faults.append(keyFault);
    }
    for (const QString& fault : std::as_const(faults))
        findings.append(where + ": the " + language + " entry " + Quoted(entry->translation) + " " + fault +
                        "; correct it in " + tsPath);
}

// A German entry that reads exactly as the English one was never put into
// German, unless both languages share the text.
void CheckGermanWords(const STsMessage& message, const Entries& english, const Entries& german,
                      const SSameInBothLanguages& same, QSet<QString>& used, const QString& germanTs,
                      const QString& listPath, const QString& where, QStringList& findings)
{
    const auto germanEntry = german.constFind(Key(message));
    const auto englishEntry = english.constFind(Key(message));
    // A missing, unfinished or empty entry in either file is already reported by CheckEntry, so it
    // is skipped here rather than reported twice.
    if (germanEntry == german.cend() || englishEntry == english.cend() || !germanEntry->finished ||
        !englishEntry->finished || germanEntry->translation.isEmpty() ||
        germanEntry->translation != englishEntry->translation)
        return;
    // The list is looked up by the shared translation, not by the source. A hit is recorded in
    // used so CheckTranslations can report list lines that no entry needs.
    if (same.reasons.contains(germanEntry->translation))
    {
        used.insert(germanEntry->translation);
        return;
    }
    findings.append(where + ": the German entry " + Quoted(germanEntry->translation) +
                    " reads as its English entry; write the German words in " + germanTs +
                    ", or list the text with the reason it is the same in both languages in " + listPath);
}
} // namespace

QStringList ProgramSourceFolders(const QString& root)
{
    // Only direct subfolders of root with their own CMakeLists.txt count. entryList sorts them by
    // name, so lupdate gets them in a fixed order.
    static const QStringList notProgram = {"tests", "bench", "i18n", "build"};
    QStringList folders;
    const QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (!notProgram.contains(name) && QFileInfo::exists(dir.filePath(name + "/CMakeLists.txt")))
            folders.append(name);
    return folders;
}

bool UpdateTranslations(const STranslationSetup& setup, QString* report)
{
    QTemporaryDir temp;
    // The generated source lives in temp, which is removed when UpdateTranslations returns, after
    // lupdate has read it.
    const QString dataSource = temp.filePath("DataTexts.cpp");
    if (!WriteDataSource(setup, dataSource, report))
        return false;
    // One lupdate run updates both committed files. "none" writes no location elements into them.
    const SLupdateResult run = RunLupdate(setup, dataSource, {GermanTs(setup), EnglishTs(setup)}, "none");
    *report = run.output;
    if (!run.ok)
        return false;
    QString error;
    // Pre-filling must follow lupdate, because only then do new texts sit in the German file as
    // empty, unfinished entries.
    const int filled = PrefillGerman(GermanTs(setup), &error);
    if (filled < 0)
    {
        *report += error + "\n";
        return false;
    }
    *report += QString::number(filled) + " new German entries pre-filled with their source text.\n";
    // Each file's open entries are counted after pre-filling; a file with none adds no line. A
    // file that cannot be read here fails the update although lupdate succeeded.
    for (const QString& path : {GermanTs(setup), EnglishTs(setup)})
    {
        const auto messages = ReadTsFile(path, &error);
        if (!messages)
        {
            *report += error + "\n";
            return false;
        }
        int open = 0;
        for (const STsMessage& message : *messages)
            open += !message.finished || message.translation.isEmpty();
        if (open > 0)
            *report += Relative(setup, path) + ": " + QString::number(open) + " entries still to write.\n";
    }
    return true;
}

QStringList CheckTranslations(const STranslationSetup& setup)
{
    QStringList findings;
    QTemporaryDir temp;
    const QString dataSource = temp.filePath("DataTexts.cpp");
    QString error;
    if (!WriteDataSource(setup, dataSource, &error))
        return {error};
    const QString extracted = temp.filePath("extracted.ts");
    // Extracting into a temporary file leaves the committed sources untouched during the check.
    const SLupdateResult run = RunLupdate(setup, dataSource, {extracted}, "absolute");
    if (!run.ok)
        return {"lupdate failed:\n" + run.output};
    // lupdate's warnings count as findings, so they alone make the check fail.
    findings.append(LupdateWarnings(setup, run.output));

    const auto messages = ReadTsFile(extracted, &error);
    // Returns the warnings gathered so far together with the read error.
    if (!messages)
        return findings << error;
    Entries english;
    Entries german;
    const bool englishRead = ReadEntries(EnglishTs(setup), english, findings);
    const bool germanRead = ReadEntries(GermanTs(setup), german, findings);
    // Both files are read before returning, so an error in each one is reported.
    if (!englishRead || !germanRead)
        return findings;
    const SSameInBothLanguages same = ReadSameInBothLanguages(SameInBothPath(setup));
    // Each fault is a copy carrying the list's full path. That path is replaced by the relative
    // one to match the other findings.
    for (QString fault : same.faults)
        findings.append(fault.replace(SameInBothPath(setup), Relative(setup, SameInBothPath(setup))));
    QSet<QString> usedSame;

    QFile dataFile(dataSource);
    dataFile.open(QIODevice::ReadOnly | QIODevice::Text);
    // The generated source is read back line by line so that Place can map a location's line to
    // the data file it came from.
    const QStringList dataLines = QString::fromUtf8(dataFile.readAll()).split('\n');
    // lupdate wrote the extracted file's locations relative to it: make them
    // absolute before they are shown.
    const QDir extractedDir = QFileInfo(extracted).absoluteDir();
    // Each message is taken by value, so its locations can be rewritten without changing messages.
    for (STsMessage message : *messages)
    {
        for (STsLocation& location : message.locations)
            location.file = QDir::cleanPath(extractedDir.absoluteFilePath(location.file));
        const QString where = Quoted(message.source) + " (context " + Quoted(message.context) + ", " +
                              Place(setup, message, dataSource, dataLines) + ")";
        // Each text gets its English finding, then its German findings, then its sameness finding,
        // so its findings stay together in that order.
        CheckEntry(message, english, "English", Relative(setup, EnglishTs(setup)), where, findings);
        CheckEntry(message, german, "German", Relative(setup, GermanTs(setup)), where, findings);
        CheckGermanWords(message, english, german, same, usedSame, Relative(setup, GermanTs(setup)),
                         Relative(setup, SameInBothPath(setup)), where, findings);
    }
    QStringList unused;
    // Unused list lines are gathered apart and sorted because QHash order is arbitrary, so
    // repeated checks print them in the same order.
    for (auto text = same.reasons.cbegin(); text != same.reasons.cend(); ++text)
        if (!usedSame.contains(text.key()))
            unused.append(Relative(setup, SameInBothPath(setup)) + ": " + Quoted(text.key()) +
                          " is listed, but no German entry reads as its English one with that text; remove the line");
    unused.sort();
    findings.append(unused);
    return findings;
}

QString CheckReport(const QStringList& findings, const STranslationSetup& setup)
{
    // Two findings give "2 translation fault(s):", then each finding on its own line indented by
    // two spaces.
    QString report = QString::number(findings.size()) + " translation fault(s):\n";
    for (const QString& finding : findings)
        report += "  " + finding + "\n";
    // %1 becomes the update command and %2 and %3 the relative English and German paths.
    report += QStringLiteral("To fix: run %1 (it adds every new text to both files), then write the English text of "
                             "each unfinished entry in %2 and mark it finished; a source that is a key needs its "
                             "German words in %3 too.\n")
                  .arg(kUpdateCommand, Relative(setup, EnglishTs(setup)), Relative(setup, GermanTs(setup)));
    return report;
}
