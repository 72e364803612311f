// The shipped factory presets: the files in data/settings/ are the table's
// output, every one loads completely and is shown under "Alle", the program
// starts with them, and a chosen one changes a photograph.
#include "PresetsPreviewFixture.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/series/CExposureSeries.h"
#include "presets/FactoryPresets.h"
#include "engine/catalogue/MP_KernelStandIns.h"

#include "tests/app/ProgramRunner.h"
#include "tests/common/CoutCapture.h"
#include "tests/engine/OperatorCatalogue.h"
#include "tests/common/BuildPaths.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QImage>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <cstring>

namespace {
QStringList ShippedNames()
{
    return QDir(QString(build_paths::sourceRoot) + "/data/settings").entryList({"lumvexvideopp_v2_*.ini"}, QDir::Files, QDir::Name);
}

// A program folder holding copies of the shipped factory presets.
class ShippedPresetsTest : public PresetsDockTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the copies are made, since the copies are written to
        // paths returned by its FactoryPath.
        PresetsDockTest::SetUp();
        // ASSERT_TRUE inside the loop ends SetUp at the first copy that fails, and gtest then
        // skips the test body instead of running it with only part of the presets.
        for (const QString& name : ShippedNames())
            ASSERT_TRUE(QFile::copy(QString(build_paths::sourceRoot) + "/data/settings/" + name, FactoryPath(name)));
    }
};
} // namespace

