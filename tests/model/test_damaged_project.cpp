// Damaged projects: a project declaring a giant series, or a chunk file
// claiming gigabytes, is refused before anything is allocated, quickly, and
// the series it was read into stays as it was; a sound large project loads.
#include "model/ModelState.h"
#include "model/series/CExposureSeries.h"
#include "model/series/ChunkedFiles.h"
#include "tests/common/ChildRun.h"
#include "tests/common/DamagedProjects.h"
#include "ModelFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <memory>

namespace damaged_project_test {

namespace {
using namespace DamagedProjects;

class DamagedProjectTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        MP_UI_SetCompressData(1);
        ModelState::SetSaveMode(0);
    }
    void TearDown() override
    {
        ModelState::SetSaveMode(8);
        ModelTest::TearDown();
    }
    // Writes the project and its side files; returns its data folder.
    QString write(const QString& name, const ProjectFiles& p)
    {
        const QString data = path(name + ".lumvexvideodata");
        QDir().mkpath(data);
        QFile ini(path(name + ".lvp"));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(p.ini);
        for (size_t i = 0; i < p.sideFiles.size(); ++i) {
            QFile f(data + "/" + sideFileNames()[i]);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.sideFiles[i]);
        }
        return data;
    }
    // Loads the project into the series as the main window does.
    void load(CExposureSeries& series, const QString& name)
    {
        QSettings settings(path(name + ".lvp"), QSettings::IniFormat);
        series.LoadProject(settings, path(name + ".lumvexvideodata"));
    }
    bool posted(const QString& text, int type)
    {
        for (const ProgressRecord& r : progress.records)
            if (r.text == text && r.type == type)
                return true;
        return false;
    }
};

// What a series holds, to see that a refused load left it alone.
struct SeriesState
{
    int width, height, previewWidth, previewHeight;
    size_t exposures;
    const CExposure* master;
    QByteArray image;

    static SeriesState of(const CExposureSeries& s)
    {
        QByteArray image;
        if (!s.m_vExposures.empty() && s.m_vExposures.front()->m_pImage)
            image = QByteArray(reinterpret_cast<const char*>(s.m_vExposures.front()->m_pImage),
                               qsizetype(s.m_iWidth) * s.m_iHeight * 6);
        return {s.m_iWidth, s.m_iHeight, s.m_iPreviewWidth, s.m_iPreviewHeight, s.m_vExposures.size(), s.m_pMaster, image};
    }
    bool operator==(const SeriesState&) const = default;
};
} // namespace

TEST_F(DamagedProjectTest, TheReproducersAreRefusedQuicklyWithoutAllocatingAndTheOpenSeriesStays)
{
    write("sound", soundProject());
    EXPECT_LT(pack(giantProject()).size(), 400u);
    write("giant", giantProject());
    write("claim", gigabyteClaimProject());
    const QString chunkPath = path("claim.lumvexvideodata/CMap0000.dat");
    EXPECT_EQ(QFileInfo(chunkPath).size(), 19);

    CExposureSeries series;
    load(series, "sound");
    ASSERT_EQ(series.m_vExposures.size(), 1u);
    const SeriesState before = SeriesState::of(series);

    for (const char* name : {"giant", "claim"}) {
        SCOPED_TRACE(name);
        // In a child, so its peak memory is its own and a runaway allocation
        // cannot take the test program down.
        const ChildRun::Result r = ChildRun::run(
            [&] {
                progress.records.clear();
                load(series, name);
                return int64_t(posted("Projekt could not be loaded", 2) && !posted("Projekt geladen", 0) &&
                               SeriesState::of(series) == before);
            },
            20000);
        ASSERT_TRUE(r.finished) << "killed after " << r.milliseconds << " ms";
        EXPECT_EQ(r.value, 1) << "refused with the project message, the series as it was";
        EXPECT_LT(r.milliseconds, 2000) << "no allocation and no expansion of gigabytes";
        EXPECT_LT(r.grownBytes, int64_t(100) << 20);
        std::printf("%s project refused in %lld ms, %lld kB more memory\n", name, (long long)r.milliseconds,
                    (long long)(r.grownBytes >> 10));
    }

    // The chunk alone: its claim is refused before anything is expanded.
    const ChildRun::Result r = ChildRun::run(
        [&] {
            std::vector<uint8_t> buffer(600, 0xA5);
            return int64_t(ReadChunkedFile(buffer.data(), buffer.size(), chunkPath));
        },
        20000);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.value, 0);
    EXPECT_LT(r.milliseconds, 2000);
    std::printf("chunk claim refused in %lld ms, %lld kB more memory\n", (long long)r.milliseconds,
                (long long)(r.grownBytes >> 10));
    EXPECT_LT(r.grownBytes, int64_t(100) << 20);
}

