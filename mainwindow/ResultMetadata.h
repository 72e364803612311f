#pragma once
// The metadata of the master exposure in a result file: its EXIF, IPTC and
// XMP go into the bitmap about to be saved, as far as FreeImage writes them
// for the result's format, and the result's orientation is the one its pixels
// are shown with (upright when the load turned them, the source's own when it
// left them as stored), so every viewer shows the result as it showed the source.
#include <FreeImage.h>
#include <QByteArray>
#include <QString>

class CExposure;

// Where a result's metadata comes from: the master exposure's file and the
// orientation its pixels are shown with.
struct SResultSource
{
    QString path;
    int orientation = 1;
    // The exposure's file and pixel orientation; empty without an exposure.
    static SResultSource Of(const CExposure* exposure);
};

// Copies what the source's file holds into target: a JPEG result takes the
// EXIF block itself, the IPTC records and the XMP packet; TIFF and PNG results
// take the XMP packet (FreeImage writes neither EXIF tags nor IPTC there).
// Where the source's EXIF cannot travel as a block and the source has no XMP
// packet, a packet is made of its camera make and model and its dates. The
// orientation goes with them: into the EXIF block and the packet, into the
// bitmap's tag (SaveFIBitmap writes it into a TIFF) and, for a JPEG whose
// source had no EXIF block, into a block of its own when it is not upright.
// Other formats, an empty path or a source without metadata: nothing. True
// when anything was copied.
bool CopySourceMetadata(FIBITMAP* target, FREE_IMAGE_FORMAT format, const SResultSource& source);

// The EXIF block as a JPEG holds it ("Exif" and two zero bytes, then a TIFF
// stream; the prefix may be missing) with its orientation set to the given
// value and the thumbnail directory unlinked, as the source's thumbnail does
// not show the result. A block whose structure is not understood comes back
// unchanged.
QByteArray ExifBlockWithOrientation(const QByteArray& block, int orientation);
inline QByteArray UprightExifBlock(const QByteArray& block) { return ExifBlockWithOrientation(block, 1); }
// A JPEG's EXIF block holding only the orientation.
QByteArray OrientationExifBlock(int orientation);

// An XMP packet holding the make, model, capture, digitising and change
// dates of the source's EXIF tags; empty when it has none of them.
QByteArray XmpPacketFromExif(FIBITMAP* source);
