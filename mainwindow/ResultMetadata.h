#pragma once
// The metadata of the master exposure in a result file: its EXIF, IPTC and
// XMP go into the bitmap about to be saved, as far as FreeImage writes them
// for the result's format, and the result reads upright whatever the
// source's orientation said (the program shows and saves the picture as it is).
#include <FreeImage.h>
#include <QByteArray>
#include <QString>

// Copies what the file at sourcePath holds into target: a JPEG result takes
// the EXIF block itself, the IPTC records and the XMP packet; TIFF and PNG
// results take the XMP packet (FreeImage writes neither EXIF tags nor IPTC
// there). Where the source's EXIF cannot travel as a block and the source has
// no XMP packet, a packet is made of its camera make and model and its dates.
// Other formats, an empty path or a source without metadata: nothing. True
// when anything was copied.
bool CopySourceMetadata(FIBITMAP* target, FREE_IMAGE_FORMAT format, const QString& sourcePath);

// The EXIF block as a JPEG holds it ("Exif" and two zero bytes, then a TIFF
// stream; the prefix may be missing) with the orientation set upright and the
// thumbnail directory unlinked, as the source's thumbnail does not show the
// result. A block whose structure is not understood comes back unchanged.
QByteArray UprightExifBlock(const QByteArray& block);

// An XMP packet holding the make, model, capture, digitising and change
// dates of the source's EXIF tags; empty when it has none of them.
QByteArray XmpPacketFromExif(FIBITMAP* source);
