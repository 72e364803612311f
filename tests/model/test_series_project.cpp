/*
 * Checks how CExposureSeries saves a project to a QSettings INI file plus side files in a data
 * folder, loads it back, and judges it with ProjectReadable. The image of exposure 0000 goes to
 * CMap0000.dat and chunk files such as CMap0000.dat1, and its ghost map goes to MWMap0000.dat. The
 * fixture turns on compression level 1, save mode 8, parallel chunk writes and preview scaling
 * 0.5, and creates the data folder. makeExposure builds the same exposure on every call, so its
 * picture and map serve as references. saveOne writes a one-exposure project, posted searches the
 * recorded progress, and the damage tests alter copies of a saved project.
 */
#include "ModelFixture.h"
#include "tests/common/QtPrinters.h"

#include "model/ModelState.h"
#include "engine/pixels/MP_ImageCodec.h"
#include "model/series/CExposureSeries.h"
#include "model/series/ChunkedFiles.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <random>

namespace series_project_test {

namespace {
// The preview is half the full size in each direction, matching the scaling factor 0.5 set in
// SetUp.
constexpr int W = 40, H = 24, PW = 20, PH = 12;

class SeriesProjectTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        MP_UI_SetCompressData(1);
        MP_UI_SetCompressionLevel(1);
        ModelState::SetSaveMode(8);
        ModelState::SetParallelChunkWrites(true);
        MP_UI_SetPreviewScalingFactor(0.5f);
        data = path("project.lumvexvideodata");
        QDir().mkpath(data);
    }
    // Compression and save mode are put back because tests change them.
    void TearDown() override
    {
        MP_UI_SetCompressData(1);
        ModelState::SetSaveMode(8);
        ModelTest::TearDown();
    }

    // An exposure of W x H with a smooth picture plus noise and a random ghost map.
    static CExposure* makeExposure(bool synthetic = false)
    {
        auto* e = new CExposure;
        e->m_iWidth = W;
        e->m_iHeight = H;
        e->m_iPreviewWidth = PW;
        e->m_iPreviewHeight = PH;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void.
        EXPECT_TRUE(e->AllocateBuffers());
        e->InitMaps();
        // A fixed seed makes every call produce the same picture and ghost map, so a fresh
        // exposure is the reference for a loaded one.
        std::mt19937 rng(17);
        for (int i = 0; i < W * H; ++i)
            for (int c = 0; c < 3; ++c)
                e->m_pImage[size_t(i) * 3 + size_t(c)] =
                    uint16_t(9000 * (c + 1) + 400 * (i % W) + 300 * (i / W) + int(rng() % 200));
        for (int i = 0; i < W * H; ++i)
            e->m_pGhostWeightMap[i] = int16_t(rng() % 65535 - 32767);
        e->m_sFileName = "IMG_0042.tif";
        e->m_sFilePath = "/photos/trip/IMG_0042.tif";
        e->m_bActive = true;
        e->m_bMaster = true;
        e->m_bDark = true;
        e->m_bFlat = false;
        e->m_bSynthetic = synthetic;
        e->m_fGlobalWeight = 0.625f;
        e->m_fExposureValue = 0.375f;
        e->m_fAvgLuminance = 0.4375f;
        return e;
    }
    // Sets the series fields and the master directly rather than through AppendExposure.
    static void fill(CExposureSeries& s, CExposure* e)
    {
        s.m_iWidth = W;
        s.m_iHeight = H;
        s.m_iPreviewWidth = PW;
        s.m_iPreviewHeight = PH;
        s.m_vExposures.push_back(e);
        s.m_pMaster = e;
    }
    std::unique_ptr<QSettings> settings(const QString& name = "project.lvp")
    {
        // Each call opens a new QSettings on the same file under the test path.
        return std::make_unique<QSettings>(path(name), QSettings::IniFormat);
    }
    // Saves a series of one exposure; returns the image as it is in memory after the save.
    std::vector<uint16_t> saveOne(bool synthetic = false)
    {
        CExposureSeries s;
        CExposure* e = makeExposure(synthetic);
        fill(s, e);
        auto ini = settings();
        s.SaveProject(*ini, data);
        // sync writes the keys so a later QSettings on the file sees them.
        ini->sync();
        // This is the image after SaveProject ran, so a test can compare it with the image before
        // the save.
        return std::vector<uint16_t>(e->m_pImage, e->m_pImage + W * H * 3);
    }
    bool posted(const QString& text, int type, float fraction = -2.0f)
    {
        // Reads under the recorder's mutex. A fraction below -1.5 lets any fraction match, while
        // -1.0 stays a real value to compare, since the load posts it.
        QMutexLocker lock(&progress.mutex);
        for (const auto& r : progress.records)
            if (r.text == text && r.type == type && (fraction < -1.5f || std::fabs(r.fraction - fraction) < 1e-6f))
                return true;
        return false;
    }

