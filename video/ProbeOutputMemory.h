#pragma once
// The outputs of successful probes, kept while the program runs. A video save
// probes its source at the set-up, in the job, in the frame pass and again in
// the dock's update afterwards, each time into report files that the job has
// just removed; the same probe of a file that has not changed since is
// answered from here without starting ffprobe again. A file is the same
// while its device, inode, size and modification and change times are; the
// program likewise, so another or a replaced ffprobe probes anew.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace ProbeOutputMemory {
// The output kept for the program run with these arguments on the file that
// is the last argument; none when there is none or the file has changed.
std::optional<QByteArray> Find(const QString& program, const QStringList& arguments);
// Keeps the output of a successful run (only when the last argument is an
// existing file).
void Store(const QString& program, const QStringList& arguments, const QByteArray& output);
// Forgets every output.
void Clear();
} // namespace ProbeOutputMemory
