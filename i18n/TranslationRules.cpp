#include "TranslationRules.h"

#include <QRegularExpression>

namespace {
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%[1-9]|CODE_HOMEPAGEURL|COLOR_TAG"));
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        if (!found.contains(match.captured()))
            found.append(match.captured());
    return found;
}

// The tags of a text as "p", "/p", "h4"..., sorted: translations may move a
// tag but must keep every one.
QStringList Tags(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("<\\s*(/?)\\s*([A-Za-z][A-Za-z0-9]*)[^<>]*>"));
    QStringList tags;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        tags.append(match.captured(1) + match.captured(2).toLower());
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
    if (!sourceTags.isEmpty() && Tags(translation) != sourceTags)
        faults.append("does not keep the HTML tags of its source");
    static const QRegularExpression address(QStringLiteral("\\b(https?|ftp)://|\\bwww\\."),
                                            QRegularExpression::CaseInsensitiveOption);
    if (address.match(translation).hasMatch())
        faults.append("holds a web address");
    return faults;
}

bool LooksLikeKey(const QString& source)
{
    static const QRegularExpression capitals(QStringLiteral("\\b[A-Z][A-Z0-9]*_[A-Z0-9_]+\\b"));
    static const QRegularExpression toolTip(QStringLiteral("^tooltip "), QRegularExpression::CaseInsensitiveOption);
    return capitals.match(source).hasMatch() || toolTip.match(source).hasMatch();
}