    // The side-file folder created in SetUp.
    QString data;
};

std::vector<int16_t> ghostMapOf(const CExposure* e)
{
    return std::vector<int16_t>(e->m_pGhostWeightMap, e->m_pGhostWeightMap + W * H);
}
} // namespace

TEST_F(SeriesProjectTest, AnEmptySeriesWritesItsSizeAndRemovesTheSideFiles)
{
    // Side files left from a save; an empty series must remove them.
    for (const char* name : {"CMap0000.dat", "MWMap0000.dat"}) {
        QFile f(data + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    CExposureSeries s;
    auto ini = settings();
    s.SaveProject(*ini, data);
    ini->sync();
    EXPECT_EQ(ini->value("ExposureSeries/Size").toInt(), 0);
    EXPECT_FALSE(ini->childGroups().contains("Exposure0000"));
    // The folder must end with no files at all.
    EXPECT_TRUE(QDir(data).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(posted("Speichere Projektdatei.", 0));
    EXPECT_FALSE(progress.texts().join('|').contains("komprimiert")) << "no job ran";
    EXPECT_TRUE(posted("Projekt gespeichert", 0));
}

TEST_F(SeriesProjectTest, OneExposureWritesItsKeysAndSideFiles)
{
    saveOne();
    QSettings ini(path("project.lvp"), QSettings::IniFormat);
    const struct
    {
        const char* key;
        QVariant value;
    } keys[] = {{"ExposureSeries/Size", 1},
                {"ExposureSeries/Width", W},
                {"ExposureSeries/Height", H},
                {"ExposureSeries/WidthPrev", PW},
                {"ExposureSeries/HeightPrev", PH},
                {"ExposureSeries/ScalingFactor", 0.5},
                {"Exposure0000/FileName", "IMG_0042.tif"},
                {"Exposure0000/FilePath", "/photos/trip/IMG_0042.tif"},
                {"Exposure0000/Active", true},
                {"Exposure0000/Master", true},
                {"Exposure0000/Dark", true},
                {"Exposure0000/Flat", false},
                {"Exposure0000/Synthetic", false},
                {"Exposure0000/GlobalWeight", 0.625},
                {"Exposure0000/ExposureValue", 0.375},
                {"Exposure0000/AvgLuminance", 0.4375},
                {"Exposure0000/ImageCodec", 1}};
    for (const auto& k : keys)
        EXPECT_EQ(ini.value(k.key).toString(), k.value.toString()) << k.key;
    // Exactly the 17 keys listed, none more.
    EXPECT_EQ(ini.allKeys().size(), 17);
    EXPECT_TRUE(QFile::exists(data + "/CMap0000.dat"));
    EXPECT_TRUE(QFile::exists(data + "/MWMap0000.dat"));
    EXPECT_TRUE(posted("Belichtungsreihenbild wird komprimiert ... 1/1", 0, 0.75f));
    EXPECT_TRUE(posted("Bitte Geduld", 1));
    EXPECT_TRUE(posted("Projekt gespeichert", 0));
}

TEST_F(SeriesProjectTest, ASyntheticExposureWritesOnlyItsMap)
{
    saveOne(true);
    // A synthetic exposure stores no image, only its ghost map.
    EXPECT_FALSE(QFile::exists(data + "/CMap0000.dat"));
    EXPECT_TRUE(QFile::exists(data + "/MWMap0000.dat"));
    EXPECT_TRUE(posted("Projekt gespeichert", 0));
}

TEST_F(SeriesProjectTest, AProjectRoundTrips)
{
    // Runs once with compression on and once with it off; each pass saves and loads the same
    // exposure.
    for (bool compress : {true, false}) {
        SCOPED_TRACE(compress ? "compressed" : "raw");
        MP_UI_SetCompressData(compress ? 1 : 0);
        // Made before saveOne from the same seed, so plain is the image that saveOne starts from.
        std::unique_ptr<CExposure> original(makeExposure());
        const std::vector<uint16_t> plain(original->m_pImage, original->m_pImage + W * H * 3);
        const std::vector<uint16_t> afterSave = saveOne();
        // The save mode's DCT would round: the master is stored exactly.
        EXPECT_EQ(afterSave, plain);

        // Changed so that the 0.5 checked after the load must come from the file.
        MP_UI_SetPreviewScalingFactor(1.0f);
        // Cleared so posted sees only the load's records.
        progress.records.clear();
        CExposureSeries s;
        auto ini = settings();
        s.LoadProject(*ini, data);
        ASSERT_EQ(s.m_vExposures.size(), 1u);
        const CExposure* e = s.m_vExposures.front();
        EXPECT_EQ(e->m_sFileName, "IMG_0042.tif");
        EXPECT_EQ(e->m_sFilePath, "/photos/trip/IMG_0042.tif");
        EXPECT_TRUE(e->m_bActive);
        EXPECT_TRUE(e->m_bMaster);
        EXPECT_TRUE(e->m_bDark);
        EXPECT_FALSE(e->m_bFlat);
        EXPECT_FALSE(e->m_bSynthetic);
        EXPECT_EQ(e->m_fGlobalWeight, 0.625f);
        EXPECT_EQ(e->m_fExposureValue, 0.375f);
        EXPECT_EQ(e->m_fAvgLuminance, 0.4375f);
        EXPECT_EQ(s.m_pMaster, e);
        EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), 0.5f);
        EXPECT_EQ(std::vector<uint16_t>(e->m_pImage, e->m_pImage + W * H * 3), afterSave);
        std::unique_ptr<CExposure> reference(makeExposure());
        // A fresh makeExposure has the same map as the one that was saved.
        EXPECT_EQ(ghostMapOf(e), ghostMapOf(reference.get()));
        EXPECT_EQ(e->m_iPreviewWidth, PW);
        EXPECT_TRUE(posted("Lade Projektdatei.", 0, -1.0f));
        EXPECT_TRUE(posted("Belichtungsreihenbild wird dekomprimiert ... 1/1", 0, 0.8f));
        EXPECT_TRUE(posted("Erzeuge Previewbilder", 0, 0.8f));
        EXPECT_TRUE(posted("Erzeuge synthetische Bilder", 0, 0.92f));
        EXPECT_TRUE(posted("Projekt geladen", 0, 1.0f));
    }
}

TEST_F(SeriesProjectTest, OnlyTheFirstExposureGroupIsRestoredAndMissingKeysTakeTheirDefaults)
{
    saveOne();
    {
        auto ini = settings();
        // Size claims 3 groups while only Exposure0000 is complete and Exposure0001 holds just a
        // file name.
        ini->setValue("ExposureSeries/Size", 3);
        ini->remove("Exposure0000/Dark");
        ini->remove("Exposure0000/Flat");
        ini->remove("ExposureSeries/ScalingFactor");
        ini->setValue("Exposure0001/FileName", "second.tif");
    }
    CExposureSeries s;
    auto ini = settings();
    s.LoadProject(*ini, data);
    ASSERT_EQ(s.m_vExposures.size(), 1u);
    EXPECT_EQ(s.m_vExposures.front()->m_sFileName, "IMG_0042.tif");
    EXPECT_FALSE(s.m_vExposures.front()->m_bDark);
    EXPECT_FALSE(s.m_vExposures.front()->m_bFlat);
    // With its key removed the scaling factor becomes 0.0.
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), 0.0f);
    // The fraction scales with the claimed size: 0.8 x 1/3 ≈ 0.267 for the first of three.
    EXPECT_TRUE(posted("Belichtungsreihenbild wird dekomprimiert ... 1/3", 0, 0.8f / 3.0f));
    EXPECT_TRUE(posted("Projekt geladen", 0, 1.0f));
}

