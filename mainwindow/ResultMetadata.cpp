/*
 * Copies a source file's metadata into a bitmap about to be saved, working on FreeImage's metadata
 * models as raw tags. The file is loaded for its metadata only; from it a JPEG result gets the raw
 * EXIF block and the IPTC tags, and every result gets an XMP packet, either the source's own or
 * one built from its EXIF text tags. The orientation is rewritten in place in each carrier: a byte
 * patch in the EXIF directory and a text replacement in the XMP packet.
 */
#include "ResultMetadata.h"

#include "model/exposure/CExposure.h"
#include "model/exposure/ImageFiles.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <cstring>

namespace ResultMetadataSteps {
// No terminating zero: the array is exactly the six prefix bytes, so it is always used with the
// size 6, as a literal would stop at its first zero.
constexpr char kExifPrefix[] = {'E', 'x', 'i', 'f', 0, 0};

// The metadata only, without decoding the picture.
FIBITMAP* LoadMetadataOf(const QString& path)
{
    // A missing path, a folder or an unreadable format gives null, which the caller treats as
    // "nothing to copy".
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    const FREE_IMAGE_FORMAT format = DetectReadableFormat(path);
    if (format == FIF_UNKNOWN)
        return nullptr;
    return LoadFIBitmap(format, path, FIF_LOAD_NOPIXELS);
}

QByteArray TagBytes(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const char* key)
{
    FITAG* tag = nullptr;
    // An empty array means no tag or a tag without a value; the length, not a zero, bounds the
    // bytes taken.
    if (!FreeImage_GetMetadata(model, bitmap, key, &tag) || !tag || !FreeImage_GetTagValue(tag))
        return QByteArray();
    return QByteArray(static_cast<const char*>(FreeImage_GetTagValue(tag)), qsizetype(FreeImage_GetTagLength(tag)));
}

// An ASCII tag's text, without its terminating zero and padding blanks.
QString TagText(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const char* key)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(model, bitmap, key, &tag) || !tag || FreeImage_GetTagType(tag) != FIDT_ASCII)
        return QString();
    const QByteArray bytes = TagBytes(bitmap, model, key);
    // Cut at the first zero, then trimmed: "Canon\0" and "Canon   " both give "Canon".
    return QString::fromUtf8(bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'))).trimmed();
}

bool SetBytesTag(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const char* key, FREE_IMAGE_MDTYPE type,
                 const QByteArray& bytes)
{
    FITAG* tag = FreeImage_CreateTag();
    if (!tag)
        return false;
    // Count equals length because both types used here, BYTE and ASCII, have one-byte elements;
    // the chain stops at the first call that fails.
    const bool set = FreeImage_SetTagKey(tag, key) && FreeImage_SetTagType(tag, type) &&
                     FreeImage_SetTagCount(tag, DWORD(bytes.size())) &&
                     FreeImage_SetTagLength(tag, DWORD(bytes.size())) &&
                     FreeImage_SetTagValue(tag, bytes.constData()) && FreeImage_SetMetadata(model, bitmap, key, tag);
    // Deleted on every path, including a failed set.
    FreeImage_DeleteTag(tag);
    return set;
}

// Every tag of one model, as it is.
bool CopyModel(FIBITMAP* target, FIBITMAP* source, FREE_IMAGE_MDMODEL model)
{
    FITAG* tag = nullptr;
    FIMETADATA* search = FreeImage_FindFirstMetadata(model, source, &tag);
    if (!search)
        return false;
    bool copied = false;
    do {
        // SetMetadata stands before "|| copied" so it runs for every tag; the result is true once
        // any tag was set, and false for a model without tags.
        copied = FreeImage_SetMetadata(model, target, FreeImage_GetTagKey(tag), tag) || copied;
    } while (FreeImage_FindNextMetadata(search, &tag));
    FreeImage_FindCloseMetadata(search);
    return copied;
}

// "2016:03:01 11:59:58" as XMP writes a date: "2016-03-01T11:59:58".
QString XmpDate(const QString& exifDate)
{
    static const QRegularExpression form(R"(^(\d{4}):(\d{2}):(\d{2}) (\d{2}):(\d{2}):(\d{2})$)");
    const QRegularExpressionMatch match = form.match(exifDate);
    // Any other form, the empty string included, gives an empty string, so that date is left out
    // of a built packet.
    if (!match.hasMatch())
        return QString();
    return QStringLiteral("%1-%2-%3T%4:%5:%6")
        .arg(match.captured(1), match.captured(2), match.captured(3), match.captured(4), match.captured(5),
             match.captured(6));
}

