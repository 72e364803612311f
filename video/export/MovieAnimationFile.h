#pragma once
// Joins JPEG files into a Motion-JPEG QuickTime movie of 800 x 600 frames,
// one second each, without an external encoder.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The "moov" atom (736 bytes) for the sizes of the 14 frames in order.
QByteArray MovieAnimationMoov(const std::vector<quint32>& frameSizes);

// Writes "ftyp", "wide", "mdat" with the files byte for byte and "moov" to
// path, atomically: a failed write leaves an earlier file as it was. A file
// that cannot be read counts with size 0. True when the movie is in place.
bool WriteMovieAnimation(const QString& path, const QStringList& framePaths);