TEST_F(SeriesProjectTest, AFolderThatCannotBeWrittenIsReported)
{
    // A file at the folder's path makes the side files unwritable.
    const QString blocker = path("blocker");
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)); // a file where the folder should be
    }
    CExposureSeries s;
    fill(s, makeExposure());
    auto ini = settings();
    s.SaveProject(*ini, blocker);
    // The write error is posted and the success text is not.
    EXPECT_TRUE(posted("Dateifehler: Eine Datei konnte nicht geschrieben werden", 2));
    EXPECT_FALSE(posted("Projekt gespeichert", 0));
}

TEST_F(SeriesProjectTest, DamagedProjectsNeverCrashALoad)
{
    saveOne();
    const auto file = [](const QString& folder, const QString& name) { return folder + "/" + name; };
    // resize and setKey return damage actions bound to one file name or one key.
    const auto resize = [&](const QString& name, qint64 size) {
        return [=](const QString& folder, QSettings&) { QFile(file(folder, name)).resize(size); };
    };
    const auto setKey = [](const char* key, QVariant value) {
        return [=](const QString&, QSettings& ini) { ini.setValue(key, value); };
    };
    const struct
    {
        const char* name;
        std::function<void(const QString&, QSettings&)> damage;
        bool loads;
    } cases[] = {
        {"intact", [](const QString&, QSettings&) {}, true},
        {"truncated image chunk", resize("CMap0000.dat", 9), false},
        {"emptied image chunk", resize("CMap0000.dat2", 0), false},
        {"emptied map", resize("MWMap0000.dat", 0), false},
        {"bit-flipped image chunk",
         [&](const QString& folder, QSettings&) {
             QFile f(file(folder, "CMap0000.dat1"));
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             QByteArray b = f.readAll();
             // XOR with 0x10 flips one bit of the middle byte; the file keeps its length.
             b[b.size() / 2] = char(b[b.size() / 2] ^ 0x10);
             f.seek(0);
             f.write(b);
         },
         false},
        {"missing image chunk", [&](const QString& folder, QSettings&) { QFile::remove(file(folder, "CMap0000.dat5")); },
         false},
        {"missing map", [&](const QString& folder, QSettings&) { QFile::remove(file(folder, "MWMap0000.dat")); }, false},
        {"negative size", setKey("ExposureSeries/Size", -1), false},
        {"negative width", setKey("ExposureSeries/Width", -5), false},
        {"zero height", setKey("ExposureSeries/Height", 0), false},
        {"width beyond the engine", setKey("ExposureSeries/Width", 40000), false},
        {"too many pixels", setKey("ExposureSeries/Height", 30000), false},
        {"no preview width", setKey("ExposureSeries/WidthPrev", 0), false},
        {"width that is no number", setKey("ExposureSeries/Width", "forty"), false},
        {"smaller width than the files hold", setKey("ExposureSeries/Width", 20), true},
        {"scaling factor that is no number", setKey("ExposureSeries/ScalingFactor", "nan"), true},
        {"exposure value beyond any range", setKey("Exposure0000/ExposureValue", "inf"), true},
    };
    // Each case works on its own copy of the folder and INI, so damage never carries over to the
    // next case.
    int copy = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = path(QString("copy%1").arg(++copy));
        QDir().mkpath(folder);
        for (const QString& name : QDir(data).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(file(data, name), file(folder, name)));
        const QString iniCopy = QString("copy%1.lvp").arg(copy);
        ASSERT_TRUE(QFile::copy(path("project.lvp"), path(iniCopy)));
        {
            auto ini = settings(iniCopy);
            // Damage runs in this scope so its INI changes are written before the load.
            c.damage(folder, *ini);
        }
        progress.records.clear();
        CExposureSeries s;
        auto ini = settings(iniCopy);
        s.LoadProject(*ini, folder);
        // A failed load leaves no exposure and no master; a successful one must hold finite values
        // even when the keys held nan or inf.
        EXPECT_EQ(s.m_vExposures.size(), c.loads ? 1u : 0u);
        EXPECT_EQ(posted("Projekt geladen", 0), c.loads);
        EXPECT_EQ(posted("Projekt could not be loaded", 2), !c.loads);
        if (!c.loads)
            EXPECT_EQ(s.m_pMaster, nullptr);
        else
            EXPECT_TRUE(std::isfinite(s.m_vExposures.front()->m_fExposureValue) &&
                        std::isfinite(MP_UI_GetPreviewScalingFactor()));
    }
}

