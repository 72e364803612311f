/*
 * Assembles a QuickTime file from ready JPEG bytes: a short file header, one mdat atom holding the
 * frames back to back, and a moov atom that describes them. MovieAtomBytes appends big-endian
 * integers and raw text to a byte array. movieAtom wraps content in its 8-byte size and type, and
 * the builders nest atoms bottom-up, so each size is known when its parent is written.
 * WriteMovieAnimation reads every frame first, because both the moov's sample sizes and the mdat
 * size depend on them.
 */
#include "MovieAnimationFile.h"

#include "AnimationFrames.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace {
class MovieAtomBytes
{
public:
    // QuickTime stores integers big-endian, so the byte order is set once for every write.
    MovieAtomBytes() : m_stream(&m_bytes, QIODevice::WriteOnly) { m_stream.setByteOrder(QDataStream::BigEndian); }
    MovieAtomBytes& u8(quint8 v) { m_stream << v; return *this; }
    MovieAtomBytes& u16(quint16 v) { m_stream << v; return *this; }
    MovieAtomBytes& u32(quint32 v) { m_stream << v; return *this; }
    MovieAtomBytes& zeros(int count) { for (int i = 0; i < count; ++i) m_stream << quint8(0); return *this; }
    // Writes the string without its terminator; an atom type must be exactly four characters for
    // the atom's size to match its bytes.
    MovieAtomBytes& text(const char* fourOrMore) { m_stream.writeRawData(fourOrMore, int(qstrlen(fourOrMore))); return *this; }
    MovieAtomBytes& raw(const QByteArray& bytes) { m_stream.writeRawData(bytes.constData(), int(bytes.size())); return *this; }
    MovieAtomBytes& matrix()
    {
        return u32(0x10000).u32(0).u32(0).u32(0).u32(0x10000).u32(0).u32(0).u32(0).u32(0x40000000);
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};

QByteArray movieAtom(const char* type, const QByteArray& content)
{
    MovieAtomBytes atom;
    // The size counts itself and the type: content of 20 bytes gives 28.
    atom.u32(quint32(content.size() + 8)).text(type).raw(content);
    return atom.bytes();
}

QByteArray movieSampleTable(const std::vector<quint32>& frameSizes)
{
    MovieAtomBytes entry;
    entry.u32(86).text("jpeg").zeros(6).u16(1).u16(0).u16(0).text("FFMP").u32(512).u32(512);
    entry.u16(MovieFrameWidth).u16(MovieFrameHeight).u32(0x480000).u32(0x480000).u32(0).u16(1).zeros(32);
    entry.u16(24).u16(0xFFFF);
    const QByteArray stsd = movieAtom("stsd", MovieAtomBytes().u32(0).u32(1).raw(entry.bytes()).bytes());
    // 14 samples of 1024 units each make 14336 in all, the value mdhd carries as its duration.
    const QByteArray stts = movieAtom("stts", MovieAtomBytes().u32(0).u32(1).u32(AnimationFrameCount).u32(1024).bytes());
    // All 14 frames sit in a single chunk.
    const QByteArray stsc = movieAtom("stsc", MovieAtomBytes().u32(0).u32(1).u32(1).u32(AnimationFrameCount).u32(1).bytes());
    MovieAtomBytes sizes;
    sizes.u32(0).u32(0).u32(quint32(frameSizes.size()));
    for (const quint32 size : frameSizes)
        sizes.u32(size);
    const QByteArray stsz = movieAtom("stsz", sizes.bytes());
    // The one chunk offset is 36: the ftyp atom's 20 bytes, the wide atom's 8 and the mdat
    // header's 8 come before the first frame.
    const QByteArray stco = movieAtom("stco", MovieAtomBytes().u32(0).u32(1).u32(36).bytes());
    return movieAtom("stbl", stsd + stts + stsc + stsz + stco);
}
} // namespace

