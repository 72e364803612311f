// Chunk files alone: the first two bytes of the input give the byte count the
// reader expects (plus one), the rest is the chunk file, read back through
// ReadChunkedFile with compression on.
#include "FuzzTargets.h"

#include "engine/core/MP_State.h"
#include "model/series/ChunkedFiles.h"
#include "tests/common/DamagedProjects.h"

#include <QFile>

#include <cstdlib>

void fuzzChunk(const uint8_t* data, size_t size)
{
    if (size < 2)
        return;
    const size_t expected = size_t(data[0] | (data[1] << 8)) + 1;
    const QString path = QFile::decodeName(fuzzFolder()) + "/chunk.dat";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(reinterpret_cast<const char*>(data + 2), qint64(size - 2));
    file.close();
    MP_UI_SetCompressData(1);
    // One guard byte past the buffer: the reader must never touch it.
    std::vector<uint8_t> buffer(expected + 1, 0xA5);
    if (ReadChunkedFile(buffer.data(), expected, path) > expected || buffer[expected] != 0xA5)
        std::abort();
}

std::vector<FuzzBytes> chunkSeeds()
{
    using namespace DamagedProjects;
    const auto seed = [](size_t expected, const QByteArray& file) {
        FuzzBytes b = {uint8_t((expected - 1) & 0xFF), uint8_t((expected - 1) >> 8)};
        b.insert(b.end(), file.begin(), file.end());
        return b;
    };
    return {seed(600, chunk(smallImage())), seed(200, chunk(QByteArray(200, '\x11'))),
            seed(1000, chunk(smallImage(10, 20))), seed(50, chunk(QByteArray(80, 'x')))};
}