// The series already holds an 8 x 8 exposure: the load must append its own exposure and fill that
// one.
TEST_F(SeriesProjectTest, ALoadFillsTheExposureItMadeEvenInASeriesThatWasNotFresh)
{
    const std::vector<uint16_t> afterSave = saveOne();
    CExposureSeries s;
    auto* earlier = new CExposure;
    earlier->m_iWidth = earlier->m_iHeight = 8;
    earlier->m_iPreviewWidth = earlier->m_iPreviewHeight = 4;
    ASSERT_TRUE(earlier->AllocateBuffers());
    // 8 x 8 pixels x 6 bytes covers the whole image, so every value becomes 0x1111.
    std::memset(earlier->m_pImage, 0x11, 8 * 8 * 6);
    s.m_vExposures.push_back(earlier);
    auto ini = settings();
    s.LoadProject(*ini, data);
    ASSERT_EQ(s.m_vExposures.size(), 2u);
    const CExposure* loaded = s.m_vExposures.back();
    EXPECT_EQ(std::vector<uint16_t>(loaded->m_pImage, loaded->m_pImage + W * H * 3), afterSave);
    // The earlier exposure keeps its content.
    EXPECT_EQ(earlier->m_pImage[0], 0x1111);
}

TEST_F(SeriesProjectTest, AnEarlierProjectStoredWithTheSaveModeStillLoads)
{
    // Written before the image got its own codec key: the save mode's steps.
    std::unique_ptr<CExposure> original(makeExposure());
    saveOne();
    std::vector<uint16_t> coded(original->m_pImage, original->m_pImage + W * H * 3);
    // The expected image is the master encoded with save mode 8 and decoded again, so it carries
    // that codec's rounding; the encoded form is written as the image file.
    ASSERT_TRUE(MP_EncodeRGB48(coded.data(), W, H, 8, -1));
    ASSERT_EQ(WriteChunkedFile(coded.data(), coded.size() * 2, data + "/CMap0000.dat"), 0);
    ASSERT_TRUE(MP_DecodeRGB48(coded.data(), W, H, 8, -1));
    {
        auto ini = settings();
        // Without the codec key the load must fall back to decoding with the save mode.
        ini->remove("Exposure0000/ImageCodec");
    }
    CExposureSeries s;
    auto ini = settings();
    s.LoadProject(*ini, data);
    ASSERT_EQ(s.m_vExposures.size(), 1u);
    const CExposure* e = s.m_vExposures.front();
    EXPECT_EQ(std::vector<uint16_t>(e->m_pImage, e->m_pImage + W * H * 3), coded);
}

TEST_F(SeriesProjectTest, AProjectIsCheckedWithoutTouchingASeries)
{
    saveOne();
    // ProjectReadable is static and needs only the INI and the folder.
    EXPECT_TRUE(CExposureSeries::ProjectReadable(*settings(), data));
    const QByteArray sound = [this] {
        QFile f(data + "/CMap0000.dat");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const auto writeImage = [this](const QByteArray& bytes) {
        QFile f(data + "/CMap0000.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    // Cut short: its header still claims the whole image.
    writeImage(sound.left(sound.size() / 2));
    EXPECT_FALSE(CExposureSeries::ProjectReadable(*settings(), data));
    writeImage(sound);
    // With the image restored, a missing map must also fail the check.
    QFile::remove(data + "/MWMap0000.dat");
    EXPECT_FALSE(CExposureSeries::ProjectReadable(*settings(), data));
    // Saved again so every file is back before testing a size of 0.
    saveOne();
    // The temporary QSettings is destroyed at the end of the statement, which writes the key.
    settings()->setValue("ExposureSeries/Size", 0);
    EXPECT_FALSE(CExposureSeries::ProjectReadable(*settings(), data)) << "a project without a picture";
}

} // namespace series_project_test
