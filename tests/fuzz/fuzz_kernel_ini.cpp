// The kernel speed table: any "kernel.ini" is read without a fault and written
// back as a well-formed table.
#include "FuzzTargets.h"

#include "engine/opencl/MP_KernelSpeedTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

void fuzzKernelIni(const uint8_t* data, size_t size)
{
    const QString path = MP_KernelIniPath();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    loadKernelIni();
    saveKernelIni();
    loadKernelIni();
}

std::vector<FuzzBytes> kernelIniSeeds()
{
    std::vector<FuzzBytes> seeds;
    QByteArray full = "[General]\nLoadCounter=3\n";
    for (int i = 0; i < 15; ++i)
        full += QByteArray(MP_KernelIniKey(i)) + "=" + QByteArray::number(i % 2) + "\n";
    seeds.emplace_back(full.begin(), full.end());
    for (const char* t : {"[General]\nLoadCounter=19\n", "[General]\nLoadCounter=-5\nMP_calc=abc\n", ""})
        seeds.emplace_back(t, t + std::strlen(t));
    return seeds;
}
