// The shipped factory presets: the files in data/settings/ are the table's
// output, every one loads completely and is shown under "Alle", the program
// starts with them, and a chosen one changes a photograph.
#include "PresetsDockFixture.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/series/CExposureSeries.h"
#include "presets/FactoryPresets.h"

#include "tests/app/ProgramRunner.h"
#include "tests/common/CoutCapture.h"

#include <QImage>
#include <QSet>
#include <QTest>

#include <cmath>
#include <cstring>

namespace {
QStringList ShippedNames()
{
    return QDir(QString(ZR_SOURCE_ROOT) + "/data/settings").entryList({"lumvexvideopp_v2_*.ini"}, QDir::Files, QDir::Name);
}

// A program folder holding copies of the shipped factory presets.
class ShippedPresetsTest : public PresetsDockTest
{
protected:
    void SetUp() override
    {
        PresetsDockTest::SetUp();
        for (const QString& name : ShippedNames())
            ASSERT_TRUE(QFile::copy(QString(ZR_SOURCE_ROOT) + "/data/settings/" + name, FactoryPath(name)));
    }
};
} // namespace

TEST(FactoryPresetTable, TheShippedFilesAreTheTablesOutput)
{
    EnsureQtApp();
    QTemporaryDir folder;
    QString error;
    ASSERT_TRUE(WriteFactoryPresets(folder.path(), &error)) << error.toStdString();
    QStringList tableNames;
    QSet<qint64> stamps;
    for (const SFactoryPreset& preset : FactoryPresetTable()) {
        tableNames << preset.fileName;
        EXPECT_NE(preset.timeStamp, 0) << preset.fileName;
        stamps << preset.timeStamp;
        EXPECT_FALSE(QString(preset.fileName).contains("_vu_")) << preset.fileName;
        EXPECT_FALSE(QString(preset.fileName).contains("_va_")) << preset.fileName;
    }
    EXPECT_EQ(stamps.size(), tableNames.size()) << "time stamps are distinct";
    tableNames.sort();
    EXPECT_EQ(ShippedNames(), tableNames);
    for (const QString& name : tableNames) {
        QFile written(folder.path() + "/" + name);
        QFile shipped(QString(ZR_SOURCE_ROOT) + "/data/settings/" + name);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(written.readAll(), shipped.readAll()) << name.toStdString();
    }
}

TEST(FactoryPresetTable, AStandInOrUnknownKernelIsRefused)
{
    EnsureQtApp();
    for (const char* kernel : {"MP_calcPixelTMitercontrast", "MP_calcPixelNoSuchKernel"}) {
        const SFactoryPreset preset{"x.ini", 1, "X", "natural", "X", {{kernel, {}}}};
        CPostProcessing stack;
        QString error;
        EXPECT_FALSE(BuildFactoryPreset(preset, stack, &error)) << kernel;
        EXPECT_TRUE(error.contains(kernel)) << error.toStdString();
    }
}

TEST_F(ShippedPresetsTest, EveryPresetLoadsCompletelyAndIsShownUnderAll)
{
    CoutCapture out;
    auto dock = MakeDock();
    const QString log = QString::fromStdString(out.Text());
    EXPECT_FALSE(log.contains(" - Missing Effect: ")) << log.toStdString();
    EXPECT_FALSE(log.contains(" - added missing eGEO Param")) << log.toStdString();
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
    for (int button : {2, 3, 4})
        EXPECT_TRUE(dock->m_FilterButtons[button]->isEnabled()) << button;
}

TEST_F(ShippedPresetsTest, AChosenPresetChangesThePhotograph)
{
    // A photograph-like picture: a sky gradient over a textured dark ground.
    QImage picture(240, 160, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const double t = 0.5 + 0.5 * std::sin(x * 0.3) * std::cos(y * 0.4);
            picture.setPixel(x, y, y < 90 ? qRgb(90 + y, 120 + y / 2, 200) : qRgb(int(30 + 60 * t), int(50 + 50 * t), 25));
        }
    }
    const QString file = m_program.path() + "/photo.png";
    ASSERT_TRUE(picture.save(file));
    SetExposureKernelRunner(nullptr);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);

    HDRMainWindow window(0, QString(), "Linux Test");
    auto* series = new CExposureSeries;
    VecSExp files{SExp{file, nullptr, -1.0f}};
    series->LoadImageFiles(files);
    ASSERT_NE(series->m_pPreviewImage, nullptr);
    window.m_pExposureSeries = series;

    HDRPresetsDockWidget* dock = window.m_pPresetsDockWidget;
    HDRPresetGroupBox* box = dock->presetGroupBox(0);
    QTest::mouseClick(box->m_pImageLabel, Qt::LeftButton);
    EXPECT_EQ(window.m_pPostProcessing, box->m_pPostProcessing);
    int width = 0, height = 0;
    CPostProcessing::previewResultSize(&width, &height);
    ASSERT_EQ(width, series->m_iPreviewWidth);
    ASSERT_EQ(height, series->m_iPreviewHeight);
    EXPECT_NE(std::memcmp(CPostProcessing::previewResultBuffer(), series->m_pPreviewImage,
                          size_t(width) * size_t(height) * 6),
              0);
    // The applied box also shows its look as its picture.
    EXPECT_FALSE(box->m_pImageLabel->pixmap().isNull());
}

TEST(ShippedProgram, StartsOnAFreshHomeWithTheFactoryPresets)
{
    EnsureQtApp();
    ProgramRunner runner;
    QProcess& program = runner.Start({});
    QByteArray output;
    ASSERT_TRUE(ProgramRunner::WaitForOutput(program, output, "Startup-Time:", 90000)) << output.data();
    const QString log = runner.ReadUserFile("startup.log");
    EXPECT_TRUE(log.contains(" ms - ActivateFirstPresetInCategory")) << log.toStdString();
    EXPECT_FALSE(log.contains(" - Missing Effect: ")) << log.toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
}