QByteArray MovieAnimationMoov(const std::vector<quint32>& frameSizes)
{
    // 14000 units at the movie scale of 1000 per second, written into mvhd, make 14 s, one second
    // per frame.
    const quint32 duration = 14000;
    MovieAtomBytes mvhd;
    mvhd.u32(0).u32(0).u32(0).u32(1000).u32(duration).u32(0x10000).u16(0x100).zeros(10).matrix();
    mvhd.zeros(24).u32(2);
    MovieAtomBytes tkhd;
    tkhd.u32(0x000003).u32(0).u32(0).u32(1).u32(0).u32(duration).zeros(8).u16(0).u16(0).u16(0).u16(0).matrix();
    tkhd.u32(0x3200000).u32(0x2580000);
    const QByteArray edts =
        movieAtom("edts", movieAtom("elst", MovieAtomBytes().u32(0).u32(1).u32(duration).u32(0).u32(0x10000).bytes()));
    const QByteArray mdhd = movieAtom("mdhd", MovieAtomBytes().u32(0).u32(0).u32(0).u32(15360).u32(14336).u16(0).u16(0).bytes());
    const QByteArray mediaHandler = movieAtom(
        "hdlr", MovieAtomBytes().u32(0).text("mhlr").text("vide").u32(0).u32(0).u32(0).u8(12).text("VideoHandler").bytes());
    const QByteArray vmhd = movieAtom("vmhd", MovieAtomBytes().u32(0x000001).u16(0).u16(0).u16(0).u16(0).bytes());
    const QByteArray dataHandler = movieAtom(
        "hdlr", MovieAtomBytes().u32(0).text("dhlr").text("url ").u32(0).u32(0).u32(0).u8(11).text("DataHandler").bytes());
    const QByteArray dinf =
        movieAtom("dinf", movieAtom("dref", MovieAtomBytes().u32(0).u32(1).u32(12).text("url ").u32(0x000001).bytes()));
    const QByteArray minf = movieAtom("minf", vmhd + dataHandler + dinf + movieSampleTable(frameSizes));
    const QByteArray mdia = movieAtom("mdia", mdhd + mediaHandler + minf);
    const QByteArray trak = movieAtom("trak", movieAtom("tkhd", tkhd.bytes()) + edts + mdia);
    MovieAtomBytes item;
    item.u32(25).u8(0xA9).text("swr").u16(13).u16(0x55C4).text("Lavf55.16.102");
    const QByteArray udta = movieAtom("udta", item.bytes());
    return movieAtom("moov", movieAtom("mvhd", mvhd.bytes()) + trak + udta);
}

bool WriteMovieAnimation(const QString& path, const QStringList& framePaths)
{
    std::vector<QByteArray> frames;
    std::vector<quint32> sizes;
    quint64 total = 0;
    for (const QString& framePath : framePaths) {
        QFile file(framePath);
        // An unreadable file still adds an entry of size 0, so the sizes stay aligned with the
        // frame order.
        frames.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        sizes.push_back(quint32(frames.back().size()));
        total += sizes.back();
    }
    // The mdat size field is 32 bits, so frames totalling more than 4 GiB minus 8 bytes are
    // refused before anything is opened.
    if (total + 8 > 0xFFFFFFFFull)
        return false;
    MovieAtomBytes head;
    head.u32(20).text("ftyp").text("qt  ").u32(0x200).text("qt  ");
    head.u32(8).text("wide");
    // The mdat size is the frame bytes plus its own 8-byte header.
    head.u32(quint32(total + 8)).text("mdat");
    QSaveFile movie(path);
    if (!movie.open(QIODevice::WriteOnly))
        return false;
    // Each write is tried only while the earlier ones succeeded; the moov follows the frames,
    // which start at byte 36 as stco records.
    bool written = movie.write(head.bytes()) == head.bytes().size();
    for (const QByteArray& frame : frames)
        written = written && movie.write(frame) == frame.size();
    const QByteArray moov = MovieAnimationMoov(sizes);
    written = written && movie.write(moov) == moov.size();
    if (!written) {
        // cancelWriting discards the temporary output, so the file at path stays as it was.
        movie.cancelWriting();
        return false;
    }
    return movie.commit();
}