TEST_F(DamagedProjectTest, DeclaredBytesComeFromTheChunkHeaders)
{
    const QString base = path("d.dat");
    const auto put = [](const QString& p, const QByteArray& b) {
        QFile f(p);
        return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
    };
    ASSERT_TRUE(put(base, chunk(QByteArray(400, 'a'))));
    ASSERT_TRUE(put(base + "1", chunk(QByteArray(200, 'b'))));
    ASSERT_TRUE(put(base + "2", chunk(QByteArray(999, 'c')))); // left from an earlier, larger write
    EXPECT_EQ(DeclaredChunkedBytes(600, base), 600u);
    EXPECT_EQ(DeclaredChunkedBytes(500, base), 600u);
    EXPECT_EQ(DeclaredChunkedBytes(700, base), 1599u);
    EXPECT_EQ(DeclaredChunkedBytes(600, path("none.dat")), 0u);
    // A claim the stored bytes cannot hold ends the count.
    ASSERT_TRUE(put(base + "1", gigabyteClaimChunk()));
    EXPECT_EQ(DeclaredChunkedBytes(600, base), 400u);
    // Uncompressed chunks declare their sizes.
    MP_UI_SetCompressData(0);
    const size_t sizes = size_t(QFileInfo(base).size() + 19 + QFileInfo(base + "2").size());
    EXPECT_EQ(DeclaredChunkedBytes(600, base), sizes);
    MP_UI_SetCompressData(1);
}

TEST_F(DamagedProjectTest, AClaimBeyondTheBufferIsRefusedButAShorterSplitReads)
{
    const QString base = path("c.dat");
    QByteArray data = smallImage();
    QFile f(base);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(chunk(data));
    f.close();
    QByteArray back(600, 'x');
    EXPECT_EQ(ReadChunkedFile(back.data(), 600, base), 600u);
    EXPECT_EQ(back, data);
    // A buffer of 599 bytes: the chunk claims more than the whole buffer.
    EXPECT_EQ(ReadChunkedFile(back.data(), 599, base), 0u);
}

// A camera-sized frame: the memory and side-file checks before the load
// count it in bytes, where a unit slip refuses any picture of megapixels.
TEST_F(DamagedProjectTest, ASoundSixMegapixelProjectStillLoads)
{
    constexpr int W = 3000, H = 2000;
    const QByteArray image = smallImage(W, H);
    ProjectFiles p{projectIni(W, H, 1200, 800), {chunk(image), chunk(QByteArray(qsizetype(W) * H * 2, '\x22'))}};
    write("large", p);
    auto series = std::make_unique<CExposureSeries>();
    load(*series, "large");
    ASSERT_EQ(series->m_vExposures.size(), 1u);
    EXPECT_TRUE(posted("Projekt geladen", 0));
    EXPECT_EQ(series->m_iWidth, W);
    EXPECT_EQ(std::memcmp(series->m_vExposures.front()->m_pImage, image.constData(), size_t(image.size())), 0);
}

} // namespace damaged_project_test
