/*
 * Reads the camera names from the RAW decoder library resolved at run time and reduces any such
 * list to its producers; Producers needs only a list, not a loaded library.
 */
#include "RawCameraList.h"

#include <QLibrary>
#include <QSet>

namespace RawCameraList {
QStringList Load()
{
    // Asks for major version 20 of the library file, so only that version's file is looked for.
    QLibrary library("raw", 20);
    using ListFunction = const char** (*)();
    using CountFunction = int (*)();
    const auto list = reinterpret_cast<ListFunction>(library.resolve("libraw_cameraList"));
    const auto count = reinterpret_cast<CountFunction>(library.resolve("libraw_cameraCount"));
    QStringList cameras;
    // A missing library resolves neither symbol, and either symbol missing gives an empty list.
    if (!list || !count)
        return cameras;
    const char** names = list();
    // A null list gives no entries; the loop also ends early at a null name before the count is
    // reached.
    const int n = names ? count() : 0;
    for (int i = 0; i < n && names[i]; ++i)
        cameras.append(QString::fromLatin1(names[i]));
    // The library stays loaded: it is the one FreeImage uses anyway.
    return cameras;
}

QStringList Producers(const QStringList& cameras)
{
    QStringList producers;
    QSet<QString> seen;
    for (const QString& camera : cameras) {
        // The text before the first blank: "Canon EOS 5D" gives "Canon"; a leading blank gives an
        // empty producer, which is skipped.
        const QString producer = camera.section(' ', 0, 0);
        if (producer.isEmpty() || seen.contains(producer))
            continue;
        seen.insert(producer);
        producers.append(producer);
    }
    return producers;
}
} // namespace RawCameraList
