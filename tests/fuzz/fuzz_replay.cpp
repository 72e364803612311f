// Replays every fuzz target's seed corpus and the reproducers kept under
// regressions/<target>/, so a fault once found stays fixed; built with any
// compiler. Also writes the seeds for a libFuzzer run.
//   fuzz_replay <regressions folder>
//   fuzz_replay --write-seeds <target> <folder>
//   fuzz_replay --soak <target> <runs>
//     (runs mutated seeds and fails when the memory held at the end is more
//     than 50 MB above that after the first 1000 inputs)
//   fuzz_replay --write-reproducers <regressions folder>
//     (the damaged files, projects and chunks of the loading tests, as
//     reproducers of image_load, project and chunk)
#include "FuzzSoak.h"
#include "FuzzTargets.h"

#include "tests/common/DamagedImages.h"
#include "tests/common/DamagedProjects.h"
#include "tests/common/ExifFixtures.h"
#include "tests/common/RareFormatImages.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
FuzzBytes readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return FuzzBytes(b.begin(), b.end());
}

bool writeFile(const QString& path, const FuzzBytes& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) >= 0;
}

int writeSeeds(const char* name, const char* folder)
{
    const FuzzTarget* t = findFuzzTarget(name);
    if (!t) {
        std::fprintf(stderr, "no fuzz target %s\n", name);
        return 2;
    }
    QDir().mkpath(QFile::decodeName(folder));
    int n = 0;
    for (const FuzzBytes& seed : t->seeds())
        if (!writeFile(QFile::decodeName(folder) + QString("/seed-%1").arg(n++), seed))
            return 1;
    std::printf("%d seeds of %s written to %s\n", n, name, folder);
    return 0;
}

int writeReproducers(const char* regressions)
{
    using namespace DamagedProjects;
    const QString root = QFile::decodeName(regressions);
    for (const char* target : {"image_load", "project", "chunk"})
        QDir().mkpath(root + "/" + target);
    bool ok = true;
    for (const DamagedImages::Damaged& d : DamagedImages::damagedFiles())
        ok = ok && writeFile(root + "/image_load/" + QString::fromStdString(d.name), d.bytes);
    for (const auto& [name, bytes] : damagedExifJpegs())
        ok = ok && writeFile(root + "/image_load/" + QString::fromStdString(name), bytes);
    ok = ok && writeFile(root + "/image_load/tiff-exif-count-overflowing-32-bits.tif", tiffWithExif(true));
    for (const RareFormatImages::RareFormat& f : RareFormatImages::rareFormats())
        ok = ok && writeFile(root + "/image_load/hostile-" + QString::fromStdString(f.name), f.hostile);
    for (const auto& [name, bytes] : RareFormatImages::damagedPicts())
        ok = ok && writeFile(root + "/image_load/" + QString::fromStdString(name), bytes);
    ok = ok && writeFile(root + "/project/32767x16383-series.bin", pack(giantProject()));
    ok = ok && writeFile(root + "/project/gigabyte-chunk-claim.bin", pack(gigabyteClaimProject()));
    // The chunk target reads its expected size (minus one) from the first two bytes.
    FuzzBytes claim = {(600 - 1) & 0xFF, (600 - 1) >> 8};
    const QByteArray chunkFile = gigabyteClaimChunk();
    claim.insert(claim.end(), chunkFile.begin(), chunkFile.end());
    ok = ok && writeFile(root + "/chunk/gigabyte-claim-19-bytes.bin", claim);
    return ok ? 0 : 1;
}
int soak(const char* name, const char* runs)
{
    const FuzzTarget* t = findFuzzTarget(name);
    const int count = std::atoi(runs);
    constexpr int first = 1000;
    constexpr int64_t allowed = int64_t(50) << 20;
    if (!t || count <= first) {
        std::fprintf(stderr, "no fuzz target %s, or not more than %d runs\n", name, first);
        return 2;
    }
    const FuzzSoakResult r = soakFuzzTarget(*t, count, first);
    const int64_t grown = r.heldAtEnd - r.heldAfterFirst;
    std::printf("%s: %d inputs, %lld MB held after %d, %lld MB at the end (%+lld kB)\n", name, count,
                (long long)(r.heldAfterFirst >> 20), first, (long long)(r.heldAtEnd >> 20),
                (long long)(grown >> 10));
    return grown <= allowed ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    fuzzInit();
    if (argc == 4 && std::strcmp(argv[1], "--write-seeds") == 0)
        return writeSeeds(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "--soak") == 0)
        return soak(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "--write-reproducers") == 0)
        return writeReproducers(argv[2]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_replay <regressions folder> | --write-seeds <target> <folder>\n");
        return 2;
    }
    const QDir regressions(QFile::decodeName(argv[1]));
    for (const FuzzTarget& t : fuzzTargets()) {
        int seeds = 0, reproducers = 0;
        for (const FuzzBytes& seed : t.seeds()) {
            t.run(seed.data(), seed.size());
            ++seeds;
        }
        const QDir kept(regressions.filePath(t.name));
        for (const QString& name : kept.entryList(QDir::Files, QDir::Name)) {
            std::printf("%s: %s\n", t.name, qPrintable(name));
            std::fflush(stdout);
            const FuzzBytes bytes = readFile(kept.filePath(name));
            t.run(bytes.data(), bytes.size());
            ++reproducers;
        }
        std::printf("%s: %d seeds and %d reproducers replayed\n", t.name, seeds, reproducers);
    }
    return 0;
}
