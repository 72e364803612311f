/*
 * Stores the per-kernel force-CPU flags in an INI file and decides when they must be measured
 * again. loadKernelIni advances a start counter kept under the first key. While that counter stays
 * below twenty, it copies the stored flags of keys 1 to 8 into the kernel catalogue. saveKernelIni
 * writes the counter and all fourteen flags from the catalogue back to the file.
 * MP_kernelSpeedFlag turns measured times into the flag value that the catalogue stores.
 */
#include "MP_KernelSpeedTable.h"

#include "engine/catalogue/MP_KernelCatalog.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

int MP_KernelSpeedLoadCounter = 0;

namespace {
const char* const keys[MP_KERNEL_INI_KEYS] = {
    "forceCPU_MP_loaded",
    "forceCPU_MP_calcPixelReExposePicture",
    "forceCPU_MP_calcPixelSyntheticExposePicture",
    "forceCPU_MP_calcPixelColorIntensity",
    "forceCPU_MP_calcPixelDeNoiseMedian",
    "forceCPU_MP_calcPixelSharpen",
    "forceCPU_MP_calcPixelColorSpaceConversion",
    "forceCPU_MP_calcPixelDeNoiseLumHD",
    "forceCPU_MP_calcPixelHDLumSharpen",
    "forceCPU_MP_calcPixelHDRlumentropy",
    "forceCPU_MP_calcPixelHDRlumrgb",
    "forceCPU_MP_calcPixelHDRlinear",
    "forceCPU_MP_calcPixelHDRloglinear",
    "forceCPU_MP_calcPixelHDRquadriclinear",
    "forceCPU_MP_calcPixelHDRsatlig",
};
// Keys 2..9 are read back; the HDR flags always start at 0.
constexpr int lastReadKey = 8;
constexpr int measureEvery = 20;

// Skips the nine characters of the "forceCPU_" prefix, so key 5 gives "MP_calcPixelSharpen", the
// name the catalogue uses.
const char* kernelName(int i) { return keys[i] + 9; } // without "forceCPU_"

int readInt(const QSettings& ini, const char* key)
{
    bool ok = false;
    const int v = ini.value(QLatin1String(key), 0).toInt(&ok);
    // A missing key or a value that does not parse as an integer reads as 0.
    return ok ? v : 0;
}
} // namespace

QString MP_KernelIniPath() { return QDir::homePath() + QStringLiteral("/ZavaveRudiz 1/kernel.ini"); }

const char* MP_KernelIniKey(int i) { return (i >= 0 && i < MP_KERNEL_INI_KEYS) ? keys[i] : ""; }

bool loadKernelIni()
{
    const QString path = MP_KernelIniPath();
    if (!QFileInfo::exists(path))
        return false;
    QSettings ini(path, QSettings::IniFormat);
    // A damaged counter counts as a fresh measurement.
    const int counter = std::clamp(readInt(ini, keys[0]), 0, measureEvery - 1) + 1;
    // A stored 3 becomes 4 and is written back. A stored 19 (or anything above it) becomes 20, so
    // the counter restarts at 0 and the caller measures again.
    if (counter >= measureEvery) {
        MP_KernelSpeedLoadCounter = 0;
        return false;
    }
    MP_KernelSpeedLoadCounter = counter;
    ini.setValue(QLatin1String(keys[0]), counter);
    for (int i = 1; i <= lastReadKey; ++i)
        MP_SetKernelForceCPU(kernelName(i), std::clamp(readInt(ini, keys[i]), 0, 1));
    ini.sync();
    return true;
}

bool saveKernelIni()
{
    const QString path = MP_KernelIniPath();
    // Creates the per-user folder first, so the very first save can write the file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(QLatin1String(keys[0]), MP_KernelSpeedLoadCounter);
    for (int i = 1; i < MP_KERNEL_INI_KEYS; ++i)
        ini.setValue(QLatin1String(keys[i]), MP_GetKernelForceCPU(kernelName(i)));
    ini.sync();
    return ini.status() == QSettings::NoError;
}

int MP_kernelSpeedFlag(double tCPU, double copyTime, double tGPU)
{
    // The negated test also sends a NaN device time to 0, which a plain tGPU <= 0.0 would miss.
    if (!(tGPU > 0.0))
        return 0;
    // Example: tCPU 40, copyTime 10, tGPU 60 gives 50 / 60 = 0.83, below 0.98, so the flag is 1;
    // tGPU 50 gives 1.0 and flag 0.
    return (tCPU + copyTime) / tGPU < 0.98 ? 1 : 0;
}