// Writes the table to a temporary folder and requires the result to match data/settings byte for
// byte under the same set of names. Editing the table without regenerating the shipped files, or
// the reverse, fails here. Each entry must also have a non-zero time stamp that no other entry
// shares, and a file name without _vu_ or _va_ in it. The browser test below uses the _vu_ pattern
// for the user presets it saves.
TEST(FactoryPresetTable, TheShippedFilesAreTheTablesOutput)
{
    EnsureQtApp();
    QTemporaryDir folder;
    QString error;
    ASSERT_TRUE(WriteFactoryPresets(folder.path(), &error)) << error.toStdString();
    QStringList tableNames;
    // Duplicates collapse in the set, so comparing its size with the number of names finds any two
    // entries sharing a stamp. For example, stamps 5, 5 and 7 give a set of size 2 against 3
    // names.
    QSet<qint64> stamps;
    for (const SFactoryPreset& preset : FactoryPresetTable()) {
        tableNames << preset.fileName;
        EXPECT_NE(preset.timeStamp, 0) << preset.fileName;
        stamps << preset.timeStamp;
        EXPECT_FALSE(QString(preset.fileName).contains("_vu_")) << preset.fileName;
        EXPECT_FALSE(QString(preset.fileName).contains("_va_")) << preset.fileName;
    }
    EXPECT_EQ(stamps.size(), tableNames.size()) << "time stamps are distinct";
    // ShippedNames comes back sorted by name, so the table's names are sorted before the lists are
    // compared. The order of the table itself does not matter to this check.
    tableNames.sort();
    EXPECT_EQ(ShippedNames(), tableNames);
    for (const QString& name : tableNames) {
        QFile written(folder.path() + "/" + name);
        QFile shipped(QString(build_paths::sourceRoot) + "/data/settings/" + name);
        // Both files must open, and a failure stops the test with the file's name. A closed file
        // would read as an empty array, and two empty arrays would compare equal.
        ASSERT_TRUE(written.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(written.readAll(), shipped.readAll()) << name.toStdString();
    }
}

// A one-operator preset with an unknown kernel name must be refused, with an error that names the
// kernel so the bad entry can be found. Two catalogue kernels must then build without any error.
TEST(FactoryPresetTable, AnUnknownKernelIsRefusedAndEveryCatalogueKernelBuilds)
{
    EnsureQtApp();
    const char* unknown = "MP_calcPixelNoSuchKernel";
    const SFactoryPreset refused{"x.ini", 1, "X", "natural", "X", {{unknown, {}}}};
    CPostProcessing stack;
    QString error;
    EXPECT_FALSE(BuildFactoryPreset(refused, stack, &error));
    EXPECT_TRUE(error.contains(unknown)) << error.toStdString();
    // The last kernels that ran stand-ins now run real ones and build.
    for (const char* kernel : {"MP_calcPixelTMitercontrast", "MP_calcPixelColorHarmonic"}) {
        const SFactoryPreset preset{"x.ini", 1, "X", "natural", "X", {{kernel, {}}}};
        CPostProcessing built;
        EXPECT_TRUE(BuildFactoryPreset(preset, built, &error)) << kernel << ": " << error.toStdString();
    }
}

// Making the dock loads every copied preset. The captured stdout must not report a missing effect
// or an added eGEO parameter, either of which would show that a file lacked something the loader
// expects. Each file must then get exactly one box, and each box must be complete, visible, not
// editable and carry a search tag.
TEST_F(ShippedPresetsTest, EveryPresetLoadsCompletelyAndIsShownUnderAll)
{
    CoutCapture out;
    auto dock = MakeDock();
    // Read after MakeDock returns, so the text holds everything printed while the presets were
    // loaded.
    const QString log = QString::fromStdString(out.Text());
    EXPECT_FALSE(log.contains(" - Missing Effect: ")) << log.toStdString();
    EXPECT_FALSE(log.contains(" - added missing eGEO Param")) << log.toStdString();
    // One box per shipped file, so a file that failed to load or one loaded twice changes the
    // count.
    ASSERT_EQ(dock->m_PresetGroupBoxes.size(), size_t(ShippedNames().size()));
    ASSERT_GE(dock->m_PresetGroupBoxes.size(), 3u);
    for (const HDRPresetGroupBox* box : dock->m_PresetGroupBoxes) {
        EXPECT_FALSE(box->m_bMissingEffect) << box->title().toStdString();
        EXPECT_TRUE(box->m_bVisible) << box->title().toStdString();
        EXPECT_FALSE(box->m_bEditable);
        EXPECT_FALSE(box->m_pPostProcessing->searchTag().isEmpty());
    }
    // Natural, surreal and landscape looks; nothing of the user's yet.
    EXPECT_FALSE(dock->m_FilterButtons[1]->isEnabled());
    // Only buttons 2 to 4 are required here; the fresh-home test below checks buttons 2 to 7.
    for (int button : {2, 3, 4})
        EXPECT_TRUE(dock->m_FilterButtons[button]->isEnabled()) << button;
}

// Saves a generated photograph and loads it as a one-file exposure series in a real main window.
// It then clicks the first preset box and checks that the window applies that box's post
// processing. The result buffer must also differ from the untouched preview.
TEST_F(ShippedPresetsTest, AChosenPresetChangesThePhotograph)
{
    const QImage picture = PresetsPhotoImage(240, 160);
    const QString file = m_program.path() + "/photo.png";
    ASSERT_TRUE(picture.save(file));
    // Set before the window is created, so that the window and the series start with no kernel
    // runner and with the CPU calc mode.
    SetExposureKernelRunner(nullptr);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);

    HDRMainWindow window(0, QString(), "Linux Test");
    auto* series = new CExposureSeries;
    VecSExp files{SExp{file, nullptr, -1.0f}};
    series->LoadImageFiles(files);
    ASSERT_NE(series->m_pPreviewImage, nullptr);
    // The series is handed to the window as a raw pointer and is not deleted by the test.
    window.m_pExposureSeries = series;

    HDRPresetsDockWidget* dock = window.m_pPresetsDockWidget;
    HDRPresetGroupBox* box = dock->presetGroupBox(0);
    // A left click on the box's picture label applies the preset, as a user does it. The pointer
    // comparison requires the window to hold the box's own CPostProcessing object, not another
    // one.
    QTest::mouseClick(box->m_pImageLabel, Qt::LeftButton);
    EXPECT_EQ(window.m_pPostProcessing, box->m_pPostProcessing);
    // The result of the current source (the preview-size set in preview mode).
    int width = 0, height = 0;
    // resultSize is static, so it reports the last result of whichever processing ran. In preview
    // mode that result must have the series' preview size.
    CPostProcessing::resultSize(&width, &height);
    ASSERT_EQ(width, series->m_iPreviewWidth);
    ASSERT_EQ(height, series->m_iPreviewHeight);
    // Compares width times height times six bytes, so a 120 by 80 preview would compare 57,600
    // bytes. The buffers are unequal as soon as any byte of the result differs from the
    // unprocessed preview.
    EXPECT_NE(std::memcmp(CPostProcessing::resultBuffer(), series->m_pPreviewImage,
                          size_t(width) * size_t(height) * 6),
              0);
    // The applied box also shows its look as its picture, once the dock's
    // thumbnail timer has run again.
    QTRY_VERIFY_WITH_TIMEOUT(!box->m_pImageLabel->pixmap().isNull(), 10000);
}