// The packet's orientation, as attribute or element, set to the value.
QByteArray XmpWithOrientation(QByteArray packet, int orientation)
{
    // The backreference makes the closing quote match the opening one, so both
    // tiff:Orientation="6" and tiff:Orientation='6' are found; a packet with neither form comes
    // back without an orientation added.
    static const QRegularExpression attribute(R"(tiff:Orientation\s*=\s*(["'])\s*\d+\s*\1)");
    static const QRegularExpression element(R"(<tiff:Orientation>\s*\d+\s*</tiff:Orientation>)");
    QString text = QString::fromUtf8(packet);
    text.replace(attribute, QStringLiteral("tiff:Orientation=\"%1\"").arg(orientation));
    text.replace(element, QStringLiteral("<tiff:Orientation>%1</tiff:Orientation>").arg(orientation));
    return text.toUtf8();
}

// An XMP packet travels as a zero-terminated text.
bool SetXmp(FIBITMAP* target, QByteArray packet)
{
    if (packet.isEmpty())
        return false;
    // The zero is added only once, and it counts in the tag's length.
    if (!packet.endsWith('\0'))
        packet.append('\0');
    return SetBytesTag(target, FIMD_XMP, "XMLPacket", FIDT_ASCII, packet);
}
} // namespace ResultMetadataSteps

SResultSource SResultSource::Of(const CExposure* exposure)
{
    // Without an exposure: an empty path, which makes CopySourceMetadata copy nothing, and
    // orientation 1.
    if (!exposure)
        return SResultSource();
    return SResultSource{exposure->GetFilePath(), exposure->m_iPixelOrientation};
}

QByteArray OrientationExifBlock(int orientation)
{
    // "Exif", two zero bytes, a little-endian TIFF header and IFD0 with the
    // one entry: Orientation, SHORT, count 1, the value inline; no next IFD.
    QByteArray block("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24);
    // The orientation is the low byte of the little-endian value field; the seven zeros fill the
    // value field's three other bytes and give a next-IFD offset of zero, 32 bytes in all.
    block.append(char(orientation));
    block.append(QByteArray(7, '\0'));
    return block;
}

QByteArray ExifBlockWithOrientation(const QByteArray& block, int orientation)
{
    QByteArray out = block;
    // Offsets in the TIFF stream count from its header, so every position below adds base: 6
    // behind the prefix, 0 without it.
    const qsizetype base = block.startsWith(QByteArray(ResultMetadataSteps::kExifPrefix, 6)) ? 6 : 0;
    if (out.size() < base + 8)
        return block;
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    const bool little = bytes[base] == 'I' && bytes[base + 1] == 'I';
    const bool big = bytes[base] == 'M' && bytes[base + 1] == 'M';
    if (!little && !big)
        return block;
    const auto read16 = [&](qsizetype at) {
        return little ? unsigned(bytes[at] | (bytes[at + 1] << 8)) : unsigned((bytes[at] << 8) | bytes[at + 1]);
    };
    const auto read32 = [&](qsizetype at) {
        return little ? quint32(read16(at) | (read16(at + 2) << 16)) : quint32((read16(at) << 16) | read16(at + 2));
    };
    // 42 is the TIFF header's fixed number, read in the block's own byte order.
    if (read16(base + 2) != 42)
        return block;
    // Example with the prefix and offset 8: ifd = 14; one entry gives next = 14 + 2 + 12 = 28, so
    // the block needs at least 32 bytes.
    const qsizetype ifd = base + qsizetype(read32(base + 4));
    if (ifd < base + 8 || ifd + 2 > out.size())
        return block;
    const qsizetype count = qsizetype(read16(ifd));
    // Each entry is 12 bytes: tag, type, count and a four-byte value field; next is where the
    // offset of the following directory, the thumbnail's, is stored.
    const qsizetype next = ifd + 2 + 12 * count;
    if (next + 4 > out.size())
        return block;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = ifd + 2 + 12 * i;
        // Orientation: one SHORT, stored in the first two bytes of the value field.
        if (read16(entry) == 0x0112 && read16(entry + 2) == 3 && read32(entry + 4) == 1) {
            // A SHORT takes the field's first two bytes in the block's order: low byte first for
            // "II", high byte zero first for "MM". An Orientation entry of any other type or count
            // is left as it is.
            bytes[entry + 8] = little ? (unsigned char)(orientation) : 0;
            bytes[entry + 9] = little ? 0 : (unsigned char)(orientation);
        }
    }
    // A zero offset ends the chain after IFD0, so the thumbnail directory is no longer reached.
    std::memset(bytes + next, 0, 4);
    return out;
}

