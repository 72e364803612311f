// The preset reader with a write-read-write round trip: whatever a preset file
// holds, the file written after reading it reads back to the same file.
#include "FuzzTargets.h"

#include "model/postprocessing/CPostProcessing.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads `from` and writes what was read to `to`; false when nothing was read.
bool readAndWrite(const QString& from, const QString& to)
{
    CPostProcessing pp;
    pp.setFilePath(from);
    if (!pp.loadPreset())
        return false;
    return pp.savePresetTo(to, true);
}
} // namespace

void fuzzPreset(const uint8_t* data, size_t size)
{
    const QString folder = QFile::decodeName(fuzzFolder());
    const QString input = folder + "/preset.ini", first = folder + "/first.ini", second = folder + "/second.ini";
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    if (!readAndWrite(input, first))
        return;
    if (!readAndWrite(first, second) || readAll(first) != readAll(second)) {
        std::fprintf(stderr, "preset round trip changed the file:\n%s\n---\n%s\n", readAll(first).constData(),
                     readAll(second).constData());
        std::abort();
    }
}

std::vector<FuzzBytes> presetSeeds()
{
    const char* const texts[] = {
        "[General]\nCategory=landscape\nDisplayName=Seed\nSearchTag=tag\nTimeStamp=1700000000\n",
        "[General]\nDisplayName=Two\n\n[Operator_0]\nName=Sharpen\nActive=1\nValue_0=0.5\n",
        "[general]\ndisplayname=lower case keys\n",
        "not an ini file at all",
        "",
    };
    std::vector<FuzzBytes> seeds;
    for (const char* t : texts)
        seeds.emplace_back(t, t + std::strlen(t));
    return seeds;
}