// Starts the built program with no arguments and waits up to 90 s for its "Startup-Time:" line.
// The startup log must then show that the first preset of a category was activated and that no
// effect was missing, and the process must still be running.
TEST(ShippedProgram, StartsOnAFreshHomeWithTheFactoryPresets)
{
    EnsureQtApp();
    ProgramRunner runner;
    QProcess& program = runner.Start({});
    QByteArray output;
    // On a timeout, the output collected so far is printed, so the failure shows how far start-up
    // got.
    ASSERT_TRUE(ProgramRunner::WaitForOutput(program, output, "Startup-Time:", 90000)) << output.data();
    const QString log = runner.ReadUserFile("startup.log");
    EXPECT_TRUE(log.contains(" ms - ActivateFirstPresetInCategory")) << log.toStdString();
    EXPECT_FALSE(log.contains(" - Missing Effect: ")) << log.toStdString();
    // Checked last, so a program that quit right after printing its start-up time still fails.
    EXPECT_EQ(program.state(), QProcess::Running);
}

namespace {
// The six category keys that the shipped set must cover. The set test below requires at least two
// presets under each key.
const char* const kCategoryKeys[] = {"natural", "surreal", "landscape", "architecture", "portrait", "artistic"};

// The slot kinds of a catalogue entry in slot order, read from the catalogue itself.
std::vector<int> CatalogueSlotKinds(const CatalogueOperator& op)
{
    // This order is the slot order of an operator's parameters: all sliders first, then all
    // positions, and so on to geometry. Each element of op is scanned once per tag, so an operator
    // with two sliders and one combo yields {eSLIDER, eSLIDER, eCOMBO}.
    const std::pair<const char*, int> order[] = {{"slider", eSLIDER}, {"position", ePOS}, {"line", eLINE},
                                                 {"spline", eSPLINE}, {"color", eCOLOR}, {"combo", eCOMBO},
                                                 {"geometry", eGEO}};
    std::vector<int> kinds;
    for (const auto& [tag, kind] : order) {
        for (const CatalogueElement& element : op.elements) {
            if (element.tag == tag)
                kinds.push_back(kind);
        }
    }
    return kinds;
}

// The example picture of the program as the current series.
class ExampleImagePresetsTest : public ShippedPresetsTest
{
protected:
    // Copies the factory presets first, then clears the kernel runner and picks the CPU calc mode
    // for every test of this fixture.
    void SetUp() override
    {
        ShippedPresetsTest::SetUp();
        SetExposureKernelRunner(nullptr);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    }
    // Loads the program's example image as a new one-file series, which the caller owns. A missing
    // preview image is only a non-fatal failure here, so the series is still returned and callers
    // check it again.
    CExposureSeries* LoadExample()
    {
        auto* series = new CExposureSeries;
        VecSExp files{SExp{QString(build_paths::sourceRoot) + "/data/images/zavaverudizstartup.png", nullptr, -1.0f}};
        series->LoadImageFiles(files);
        EXPECT_NE(series->m_pPreviewImage, nullptr);
        return series;
    }
};

// Copies the static preview result into a vector of width times height times three values, so that
// later processing cannot change it. A null buffer gives an empty vector, and a 384 by 282 result
// would give 324,864 values.
std::vector<uint16_t> PreviewResult()
{
    int width = 0, height = 0;
    CPostProcessing::previewResultSize(&width, &height);
    const uint16_t* pixels = CPostProcessing::previewResultBuffer();
    return pixels ? std::vector<uint16_t>(pixels, pixels + size_t(width) * size_t(height) * 3) : std::vector<uint16_t>();
}
} // namespace

