// The kernel speed table: any "kernel.ini" is read without a fault and written
// back as a well-formed table, which reads back as it was written.
#include "FuzzTargets.h"

#include "engine/catalogue/MP_KernelCatalog.h"
#include "engine/opencl/MP_KernelSpeedTable.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The flags the table holds, as the kernel catalogue has them now.
std::array<int, MP_KERNEL_INI_KEYS> catalogueFlags()
{
    std::array<int, MP_KERNEL_INI_KEYS> flags{};
    for (int i = 1; i < MP_KERNEL_INI_KEYS; ++i)
        flags[size_t(i)] = MP_GetKernelForceCPU(MP_KernelIniKey(i) + std::strlen("forceCPU_"));
    return flags;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "kernel.ini: %s\n", what);
    std::abort();
}

// Every key of a written table holds a number in its range.
void checkWritten(const QString& path)
{
    const QSettings ini(path, QSettings::IniFormat);
    for (int i = 0; i < MP_KERNEL_INI_KEYS; ++i) {
        bool ok = false;
        const int value = ini.value(QLatin1String(MP_KernelIniKey(i))).toInt(&ok);
        if (!ok || value < 0 || value > (i == 0 ? 19 : 1))
            fail("the written table holds a value out of its range");
    }
}
} // namespace

void fuzzKernelIni(const uint8_t* data, size_t size)
{
    const QString path = MP_KernelIniPath();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.flush();
    // QSettings keeps what it parsed and reads a file again only when its
    // size or time differs: a time of its own per input makes every input
    // read, however fast they follow each other.
    static qint64 stamp = 0;
    file.setFileTime(QDateTime::fromMSecsSinceEpoch(++stamp * 1000, Qt::UTC),
                     QFileDevice::FileModificationTime);
    file.close();
    loadKernelIni();
    if (!saveKernelIni())
        return;
    checkWritten(path);
    // What was written reads back as the same flags.
    const std::array<int, MP_KERNEL_INI_KEYS> written = catalogueFlags();
    if (loadKernelIni()) {
        const std::array<int, MP_KERNEL_INI_KEYS> read = catalogueFlags();
        for (int i = 1; i <= 8; ++i)
            if (read[size_t(i)] != written[size_t(i)])
                fail("a flag changed on its way through the file");
    }
}

std::vector<FuzzBytes> kernelIniSeeds()
{
    std::vector<FuzzBytes> seeds;
    const auto add = [&seeds](const QByteArray& text) { seeds.emplace_back(text.begin(), text.end()); };
    QByteArray full = "[General]\nLoadCounter=3\n";
    for (int i = 0; i < 15; ++i)
        full += QByteArray(MP_KernelIniKey(i)) + "=" + QByteArray::number(i % 2) + "\n";
    add(full);
    // The same table as the program writes it, with Windows line ends, and
    // with the counter at the measurement.
    QByteArray written = "[General]\n";
    for (int i = 0; i < 15; ++i)
        written += QByteArray(MP_KernelIniKey(i)) + "=" + (i == 0 ? "19" : "1") + "\n";
    add(written);
    add(QByteArray(written).replace("\n", "\r\n"));
    for (const char* text : {
             "[General]\nLoadCounter=19\n",
             "[General]\nLoadCounter=-5\nMP_calc=abc\n",
             "",
             // Comments, spaces, quotes, escapes and continuation lines.
             "; measured\n[General]\n forceCPU_MP_loaded = 7 \nforceCPU_MP_calcPixelSharpen=\"1\"\n",
             "[General]\nforceCPU_MP_calcPixelSharpen=1 ; comment\nforceCPU_MP_calcPixelDeNoiseMedian=\\\n1\n",
             "[General]\nforceCPU_MP_calcPixelColorIntensity=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n",
             "[General]\nforceCPU_MP_calcPixelDeNoiseLumHD=0x1\nforceCPU_MP_calcPixelHDLumSharpen=1e3\n",
             "[General]\nforceCPU_MP_loaded=2147483648\nforceCPU_MP_calcPixelSharpen=-2147483649\n",
             "[General]\nforceCPU_MP_calcPixelSharpen=1\nforceCPU_MP_calcPixelSharpen=0\n",
             "[general]\nforceCPU_MP_loaded=4\n[Other]\nforceCPU_MP_loaded=9\n[%General]\nforceCPU_MP_loaded=5\n",
             "forceCPU_MP_loaded=3\nforceCPU%5FMP%5Floaded=6\n[General\nx=1\n",
             "[General]\nforceCPU_MP_calcPixelSharpen=true\nforceCPU_MP_calcPixelSharpen2=\xc3\xa4\xff\n",
             "\xef\xbb\xbf[General]\r\nforceCPU_MP_loaded=1\r",
         })
        add(QByteArray(text));
    return seeds;
}
