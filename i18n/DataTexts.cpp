#include "DataTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QXmlStreamReader>

#include <functional>

namespace {
using TextSink = std::function<void(const QString& context, const QString& text, int line)>;

// Numbers and other texts without a letter read as themselves in every
// language and need no entry.
bool NeedsTranslation(const QString& text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// The operator catalogue: each operator's display name and the tool tip key
// made of "tooltip " and its kernel; of every parameter element the title,
// the tool tip key and the slider end labels. The slider's gradient style and
// unit are not translated.
void ReadOperatorCatalogue(const QString& path, const TextSink& sink)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    // The context is the catalogue's file name, as the dock reading it uses.
    const QString context = QFileInfo(path).fileName();
    while (!xml.atEnd())
    {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const int line = int(xml.lineNumber());
        for (const char* name : {"name", "tooltip", "low", "high"})
            sink(context, attributes.value(name).toString(), line);
        if (xml.name() == u"operator")
            sink(context, "tooltip " + attributes.value("kernel").toString(), line);
    }
}

int LineOfKey(const QString& path, const QString& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    const QRegularExpression pattern("^\\s*" + QRegularExpression::escape(key) + "\\s*=");
    for (int i = 0; i < lines.size(); ++i)
        if (pattern.match(lines.at(i)).hasMatch())
            return i + 1;
    return 0;
}

// A factory preset: its display name and its search tag. A preset of the
// category "user" shows its name untranslated.
void ReadPreset(const QString& path, const TextSink& sink)
{
    const QSettings ini(path, QSettings::IniFormat);
    if (ini.value("Category").toString() == "user")
        return;
    sink("PPPreset", ini.value("DisplayName").toString(), LineOfKey(path, "DisplayName"));
    sink("PPPresetCategory", ini.value("SearchTag").toString(), LineOfKey(path, "SearchTag"));
}

struct SDataFiles
{
    const char* folder; // below the source root
    const char* pattern;
    void (*read)(const QString& path, const TextSink& sink);
};

// Every data file with translatable texts; a new catalogue is one more line.
const SDataFiles kDataFiles[] = {
    {"resources/operators", "PPOperators.xml", ReadOperatorCatalogue},
    {"resources/operators", "HDROperators.xml", ReadOperatorCatalogue},
    {"data/settings", "lumvexvideopp_v2_*.ini", ReadPreset},
};

QString CString(const QString& text)
{
    QString out;
    for (const QChar c : text)
    {
        if (c == '"' || c == '\\')
            out += '\\' + QString(c);
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return '"' + out + '"';
}
} // namespace

QList<SDataText> CollectDataTexts(const QString& root)
{
    QList<SDataText> texts;
    QSet<QString> seen;
    for (const SDataFiles& files : kDataFiles)
    {
        const QDir folder(root + "/" + files.folder);
        const QStringList names = folder.entryList({files.pattern}, QDir::Files, QDir::Name);
        for (const QString& name : names)
        {
            const QString relative = QString(files.folder) + "/" + name;
            files.read(folder.filePath(name), [&](const QString& context, const QString& text, int line) {
                if (!NeedsTranslation(text))
                    return;
                const QString key = context + QChar(0) + text;
                if (seen.contains(key))
                    return;
                seen.insert(key);
                texts.append({context, text, relative, line});
            });
        }
    }
    return texts;
}

bool WriteDataTextSource(const QList<SDataText>& texts, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QString out = "// Translatable texts of the data files, written by TranslationTool; not compiled.\n";
    for (const SDataText& text : texts)
        out += "QT_TRANSLATE_NOOP(" + CString(text.context) + ", " + CString(text.text) + ") // " + text.file + ":" +
               QString::number(text.line) + "\n";
    file.write(out.toUtf8());
    return file.commit();
}

QString DataTextOrigin(const QString& generatedLine)
{
    static const QRegularExpression origin(QStringLiteral("\\) // (\\S+:\\d+)$"));
    const QRegularExpressionMatch match = origin.match(generatedLine);
    return match.hasMatch() ? match.captured(1) : QString();
}