// Loads each shipped file with stdout captured and requires no missing-effect or added-eGEO
// message, a non-zero time stamp and a search tag with a ", " in it. Each operator must use a real
// catalogue kernel, with parameter kinds in catalogue slot order. Its second-to-last parameter
// must hold 0 and 100. Saving the loaded preset must reproduce the file's bytes. Across all files,
// no preset may be in the "user" category and every key must be covered at least twice.
TEST(FactoryPresetSet, CoversEveryCategoryWithCatalogueEntriesOfRealKernels)
{
    EnsureQtApp();
    const auto catalogue = readCatalogue();
    const QStringList names = ShippedNames();
    // With six keys needing at least two presets each, 12 is also the lowest count the category
    // check can pass with.
    EXPECT_GE(names.size(), 12);
    EXPECT_LE(names.size(), 18);
    std::map<QString, int> perCategory;
    for (const QString& name : names) {
        // SCOPED_TRACE adds the file name to every failure reported during this iteration.
        SCOPED_TRACE(name.toStdString());
        const QString path = QString(build_paths::sourceRoot) + "/data/settings/" + name;
        CPostProcessing preset;
        preset.setFilePath(path);
        ::testing::internal::CaptureStdout();
        EXPECT_TRUE(preset.loadPreset());
        const std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(log.find(" - Missing Effect: "), std::string::npos) << log;
        EXPECT_EQ(log.find(" - added missing eGEO Param"), std::string::npos) << log;
        // operator[] inserts a zero count for a category seen for the first time, so no setup of
        // the map is needed.
        ++perCategory[preset.category()];
        EXPECT_NE(preset.timeStamp(), 0);
        EXPECT_TRUE(preset.searchTag().contains(", ")) << preset.searchTag().toStdString();
        for (const SPPOperator& entry : preset.operators()) {
            EXPECT_FALSE(MP_IsKernelStandIn(entry.Kernel.toLatin1().constData())) << entry.Kernel.toStdString();
            const auto found = catalogue.find(entry.Kernel.toStdString());
            ASSERT_NE(found, catalogue.end()) << entry.Kernel.toStdString();
            std::vector<int> kinds;
            for (const SPPParameter& slot : entry.Params)
                kinds.push_back(slot.eType);
            EXPECT_EQ(kinds, CatalogueSlotKinds(found->second)) << entry.Kernel.toStdString();
            // In catalogue slot order the combo comes just before geometry, so with one geometry
            // slot it sits at size() - 2. Its first two values must be 0 and 100, the latter
            // within 0.001.
            const SPPParameter& combo = entry.Params[entry.Params.size() - 2];
            EXPECT_EQ(combo.pfValues[0], 0.0f);
            EXPECT_NEAR(combo.pfValues[1], 100.0f, 0.001f);
        }
        // Written by our writer: a load and a save give the same bytes.
        QTemporaryDir folder;
        // Saved to a new file in a temporary folder. If loading dropped, added or changed
        // anything, the bytes differ from the shipped file.
        ASSERT_TRUE(preset.savePresetTo(folder.path() + "/again.ini", false));
        QFile again(folder.path() + "/again.ini"), shipped(path);
        ASSERT_TRUE(again.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly));
        EXPECT_EQ(again.readAll(), shipped.readAll());
    }
    // count does not insert, unlike operator[], so asking for "user" leaves the map as it is.
    EXPECT_EQ(perCategory.count("user"), 0u);
    // operator[] inserts zero for a key no preset used, so a category that is entirely absent
    // fails with a count of 0.
    for (const char* key : kCategoryKeys)
        EXPECT_GE(perCategory[key], 2) << key;
}

