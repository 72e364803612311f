// The word filter of the font menu.
#include "HDRFontFamilyFilter.h"

#include <algorithm>
#include <iterator>

namespace {
// Names of families that suit the interface; a rejected word outweighs an
// accepted one ("Microsoft Sans Serif" is left out).
const char* const kAcceptedFamilyWords[] = {"arial", "calibri", "courier", "lucida", "verdana", "vrinda",
                                            "tahoma", "times",   "bold",    "regular", "sans"};
// Matched as case-insensitive substrings like the single words, so a phrase counts only when its
// whole text, including the space, appears in the name.
const char* const kAcceptedFamilyPhrases[] = {"century gothic", "myriad pro", "trebuchet ms"};
// Substring matching reaches far: cond also matches longer words that contain it, and semi matches
// any name containing it; case is ignored, so Mono behaves like mono.
const char* const kRejectedFamilyWords[] = {
    "book",   "haettenschweiler", "marlett", "mistral", "webdings", "wingdings",   "Mono",   "ms outlook", "curlz",
    "light",  "black",            "semi",    "italic",  "outline",  "serif",       "hand",   "script",     "brush",
    "ultra",  "extra",            "symbol",  "calligraphy", "adobe", "rosewood",   "cond",   "narrow"};

// The auto parameter makes this a function template, so it takes any of the arrays above.
bool ContainsAnyFamilyWord(const QString& name, const auto& words)
{
    return std::any_of(std::begin(words), std::end(words),
                       [&](const char* word) { return name.contains(QLatin1String(word), Qt::CaseInsensitive); });
}
} // namespace

bool IsOfferedFontFamily(const QString& family)
{
    return (ContainsAnyFamilyWord(family, kAcceptedFamilyWords) || ContainsAnyFamilyWord(family, kAcceptedFamilyPhrases)) &&
           !ContainsAnyFamilyWord(family, kRejectedFamilyWords);
}

// Stops as soon as limit families are kept, so a limit of 0 or less returns an empty vector;
// duplicates in the list are kept.
std::vector<QString> OfferedFontFamilies(const QStringList& families, int limit)
{
    std::vector<QString> offered;
    for (const QString& family : families) {
        if (int(offered.size()) >= limit)
            break;
        if (IsOfferedFontFamily(family))
            offered.push_back(family);
    }
    return offered;
}

