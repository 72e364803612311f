/*
 * Decides what a translation must keep of its source and which sources are keys rather than German
 * words. TranslationFaults compares the placeholders and sorted tag lists of source and
 * translation and looks for web addresses. LooksLikeKey and NeedsGermanWords classify a source by
 * its spelling, the named word keys and the prefixes. GermanEntryFault turns NeedsGermanWords into
 * a fault for a German entry that repeats its source. The patterns are function-local statics,
 * built once.
 */
#include "TranslationRules.h"

#include <QRegularExpression>

namespace {
const QRegularExpression& PlaceholderPattern()
{
    // Placeholders and NeedsGermanWords both use this pattern, so the same tokens count as
    // placeholders in both.
    static const QRegularExpression pattern(QStringLiteral("%[1-9]|CODE_HOMEPAGEURL|COLOR_TAG"));
    return pattern;
}

// Keys of ordinary words: nothing in their spelling tells them from German,
// so they are named. Texts starting with one of the prefixes are keys too.
const char* const kWordKeys[] = {
    "Preset Title",
    "SearchTag leer",
    "SearchTag Benutzer",
    "HomepageURL NEUTRAL",
    "Homepage URL",
    "ZavaveRudiz Pelion Start",
    "My Underwater File",
    "HDRBatchWindow Infotext lumvexvideo",
    "HDRBatchWindowBrowser Infotext lumvexvideo",
    "RadarWindow Button",
    "Batch HDR Preset",
    "Batch PostProcessing Preset",
    "Batch Belichtungsreihenbereich",
    "PP Voreinstellung ZAVAVERudiz:",
    "Addon Information",
};
// Each prefix ends in a space, so "Button" alone or "Buttons" is not a key by prefix; only a text
// that goes on after the space is.
const char* const kWordKeyPrefixes[] = {"Blendmode ",
                                        "ProgressBar ",
                                        "Kantenngleich ",
                                        "combinedRAWSelectiveStencil ",
                                        "UW ",
                                        "Button ",
                                        "Batchbutton ",
                                        "Checkbox ",
                                        "HDR Preset ",
                                        "MovieHandling ",
                                        "Progress "};

QStringList Placeholders(const QString& text)
{
    QStringList found;
    // Repeats are dropped: "%1 of %1" yields one "%1", and the translation needs to hold it only
    // once.
    for (const QRegularExpressionMatch& match : PlaceholderPattern().globalMatch(text))
        if (!found.contains(match.captured()))
            found.append(match.captured());
    return found;
}

// The tags of a text as "p", "/p", "h4"..., sorted: translations may move a
// tag but must keep every one.
QStringList Tags(const QString& text)
{
    // For "<P>Text</p><br/>" the list is "/p", "br", "p". Case is folded and attributes are
    // ignored, and "<br/>" counts as "br" because its slash falls into the attribute part.
    static const QRegularExpression pattern(QStringLiteral("<\\s*(/?)\\s*([A-Za-z][A-Za-z0-9]*)[^<>]*>"));
    QStringList tags;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        tags.append(match.captured(1) + match.captured(2).toLower());
    // Sorting makes the comparison ignore order, but repeats still count: two "p" tags in the
    // source need two in the translation.
    tags.sort();
    return tags;
}
} // namespace

QStringList TranslationFaults(const QString& source, const QString& translation)
{
    QStringList faults;
    for (const QString& placeholder : Placeholders(source))
        if (!translation.contains(placeholder))
            faults.append("lost \"" + placeholder + "\"");
    const QStringList sourceTags = Tags(source);
    // Only a source with tags is compared, so tags added to a plain source pass.
    if (!sourceTags.isEmpty() && Tags(translation) != sourceTags)
        faults.append("does not keep the HTML tags of its source");
    // Only the translation is searched, so a translation that copies an address from its source is
    // still reported.
    static const QRegularExpression address(QStringLiteral("\\b(https?|ftp)://|\\bwww\\."),
                                            QRegularExpression::CaseInsensitiveOption);
    if (address.match(translation).hasMatch())
        faults.append("holds a web address");
    return faults;
}

bool LooksLikeKey(const QString& source)
{
    // Matches an upper-case word joined by underscores, such as "VERSION_NAME". "Version_Name"
    // does not match, nor does an upper-case word without an underscore.
    static const QRegularExpression capitals(QStringLiteral("\\b[A-Z][A-Z0-9]*_[A-Z0-9_]+\\b"));
    static const QRegularExpression toolTip(QStringLiteral("^tooltip "), QRegularExpression::CaseInsensitiveOption);
    return capitals.match(source).hasMatch() || toolTip.match(source).hasMatch();
}

bool NeedsGermanWords(const QString& source)
{
    QString words = source;
    // Placeholders are removed first, so a source whose only underscore is in "CODE_HOMEPAGEURL"
    // or "COLOR_TAG" does not count for the underscore test.
    words.remove(PlaceholderPattern());
    // "[Menu]loadImageAct": the shortcut table's key of a command.
    static const QRegularExpression commandKey(QStringLiteral("^\\[[A-Za-z]+\\][A-Za-z]"));
    // "Raw Adjust Window", "Shortcut Window...": a window named in English.
    static const QRegularExpression window(QStringLiteral("\\bWindow\\b"));
    // This tooltip test is case-sensitive and needs no following space, unlike LooksLikeKey's, so
    // "tooltips" counts here.
    if (words.contains(QLatin1Char('_')) || source.startsWith(QLatin1String("tooltip")) ||
        commandKey.match(source).hasMatch() || window.match(source).hasMatch())
        return true;
    for (const char* key : kWordKeys)
        if (source == QLatin1String(key))
            return true;
    for (const char* prefix : kWordKeyPrefixes)
        if (source.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

QString GermanEntryFault(const QString& source, const QString& translation)
{
    // Only a translation equal to its source can fail, so a key that has been given any other text
    // passes.
    if (translation == source && NeedsGermanWords(source))
        return QStringLiteral("repeats its key; write the German words");
    return QString();
}