QByteArray XmpPacketFromExif(FIBITMAP* source)
{
    using namespace ResultMetadataSteps;
    struct SField
    {
        FREE_IMAGE_MDMODEL model;
        const char* key;
        const char* prefix;
        const char* name;
        bool date;
    };
    // Each row reads one text tag and writes it as the named attribute in the prefix's namespace;
    // a date row is converted first and dropped when that fails.
    static const SField fields[] = {
        {FIMD_EXIF_MAIN, "Make", "tiff", "Make", false},
        {FIMD_EXIF_MAIN, "Model", "tiff", "Model", false},
        {FIMD_EXIF_EXIF, "DateTimeOriginal", "exif", "DateTimeOriginal", true},
        {FIMD_EXIF_EXIF, "DateTimeDigitized", "xmp", "CreateDate", true},
        {FIMD_EXIF_MAIN, "DateTime", "xmp", "ModifyDate", true},
    };
    static const std::pair<const char*, const char*> spaces[] = {
        {"tiff", "http://ns.adobe.com/tiff/1.0/"},
        {"exif", "http://ns.adobe.com/exif/1.0/"},
        {"xmp", "http://ns.adobe.com/xap/1.0/"},
    };
    QList<std::pair<const SField*, QString>> values;
    for (const SField& field : fields) {
        // A null source leaves every value empty and so gives an empty packet.
        QString value = source ? TagText(source, field.model, field.key) : QString();
        if (field.date)
            value = XmpDate(value);
        if (!value.isEmpty())
            values.append({&field, value});
    }
    if (values.isEmpty())
        return QByteArray();
    QByteArray packet;
    QXmlStreamWriter xml(&packet);
    xml.writeProcessingInstruction("xpacket", QString::fromUtf8("begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    // Namespaces declared before the first start element are written on xmpmeta, so every prefix
    // is bound for the attributes below.
    xml.writeNamespace("adobe:ns:meta/", "x");
    xml.writeNamespace("http://www.w3.org/1999/02/22-rdf-syntax-ns#", "rdf");
    for (const auto& [prefix, uri] : spaces)
        xml.writeNamespace(uri, prefix);
    xml.writeStartElement("adobe:ns:meta/", "xmpmeta");
    xml.writeStartElement("http://www.w3.org/1999/02/22-rdf-syntax-ns#", "RDF");
    xml.writeStartElement("http://www.w3.org/1999/02/22-rdf-syntax-ns#", "Description");
    xml.writeAttribute("http://www.w3.org/1999/02/22-rdf-syntax-ns#", "about", "");
    // Every value is an attribute of the single Description element; the inner loop only finds the
    // URI that belongs to the row's prefix.
    for (const auto& [field, value] : values)
        for (const auto& [prefix, uri] : spaces)
            if (std::strcmp(prefix, field->prefix) == 0)
                xml.writeAttribute(uri, field->name, value);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeProcessingInstruction("xpacket", "end=\"w\"");
    return packet;
}

bool CopySourceMetadata(FIBITMAP* target, FREE_IMAGE_FORMAT format, const SResultSource& origin)
{
    using namespace ResultMetadataSteps;
    if (!target || (format != FIF_JPEG && format != FIF_TIFF && format != FIF_PNG))
        return false;
    FIBITMAP* source = LoadMetadataOf(origin.path);
    if (!source)
        return false;
    // A value outside 1..8, such as 0 or 9, is written as 1, upright.
    const int orientation = origin.orientation >= 1 && origin.orientation <= 8 ? origin.orientation : 1;
    bool copied = false;
    bool exifCarried = false;
    if (format == FIF_JPEG) {
        const QByteArray exif = TagBytes(source, FIMD_EXIF_RAW, "ExifRaw");
        if (!exif.isEmpty())
            exifCarried =
                SetBytesTag(target, FIMD_EXIF_RAW, "ExifRaw", FIDT_BYTE, ExifBlockWithOrientation(exif, orientation));
        else if (orientation != 1)
            SetBytesTag(target, FIMD_EXIF_RAW, "ExifRaw", FIDT_BYTE, OrientationExifBlock(orientation));
        copied = exifCarried;
        // CopyModel stands first so IPTC is copied even when the EXIF block was already set.
        copied = CopyModel(target, source, FIMD_IPTC) || copied;
    } else if (format == FIF_TIFF) {
        // The bitmap's tag, which SaveFIBitmap writes into the TIFF.
        SetExifOrientation(target, orientation);
    }
    const QByteArray xmp = TagBytes(source, FIMD_XMP, "XMLPacket");
    if (!xmp.isEmpty())
        copied = SetXmp(target, XmpWithOrientation(xmp, orientation)) || copied;
    else if (!exifCarried)
        copied = SetXmp(target, XmpPacketFromExif(source)) || copied;
    // Every path after the load reaches this line, so the metadata-only bitmap is always unloaded.
    FreeImage_Unload(source);
    return copied;
}
