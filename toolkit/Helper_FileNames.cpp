/*
 * Builds numbered variants of a path by putting " n" before the suffix. NextFreeFileName splits
 * the path with the Text helpers and, when asked, checks the disk for the first free number.
 */
#include "Helper_FileNames.h"

#include "Helper_Files.h"
#include "Helper_Text.h"

namespace Helper {
QString AppendChar(const QString& text, char c)
{
    return text + QChar::fromLatin1(c);
}

QString NumberedFileName(const QString& folder, const QString& baseName, const QString& suffix, int n)
{
    return folder + "/" + baseName + " " + QString::number(n) + "." + suffix;
}

QString NextFreeFileName(const QString& path, bool searchFree)
{
    const QString folder = DirectoryOfPath(path);
    const QString fileName = FileNameOfPath(path);
    const QString base = RemoveSuffix(fileName);
    const QString suffix = SuffixOfPath(fileName);
    if (path.isEmpty() || folder.isEmpty() || base.isEmpty() || suffix.isEmpty())
        return QString();
    if (!searchFree)
        return NumberedFileName(folder, base, suffix, 2);
    // Numbering starts at 2: "/v/clip.mp4" tries "/v/clip 2.mp4", then "/v/clip 3.mp4", and the
    // loop ends only at a name that does not exist.
    for (int n = 2;; ++n) {
        const QString candidate = NumberedFileName(folder, base, suffix, n);
        if (!FileExists(candidate))
            return candidate;
    }
}
} // namespace Helper
