/*
 * Covers the per-user kernel.ini that stores one force-CPU flag per kernel plus a load counter,
 * and the rule that decides a flag from measured times. The fixture points HOME at a temporary
 * folder. It saves the global flags and counter, clears them before each test and puts them back
 * afterwards, because loading writes into process-wide state. Tests write an ini with a chosen
 * counter and flag, load it and read the stored values back through QSettings. Counter 18 loads
 * and moves to 19; counter 19 makes the load fail until a save resets it to 0.
 */
#include "engine/opencl/MP_KernelSpeedTable.h"
#include "engine/catalogue/MP_KernelCatalog.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Points HOME at a fresh folder for the test and back afterwards.
class SpeedTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        oldCounter = MP_KernelSpeedLoadCounter;
        for (int i = 1; i < MP_KERNEL_INI_KEYS; ++i) {
            // Skipping nine characters drops the "forceCPU_" prefix of the ini key, which leaves
            // the kernel name the flag calls take.
            oldFlags[i] = MP_GetKernelForceCPU(MP_KernelIniKey(i) + 9);
            MP_SetKernelForceCPU(MP_KernelIniKey(i) + 9, 0);
        }
        // Each test starts from a counter of 0, whatever earlier code loaded.
        MP_KernelSpeedLoadCounter = 0;
    }
    // The flags a test loads would send later tests' kernels to the CPU.
    void TearDown() override
    {
        for (int i = 1; i < MP_KERNEL_INI_KEYS; ++i)
            MP_SetKernelForceCPU(MP_KernelIniKey(i) + 9, oldFlags[i]);
        MP_KernelSpeedLoadCounter = oldCounter;
        qputenv("HOME", oldHome);
    }

    void writeIni(int counter, int flag)
    {
        // Creates the per-user folder under the temporary HOME before writing the ini.
        QDir().mkpath(home.path() + "/ZavaveRudiz 1");
        QSettings ini(MP_KernelIniPath(), QSettings::IniFormat);
        ini.setValue("forceCPU_MP_loaded", counter);
        // Key 0 is skipped here because the counter is written separately under its own name.
        for (int i = 1; i < MP_KERNEL_INI_KEYS; ++i)
            ini.setValue(MP_KernelIniKey(i), flag);
    }
    // Opens the file anew on each call, so it sees what load and save last wrote to disk.
    int stored(const char* key) { return QSettings(MP_KernelIniPath(), QSettings::IniFormat).value(key).toInt(); }

    QTemporaryDir home;
    QByteArray oldHome;
    int oldFlags[MP_KERNEL_INI_KEYS] = {};
    int oldCounter = 0;
};
} // namespace

TEST_F(SpeedTable, FileLivesInThePerUserFolder)
{
    EXPECT_EQ(MP_KernelIniPath(), home.path() + "/ZavaveRudiz 1/kernel.ini");
    EXPECT_FALSE(loadKernelIni()); // no file yet
}

TEST_F(SpeedTable, CounterEighteenIsRewrittenAsNineteenAndTheFlagsAreUsed)
{
    writeIni(18, 1);
    EXPECT_TRUE(loadKernelIni());
    EXPECT_EQ(stored("forceCPU_MP_loaded"), 19);
    EXPECT_EQ(MP_GetKernelForceCPU("MP_calcPixelDeNoiseMedian"), 1);
    EXPECT_EQ(MP_GetKernelForceCPU("MP_calcPixelHDLumSharpen"), 1);
    // The HDR flags are never read back.
    EXPECT_EQ(MP_GetKernelForceCPU("MP_calcPixelHDRlinear"), 0);
}

TEST_F(SpeedTable, CounterNineteenMeasuresAgainAndStoresZero)
{
    writeIni(19, 1);
    EXPECT_FALSE(loadKernelIni());
    EXPECT_EQ(MP_GetKernelForceCPU("MP_calcPixelDeNoiseMedian"), 0); // flags not read
    EXPECT_EQ(stored("forceCPU_MP_loaded"), 19);                     // file not written yet
    MP_SetKernelForceCPU("MP_calcPixelSharpen", 1);
    EXPECT_TRUE(saveKernelIni());
    EXPECT_EQ(stored("forceCPU_MP_loaded"), 0);
    EXPECT_EQ(stored("forceCPU_MP_calcPixelSharpen"), 1);
    EXPECT_EQ(stored("forceCPU_MP_calcPixelDeNoiseMedian"), 0);
    EXPECT_TRUE(loadKernelIni());
    // A load after the save bumps the stored counter from 0 to 1.
    EXPECT_EQ(stored("forceCPU_MP_loaded"), 1);
}

TEST_F(SpeedTable, DamagedValuesAreClamped)
{
    writeIni(-7, 5);
    EXPECT_TRUE(loadKernelIni());
    // A negative counter is stored back as 1, and a flag of 5 reads as 1.
    EXPECT_EQ(stored("forceCPU_MP_loaded"), 1);
    EXPECT_EQ(MP_GetKernelForceCPU("MP_calcPixelSharpen"), 1);
    writeIni(1000, 0);
    // A counter far past 19 also makes the load fail.
    EXPECT_FALSE(loadKernelIni());
}

TEST_F(SpeedTable, SaveWritesAllFifteenKeysAsPlainIntegers)
{
    ASSERT_TRUE(saveKernelIni());
    QFile f(MP_KernelIniPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    for (int i = 0; i < MP_KERNEL_INI_KEYS; ++i)
        EXPECT_TRUE(text.contains(QByteArray(MP_KernelIniKey(i)) + "=0\n")) << MP_KernelIniKey(i);
}

TEST(SpeedFlag, CpuPlusCopyAgainstTheDevice)
{
    // CPU plus copy time at 97 against 100 on the device sets the flag, 98 does not, whether the
    // 98 comes from the CPU alone or from 90 plus 8 of copy.
    EXPECT_EQ(MP_kernelSpeedFlag(97.0, 0.0, 100.0), 1);
    EXPECT_EQ(MP_kernelSpeedFlag(98.0, 0.0, 100.0), 0);
    EXPECT_EQ(MP_kernelSpeedFlag(90.0, 8.0, 100.0), 0);
    EXPECT_EQ(MP_kernelSpeedFlag(10.0, 0.0, 0.0), 0);  // no device time: no division
    EXPECT_EQ(MP_kernelSpeedFlag(10.0, 0.0, -1.0), 0);
}
