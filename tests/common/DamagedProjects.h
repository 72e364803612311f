#pragma once
// Project files made byte by byte for the loading tests and the fuzz targets:
// the INI text of a series of one exposure and its side files (chunk files,
// each qCompress'ed: a four-byte big-endian size and a zlib stream), packed
// into one input for the project fuzz target, and the damaged ones that made
// a load allocate gigabytes.
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace DamagedProjects {
using Bytes = std::vector<uint8_t>;

// The side files a packed project carries, in the order of its parts.
inline const std::vector<QString>& sideFileNames()
{
    static const std::vector<QString> names = {"CMap0000.dat", "MWMap0000.dat", "CMap0000.dat1", "MWMap0000.dat1"};
    return names;
}
// Separates the parts of a packed project: the INI text, then the side files.
inline const QByteArray& partSeparator()
{
    static const QByteArray separator("\n%%\n");
    return separator;
}

struct ProjectFiles
{
    QByteArray ini;
    std::vector<QByteArray> sideFiles; // by sideFileNames(); missing when shorter
};

inline Bytes pack(const ProjectFiles& p)
{
    QByteArray all = p.ini;
    for (const QByteArray& f : p.sideFiles)
        all += partSeparator() + f;
    return Bytes(all.begin(), all.end());
}

inline ProjectFiles unpack(const uint8_t* data, size_t size)
{
    const QByteArray all(reinterpret_cast<const char*>(data), qsizetype(size));
    ProjectFiles p;
    qsizetype at = 0;
    for (int part = 0;; ++part) {
        const qsizetype next = all.indexOf(partSeparator(), at);
        const QByteArray bytes = all.mid(at, next < 0 ? -1 : next - at);
        if (part == 0)
            p.ini = bytes;
        else if (size_t(part) <= sideFileNames().size())
            p.sideFiles.push_back(bytes);
        if (next < 0)
            break;
        at = next + partSeparator().size();
    }
    return p;
}

// The keys of a series of one exposure; the save mode 0 stores the image as
// it is (no codec step), so a test can write its side files directly.
inline QByteArray projectIni(int width, int height, int previewWidth, int previewHeight, int saveMode = 0)
{
    return QString("[General]\nSaveMode=%1\nVersion=100\n\n"
                   "[ExposureSeries]\nSize=1\nWidth=%2\nHeight=%3\nWidthPrev=%4\nHeightPrev=%5\nScalingFactor=0.5\n\n"
                   "[Exposure0000]\nFileName=a.jpg\nFilePath=/p/a.jpg\nActive=true\nMaster=true\n"
                   "Synthetic=false\nGlobalWeight=0.5\nExposureValue=0.5\nAvgLuminance=0.5\n")
        .arg(saveMode)
        .arg(width)
        .arg(height)
        .arg(previewWidth)
        .arg(previewHeight)
        .toLatin1();
}

// A chunk file of the bytes, as the writer makes it with compression on.
inline QByteArray chunk(const QByteArray& bytes) { return qCompress(bytes, 1); }

// A 10 x 10 image (600 bytes) of a smooth pattern, and its ghost map.
inline QByteArray smallImage(int width = 10, int height = 10)
{
    QByteArray b(qsizetype(width) * height * 6, '\0');
    auto* p = reinterpret_cast<uint16_t*>(b.data());
    for (qsizetype i = 0; i < qsizetype(width) * height * 3; ++i)
        p[i] = uint16_t(i * 977);
    return b;
}

// A sound project of width x height with its two side files.
inline ProjectFiles soundProject(int width = 10, int height = 10)
{
    return {projectIni(width, height, std::max(1, width / 2), std::max(1, height / 2)),
            {chunk(smallImage(width, height)), chunk(QByteArray(qsizetype(width) * height * 2, '\x11'))}};
}

// A chunk file of 19 bytes whose header claims 0x6FFFFFFF bytes.
inline QByteArray gigabyteClaimChunk()
{
    QByteArray b = chunk(QByteArray(600, 'z')).left(19);
    b[0] = char(0x6F);
    b[1] = char(0xFF);
    b[2] = char(0xFF);
    b[3] = char(0xFF);
    return b;
}

// The sound 10 x 10 project whose image file is that chunk.
inline ProjectFiles gigabyteClaimProject()
{
    ProjectFiles p = soundProject();
    p.sideFiles[0] = gigabyteClaimChunk();
    return p;
}

// A project of some 300 bytes declaring a 32767 x 16383 series, whose side
// files hold a few bytes each.
inline ProjectFiles giantProject()
{
    return {projectIni(32767, 16383, 1000, 500), {chunk(QByteArray(64, 'a')), chunk(QByteArray(64, 'b'))}};
}
} // namespace DamagedProjects
