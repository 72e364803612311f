/*
 * Keeps outputs in a process-wide deque, oldest first. Find and Store both stat the program and
 * the last argument; an entry answers only when program text, arguments and both identities all
 * match, and Store keeps one entry per program and arguments.
 */
#include "ProbeOutputMemory.h"

#include <QFile>
#include <QHash>

#include <sys/stat.h>

#include <deque>

namespace ProbeOutputMemory {
namespace {
// Enough for the reports of a few files with several streams each.
constexpr size_t kKeptOutputs = 64;

// The change time also moves when only metadata changes, so even a permission change makes a file
// differ.
struct SFileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const SFileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec
               && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

std::optional<SFileIdentity> probeFileIdentity(const QString& path)
{
    struct stat info{};
    // Only regular files count: an empty path, a failed stat or a directory gives none, and such
    // runs are neither found nor stored.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return SFileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

struct SKeptOutput
{
    QString program;
    QStringList arguments;
    SFileIdentity programIdentity;
    SFileIdentity fileIdentity;
    QByteArray output;
};

std::deque<SKeptOutput>& keptProbeOutputs()
{
    static std::deque<SKeptOutput> kept;
    return kept;
}

// Both identities of a run, none when either file is missing.
bool runIdentities(const QString& program, const QStringList& arguments, SFileIdentity* programIdentity,
                   SFileIdentity* fileIdentity)
{
    if (arguments.isEmpty())
        return false;
    const std::optional<SFileIdentity> programFile = probeFileIdentity(program);
    // The last argument is taken as the probed file, whatever the other arguments are.
    const std::optional<SFileIdentity> probedFile = probeFileIdentity(arguments.last());
    if (!programFile || !probedFile)
        return false;
    *programIdentity = *programFile;
    *fileIdentity = *probedFile;
    return true;
}
} // namespace

std::optional<QByteArray> Find(const QString& program, const QStringList& arguments)
{
    SFileIdentity programIdentity;
    SFileIdentity fileIdentity;
    if (!runIdentities(program, arguments, &programIdentity, &fileIdentity))
        return std::nullopt;
    // Program text and arguments must also be equal, so two different paths to the same ffprobe
    // are kept apart.
    for (const SKeptOutput& kept : keptProbeOutputs()) {
        if (kept.program == program && kept.arguments == arguments && kept.programIdentity == programIdentity
            && kept.fileIdentity == fileIdentity)
            return kept.output;
    }
    return std::nullopt;
}

void Store(const QString& program, const QStringList& arguments, const QByteArray& output)
{
    SFileIdentity programIdentity;
    SFileIdentity fileIdentity;
    if (!runIdentities(program, arguments, &programIdentity, &fileIdentity))
        return;
    std::deque<SKeptOutput>& kept = keptProbeOutputs();
    // Dropping the older entry first keeps the newest at the back, so trimming from the front
    // removes the least recently stored; a 65th distinct run drops the first.
    std::erase_if(kept, [&](const SKeptOutput& old) { return old.program == program && old.arguments == arguments; });
    kept.push_back({program, arguments, programIdentity, fileIdentity, output});
    while (kept.size() > kKeptOutputs)
        kept.pop_front();
}

void Clear()
{
    keptProbeOutputs().clear();
}
} // namespace ProbeOutputMemory