// Hashes each of the six starter files with SHA-1 and compares the hex digest. Any byte change in
// one of them fails, even if the file still loads and renders.
TEST(FactoryPresetSet, TheStarterPresetsAreUnchanged)
{
    // Projects match copies of factory presets by file name.
    const std::pair<const char*, const char*> starters[] = {
        {"lumvexvideopp_v2_010_natural_balanced.ini", "c65acd057eacc8617fc92c1ebf07c9d838350a61"},
        {"lumvexvideopp_v2_020_natural_soft.ini", "b45cb28dbd92641cfc33c67bad7b24d622a9b43a"},
        {"lumvexvideopp_v2_030_landscape_clear.ini", "a7cc220a6f36392a78f67e180f85941a201528df"},
        {"lumvexvideopp_v2_040_landscape_deep.ini", "06ee96d3eb166042d46db4aa36528d925c9782d4"},
        {"lumvexvideopp_v2_050_surreal_glow.ini", "9b7328cde51438628bec3aa1e226175cf0525aa9"},
        {"lumvexvideopp_v2_060_surreal_intense.ini", "16346994b24287363df2251f314e1b0f14078afc"},
    };
    for (const auto& [name, sha1] : starters) {
        QFile file(QString(build_paths::sourceRoot) + "/data/settings/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex(), QByteArray(sha1)) << name;
    }
}

// With only the factory presets and no user presets, filter button 1 stays disabled. Buttons 2
// through 7 must all be enabled, which is six buttons, as many as kCategoryKeys has entries.
TEST_F(ShippedPresetsTest, UnderAFreshHomeEveryFactoryCategoryIsOffered)
{
    auto dock = MakeDock();
    EXPECT_FALSE(dock->m_FilterButtons[1]->isEnabled());
    for (int button = 2; button < 8; ++button)
        EXPECT_TRUE(dock->m_FilterButtons[button]->isEnabled()) << button;
}

// Loads the example image, prepares the preview result at 384 by 282 and keeps the unprocessed
// result. Then each copied preset is processed in turn. Each result must differ from the plain
// one, have a mean between 3% and 97% of full scale, and differ from every earlier preset's
// result.
TEST_F(ExampleImagePresetsTest, EveryPresetChangesTheExampleAndNoTwoAlike)
{
    std::unique_ptr<CExposureSeries> series(LoadExample());
    ASSERT_NE(series->m_pPreviewImage, nullptr);
    CPostProcessing::prepareResultBuffer(series->m_pPreviewImage, series->m_iPreviewWidth, series->m_iPreviewHeight,
                                         384, 282, true);
    const std::vector<uint16_t> plain = PreviewResult();
    std::vector<std::pair<QString, std::vector<uint16_t>>> results;
    for (const QString& name : ShippedNames()) {
        CPostProcessing preset;
        preset.setFilePath(FactoryPath(name));
        ASSERT_TRUE(preset.loadPreset());
        preset.setExposureSeries(series.get());
        // The result buffer is prepared again from the series' preview image before each preset,
        // so every preset is processed from the same input.
        CPostProcessing::prepareResultBuffer(series->m_pPreviewImage, series->m_iPreviewWidth,
                                             series->m_iPreviewHeight, 384, 282, true);
        // The full image size of the series is passed, while the result is read from the preview
        // buffer.
        preset.Process(series->m_iWidth, series->m_iHeight, true);
        std::vector<uint16_t> result = PreviewResult();
        ASSERT_EQ(result.size(), plain.size()) << name.toStdString();
        EXPECT_NE(result, plain) << name.toStdString() << " changes nothing";
        double sum = 0.0;
        for (uint16_t v : result)
            sum += v;
        // The mean of all channel values is scaled to 0 to 1 by 65535, so values averaging 32768
        // give about 0.5. A mean under 0.03 or over 0.97 means the look turned the picture almost
        // black or almost white.
        const double mean = sum / double(result.size()) / 65535.0;
        EXPECT_GT(mean, 0.03) << name.toStdString();
        EXPECT_LT(mean, 0.97) << name.toStdString();
        // Each result is compared with every earlier one, so n presets make n(n-1)/2 comparisons.
        // A failure names both presets.
        for (const auto& [other, picture] : results)
            EXPECT_NE(picture, result) << name.toStdString() << " looks like " << other.toStdString();
        results.emplace_back(name, std::move(result));
    }
}

// Shows the main window with the example series and asks the dock to recalculate its previews. The
// selected box must get its picture at once while another box has none yet. Events are then
// processed for up to 60 s until every box reports its preview calculated, and all pictures must
// differ from one another. A click on another box finally applies and selects it.
TEST_F(ExampleImagePresetsTest, AfterTheTimerEveryBoxShowsItsOwnPicture)
{
    HDRMainWindow window(0, QString(), "Linux Test");
    window.m_pExposureSeries = LoadExample();
    HDRPresetsDockWidget* dock = window.m_pPresetsDockWidget;
    window.show();
    dock->show();
    ASSERT_TRUE(dock->isVisible());
    dock->recalculatePreviews(true);
    // The selected box first, at once.
    const int selected = SelectedIndex(*dock);
    ASSERT_GE(selected, 0);
    EXPECT_FALSE(dock->presetGroupBox(selected)->m_pImageLabel->pixmap().isNull());
    // Box 0, or box 1 when box 0 is the selected one, must still have no picture, because only the
    // selected box is rendered at once.
    EXPECT_TRUE(dock->presetGroupBox(selected == 0 ? 1 : 0)->m_pImageLabel->pixmap().isNull());
    EXPECT_EQ(window.m_pPostProcessing, dock->presetGroupBox(selected)->m_pPostProcessing);

    QElapsedTimer clock;
    clock.start();
    // Polls m_bPreviewCalculated of every box and processes events for up to 20 ms per round, so
    // the dock's timer can compute the remaining thumbnails.
    auto allFresh = [&] {
        return std::all_of(dock->m_PresetGroupBoxes.begin(), dock->m_PresetGroupBoxes.end(),
                           [](const HDRPresetGroupBox* box) { return box->m_bPreviewCalculated; });
    };
    while (!allFresh() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Fatal if the 60-second limit ran out first.
    ASSERT_TRUE(allFresh());
    std::vector<QImage> pictures;
    for (const HDRPresetGroupBox* box : dock->m_PresetGroupBoxes) {
        const QImage picture = box->m_pImageLabel->pixmap().toImage();
        EXPECT_FALSE(picture.isNull()) << box->title().toStdString();
        for (const QImage& other : pictures)
            EXPECT_NE(picture, other) << box->title().toStdString();
        pictures.push_back(picture);
    }
    // Box 3, or box 4 when box 3 is selected, so the click always changes the selection.
    HDRPresetGroupBox* other = dock->presetGroupBox(selected == 3 ? 4 : 3);
    QTest::mouseClick(other->m_pImageLabel, Qt::LeftButton);
    EXPECT_EQ(window.m_pPostProcessing, other->m_pPostProcessing);
    EXPECT_TRUE(other->isSelected());
}
