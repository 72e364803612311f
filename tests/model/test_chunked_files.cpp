/*
 * Checks how a buffer is written to and read from a set of chunk files named base, base1, base2
 * and so on. With compression on, each file holds a 4-byte big-endian length followed by a zlib
 * stream, as qCompress writes; with compression off it holds the raw bytes. In the fixture's setup
 * the parallel mode splits the buffer into eight equal chunks, and the sequential mode writes one
 * chunk up to the chunk limit. Reading joins the chunks from chunk 0 until a file is missing or
 * the buffer is full. The failure tests use a file-size limit or a full tmpfs, and require the
 * earlier files byte for byte with no leftover file.
 */
#include "ModelFixture.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/SmallFileSystem.h"

#include "model/ModelState.h"
#include "model/series/CThreadList.h"
#include "model/series/ChunkedFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>

#include <sys/resource.h>

#include <csignal>
#include <random>
#include <string>

// Fails the build if the per-chunk maximum ever differs from 0x6FFFFFFF.
static_assert(kMaxChunkBytes == 0x6FFFFFFF, "one chunk holds at most 0x70000000 - 1 bytes");

namespace {
QByteArray randomBytes(size_t count, unsigned seed)
{
    // A fixed seed makes every run write the same bytes; each byte is in 0..6.
    std::mt19937 rng(seed);
    QByteArray b(qsizetype(count), Qt::Uninitialized);
    for (char& c : b)
        c = char(rng() % 7); // compressible, as images are
    return b;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // Gives an empty array when the file cannot be opened, so comparisons fail cleanly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Needs at least four bytes; reads them as the big-endian length header in front of a qCompress
// stream.
uint32_t bigEndian32(const QByteArray& b)
{
    const auto* p = reinterpret_cast<const uint8_t*>(b.constData());
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// The chunk files of a base path that exist, in order, from chunk 0 on.
QStringList chunkFiles(const QString& base)
{
    QStringList out;
    // Chunk 0 is the base path itself, and chunk i is the base with the decimal i appended, such
    // as "set.dat3"; the scan stops at the first index with no file.
    for (int i = 0; QFile::exists(i == 0 ? base : base + QString::number(i)); ++i)
        out << (i == 0 ? base : base + QString::number(i));
    return out;
}

// The chunk set of the base path reads back as the data, whole.
void expectReadsBack(const QByteArray& data, const QString& base)
{
    // Filled with 'x' so any byte the reader did not write shows up in the comparison.
    QByteArray back(data.size(), 'x');
    EXPECT_EQ(ReadChunkedFile(back.data(), size_t(back.size()), base), size_t(data.size()));
    EXPECT_EQ(back, data);
}

// Every file of a folder but the fillers of a full device, with its bytes.
QMap<QString, QByteArray> folderFiles(const QString& folder)
{
    QMap<QString, QByteArray> out;
    // Hidden files are listed too, so a leftover temporary dotfile would show; fillers from
    // SmallFileSystem are left out.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (!name.startsWith("filler"))
            out.insert(name, fileBytes(folder + "/" + name));
    return out;
}

// The three ways a chunk file is written: one chunk alone, and a whole
// buffer as chunk files one after another or in parallel.
enum class ChunkWrite { single, sequential, parallel };
const char* nameOf(ChunkWrite w)
{
    return w == ChunkWrite::single ? "single chunk" : w == ChunkWrite::sequential ? "sequential" : "parallel";
}

int writeChunks(ChunkWrite w, const QByteArray& data, const QString& base)
{
    // The single mode writes the whole buffer with one WriteChunk call and does not depend on the
    // parallel setting.
    if (w == ChunkWrite::single)
        return WriteChunk(data.constData(), 0, size_t(data.size()), base);
    // The mode is a global setting and has to be set before each whole-buffer write.
    ModelState::SetParallelChunkWrites(w == ChunkWrite::parallel);
    return WriteChunkedFile(data.constData(), size_t(data.size()), base);
}

class ChunkedFilesTest : public ModelTest
{
protected:
    void SetUp() override
    {
        // Compression is on at level 1, and parallel writes are on, unless a test changes them.
        ModelTest::SetUp();
        MP_UI_SetCompressData(1);
        MP_UI_SetCompressionLevel(1);
        ModelState::SetParallelChunkWrites(true);
    }
    void TearDown() override
    {
        // Restores the defaults, removes any chunk limit and turns compression back on, so that
        // one test's settings do not reach the next.
        ModelState::SetParallelChunkWrites(true);
        SetChunkLimit(0);
        MP_UI_SetCompressData(1);
        ModelTest::TearDown();
    }
    // Restarts the engine with another thread count.
    void useThreads(int threads)
    {
        ::testing::internal::CaptureStdout();
        // Releasing and initialising again is how the engine takes a new thread count; its output
        // is captured to keep the log quiet.
        MP_UI_Release();
        MP_UI_Init("", threads, 1920, 1080);
        ::testing::internal::GetCapturedStdout();
        // Compression is set again after the restart.
        MP_UI_SetCompressData(1);
    }
};
} // namespace

TEST_F(ChunkedFilesTest, ParallelModeWritesOneCompressedChunkPerThread)
{
    // 6,000,000 bytes over eight chunks gives 750,000 bytes per chunk, the length each header must
    // hold.
    const QByteArray data = randomBytes(6000000, 1);
    const QString base = path("CMap0000.dat");
    ASSERT_EQ(WriteChunkedFile(data.constData(), size_t(data.size()), base), 0);
    const QStringList files = chunkFiles(base);
    ASSERT_EQ(files.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(files[i], i == 0 ? base : base + QString::number(i));
        const QByteArray stored = fileBytes(files[i]);
        ASSERT_GT(stored.size(), 6);
        EXPECT_EQ(bigEndian32(stored), 750000u) << files[i].toStdString();
        // The low four bits of the first zlib byte are 8 for deflate.
        EXPECT_EQ(uint8_t(stored[4]) & 0x0F, 8) << "a zlib stream (deflate) follows the length";
        EXPECT_EQ(qUncompress(stored), data.mid(i * 750000, 750000)) << files[i].toStdString();
    }
}

TEST_F(ChunkedFilesTest, SequentialModeWritesTheBasePathAlone)
{
    ModelState::SetParallelChunkWrites(false);
    const QByteArray data = randomBytes(6000000, 2);
    const QString base = path("MWMap0000.dat");
    ASSERT_EQ(WriteChunkedFile(data.constData(), size_t(data.size()), base), 0);
    // In sequential mode, data below the limit produces only the base file.
    EXPECT_EQ(chunkFiles(base), QStringList{base});
    const QByteArray stored = fileBytes(base);
    EXPECT_EQ(bigEndian32(stored), 6000000u);
    EXPECT_EQ(qUncompress(stored), data);
}

TEST_F(ChunkedFilesTest, NothingToWrite)
{
    const char byte = 0;
    for (bool parallel : {false, true}) {
        ModelState::SetParallelChunkWrites(parallel);
        const QString base = path(parallel ? "parallel.dat" : "sequential.dat");
        // No file is written in either mode, but the sequential mode reports the empty buffer as a
        // failure (1) while the parallel mode returns 0.
        EXPECT_EQ(WriteChunkedFile(&byte, 0, base), parallel ? 0 : 1);
        EXPECT_FALSE(QFile::exists(base));
    }
}

TEST_F(ChunkedFilesTest, WithoutCompressionTheFilesHoldTheRawBytes)
{
    MP_UI_SetCompressData(0);
    const QByteArray data = randomBytes(8000, 3);
    for (bool parallel : {false, true}) {
        ModelState::SetParallelChunkWrites(parallel);
        const QString base = path(parallel ? "parallel.dat" : "sequential.dat");
        ASSERT_EQ(WriteChunkedFile(data.constData(), size_t(data.size()), base), 0);
        QByteArray joined;
        for (const QString& f : chunkFiles(base))
            joined += fileBytes(f);
        // Raw chunks joined in order must give the data back exactly.
        EXPECT_EQ(chunkFiles(base).size(), parallel ? 8 : 1);
        EXPECT_EQ(joined, data);
        expectReadsBack(data, base);
    }
}

TEST_F(ChunkedFilesTest, AnySplitReadsBackWithAnyThreadCount)
{
    // 1,000,003 is not a multiple of eight, so the chunks are not all the same size.
    const QByteArray data = randomBytes(1000003, 4);
    const QString base = path("set.dat");
    ASSERT_EQ(WriteChunkedFile(data.constData(), size_t(data.size()), base), 0);
    ASSERT_EQ(chunkFiles(base).size(), 8);
    // A set written once must read back under 1, 3 and 8 threads and in both modes.
    for (int threads : {1, 3, 8}) {
        useThreads(threads);
        for (bool parallel : {false, true}) {
            ModelState::SetParallelChunkWrites(parallel);
            SCOPED_TRACE(std::to_string(threads) + " threads, parallel " + std::to_string(parallel));
            expectReadsBack(data, base);
        }
    }
}

TEST_F(ChunkedFilesTest, ChunksSplitAtTheLimit)
{
    const QByteArray data = randomBytes(2500, 5);
    const struct
    {
        bool parallel;
        std::vector<int> sizes;
    } cases[] = {{false, {1000, 1000, 500}}, {true, {313, 313, 313, 313, 313, 313, 313, 309}}};
    // Sequential: 1000, 1000, then the remaining 500. Parallel: 2500 / 8 rounded up is 313, and
    // the last chunk gets 2500 - 7 * 313 = 309.
    SetChunkLimit(1000);
    for (const auto& c : cases) {
        ModelState::SetParallelChunkWrites(c.parallel);
        const QString base = path(c.parallel ? "p.dat" : "s.dat");
        ASSERT_EQ(WriteChunkedFile(data.constData(), size_t(data.size()), base), 0);
        std::vector<int> sizes;
        for (const QString& f : chunkFiles(base))
            sizes.push_back(int(bigEndian32(fileBytes(f))));
        EXPECT_EQ(sizes, c.sizes) << "parallel " << c.parallel;
    }
    // Below the per-thread share the limit decides in the parallel mode too.
    SetChunkLimit(200);
    const QString base = path("small.dat");
    ASSERT_EQ(WriteChunkedFile(data.constData(), size_t(data.size()), base), 0);
    // 2500 / 200 = 12.5, so 13 chunks, the last holding 100 bytes.
    EXPECT_EQ(chunkFiles(base).size(), 13);
    expectReadsBack(data, base);
}

TEST_F(ChunkedFilesTest, ReaderStopsAtWhatIsMissingAndNeverWritesPastTheBuffer)
{
    const QByteArray data = randomBytes(8000, 6);
    const QString base = path("r.dat");
    ASSERT_EQ(WriteChunkedFile(data.constData(), size_t(data.size()), base), 0);

    // Asking for less than the files hold: the bytes beyond stay as they were.
    QByteArray small(2501, 'g');
    // 8000 bytes in eight chunks of 1000, so 2500 bytes end halfway into chunk 2.
    EXPECT_EQ(ReadChunkedFile(small.data(), 2500, base), 2500u); // ends inside chunk 2
    EXPECT_EQ(small.left(2500), data.left(2500));
    EXPECT_EQ(small[2500], 'g');

    // A missing chunk ends the read where the set breaks off.
    ASSERT_TRUE(QFile::remove(base + "3"));
    QByteArray back(data.size(), 'x');
    // Only chunks 0 to 2 remain in front of the gap, so 3000 bytes are read and the rest stays
    // 'x'.
    EXPECT_EQ(ReadChunkedFile(back.data(), size_t(back.size()), base), 3000u);
    EXPECT_EQ(back.left(3000), data.left(3000));
    EXPECT_EQ(back.mid(3000), QByteArray(5000, 'x'));
    // With no chunk at all the read returns 0.
    EXPECT_EQ(ReadChunkedFile(back.data(), size_t(back.size()), path("none.dat")), 0u);
}

TEST_F(ChunkedFilesTest, AFailedWriteKeepsTheEarlierFile)
{
    ModelState::SetParallelChunkWrites(false);
    MP_UI_SetCompressData(0);
    const QString base = path("keep.dat");
    const QByteArray earlier = randomBytes(100, 7);
    ASSERT_EQ(WriteChunkedFile(earlier.constData(), size_t(earlier.size()), base), 0);

    // The file-size limit makes the write fail after the file was opened.
    const QByteArray larger = randomBytes(64 * 1024, 8);
    // SIGXFSZ is ignored so that passing the file-size limit gives a write error instead of ending
    // the process.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit lowered = saved;
    // A soft limit of 4096 bytes is far below the 64 KiB of uncompressed data.
    lowered.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    const int result = WriteChunkedFile(larger.constData(), size_t(larger.size()), base);
    // The limit and the signal handler are restored before any check, so a failing EXPECT cannot
    // leave them lowered.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_EQ(result, 1);
    EXPECT_EQ(fileBytes(base), earlier);
    // The directory must hold only the earlier file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.dat"}) << "no temporary file is left";
}

TEST_F(ChunkedFilesTest, BufferJobsWriteAndReadTheirBytes)
{
    // i * 37 wraps modulo 65536 in the uint16_t cast; back starts at zero.
    std::vector<uint16_t> map(40 * 30), back(40 * 30, 0);
    for (size_t i = 0; i < map.size(); ++i)
        map[i] = uint16_t(i * 37);
    CThreadList save(1);
    // The job reads its buffer, pixel size, dimensions and path from these fields when
    // StartAndWait runs it.
    CAlignmentThread* job = save.AddJob(CAlignmentThread::eSAVE_BUFFER);
    job->m_pBuffer = map.data();
    job->m_iBytesPerPixel = 2;
    job->m_iWidth = 40;
    job->m_iHeight = 30;
    job->m_sPath = path("buffer.dat");
    save.StartAndWait();
    EXPECT_EQ(job->m_iResult, 0);

    CThreadList load(1);
    // Both load jobs target the same buffer; the second names a file that does not exist.
    for (const char* name : {"buffer.dat", "missing.dat"}) {
        CAlignmentThread* l = load.AddJob(CAlignmentThread::eLOAD_BUFFER);
        l->m_pBuffer = back.data();
        l->m_iBytesPerPixel = 2;
        l->m_iWidth = 40;
        l->m_iHeight = 30;
        l->m_sPath = path(name);
    }
    load.StartAndWait();
    EXPECT_EQ(load.at(0)->m_iResult, 0);
    // A load that finds no file reports a non-zero result.
    EXPECT_NE(load.at(1)->m_iResult, 0) << "a buffer the files did not fill";
    EXPECT_EQ(back, map);
}

TEST_F(ChunkedFilesTest, OnAFullDeviceEveryWriteFailsAndKeepsTheEarlierFiles)
{
    SmallFileSystem disk;
    // Mounting tmpfs needs root; without it the test is skipped, not failed.
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    // Under the save file's 16 kB buffer and above it, raw and compressed:
    // the small ones reached the disk only at the commit, whose failed flush
    // went unreported.
    for (size_t bytes : {size_t(656), size_t(20000)})
        for (int compress : {0, 1})
            for (ChunkWrite w : {ChunkWrite::single, ChunkWrite::sequential, ChunkWrite::parallel}) {
                SCOPED_TRACE(std::to_string(bytes) + " bytes, compression " + std::to_string(compress) + ", " +
                             nameOf(w));
                MP_UI_SetCompressData(compress);
                const QString base = disk.Path() + "/CMap0000.dat";
                const QByteArray earlier = randomBytes(bytes, 10), later = randomBytes(bytes, 11);
                // A successful earlier write, then a snapshot of the folder before the device is
                // filled.
                ASSERT_EQ(writeChunks(w, earlier, base), 0);
                const QMap<QString, QByteArray> before = folderFiles(disk.Path());
                ASSERT_TRUE(disk.FillUp());

                // A failed write must return 1 and leave every earlier file as it was.
                EXPECT_EQ(writeChunks(w, later, base), 1);
                EXPECT_EQ(folderFiles(disk.Path()), before) << "no new file, the earlier ones byte for byte";
                expectReadsBack(earlier, base);

                // With room again the same write goes through.
                disk.Empty();
                EXPECT_EQ(writeChunks(w, later, base), 0);
                expectReadsBack(later, base);
                // Removes the chunks so the next combination starts from an empty folder.
                for (const QString& f : chunkFiles(base))
                    QFile::remove(f);
            }
}

TEST_F(ChunkedFilesTest, RoomForSomeChunksOnlyKeepsEveryEarlierChunk)
{
    SmallFileSystem disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    MP_UI_SetCompressData(0);
    // 20,000 raw bytes at a limit of 2500 give eight chunks, which is the count checked below.
    SetChunkLimit(2500); // eight chunks of a page each, in either mode
    for (ChunkWrite w : {ChunkWrite::sequential, ChunkWrite::parallel}) {
        SCOPED_TRACE(nameOf(w));
        const QString base = disk.Path() + "/MWMap0000.dat";
        const QByteArray earlier = randomBytes(20000, 12), later = randomBytes(20000, 13);
        ASSERT_EQ(writeChunks(w, earlier, base), 0);
        ASSERT_EQ(chunkFiles(base).size(), 8);
        const QMap<QString, QByteArray> before = folderFiles(disk.Path());
        // Room for three or four of the new chunks beside the earlier ones.
        ASSERT_TRUE(disk.Fill(3 * 4096));

        // The write runs out of room after some chunks, yet no earlier chunk may have been
        // replaced.
        EXPECT_EQ(writeChunks(w, later, base), 1);
        EXPECT_EQ(folderFiles(disk.Path()), before) << "no chunk replaced, no new file";
        expectReadsBack(earlier, base);
        disk.Empty();
        // Removes the earlier chunks, so the next mode starts from an empty folder.
        for (const QString& f : chunkFiles(base))
            QFile::remove(f);
    }
}
