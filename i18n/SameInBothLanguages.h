#pragma once
// The texts whose German entry may read exactly as its English one: names,
// formats, units and words both languages share. Any other German entry that
// equals its English entry is a text nobody translated into German.
//
// The list is a text file beside the translations, one text a line, quoted,
// followed by the reason it may stay the same:
//   "Zoom"  the word is German as well
// A backslash in the quotes escapes a quote, a backslash or an "n" (a line
// break). Empty lines and lines starting with "#" are comments.
#include <QHash>
#include <QString>
#include <QStringList>

struct SSameInBothLanguages
{
    QHash<QString, QString> reasons; // text -> why it may stay the same
    QStringList faults;              // lines that cannot be read, with their number
};

// The list at the path; an absent file allows nothing and is no fault.
SSameInBothLanguages ReadSameInBothLanguages(const QString& path);
