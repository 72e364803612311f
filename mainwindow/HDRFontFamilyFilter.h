#pragma once
// Which installed font families the font menu offers: a family whose name
// holds an accepted word and no rejected word (a rejected word outweighs an
// accepted one, so "Microsoft Sans Serif" is left out).
#include <QString>
#include <QStringList>

#include <vector>

bool IsOfferedFontFamily(const QString& family);
// The offered families of the list, in its order, at most limit of them.
std::vector<QString> OfferedFontFamilies(const QStringList& families, int limit);
