#pragma once
// The decoders underneath FreeImage report damage only through messages: a
// JPEG cut short still comes back as a full-size picture, with "Premature end
// of JPEG file" said on the side. One process-wide handler takes every such
// message and hands it to the load running on the thread that caused it, so
// that load can fail; messages outside a load go to the log as they come.

#include <QString>
#include <QStringList>

#include <mutex>

// Where messages outside a load, and each load's summary line, are written.
using DecoderLogFunc = void (*)(int format, const char* message);

// Sets the log (null: standard error). Installs the handler when not yet done.
void SetDecoderMessageLog(DecoderLogFunc log);
// Installs the handler for FreeImage and libtiff once; later calls do nothing.
void InstallDecoderMessageHandler();

// Whether a decoder message tells of a damaged file (a cut or corrupt stream,
// a read error) rather than of something harmless (an unknown tag, stray
// bytes between markers, an odd colour profile).
bool DecoderMessageIsDamage(const QString& message);

// Collects the decoder messages of one load on the calling thread while alive.
// On destruction it writes at most two lines to the log: the first damage
// message, and the warnings counted into one line.
class DecoderMessageScope
{
public:
    explicit DecoderMessageScope(const QString& path);
    // A scope on a helper thread of `owner`'s load (a band of a banded
    // decode): its messages join the owner's, and it writes no lines itself.
    explicit DecoderMessageScope(DecoderMessageScope& owner);
    ~DecoderMessageScope();
    DecoderMessageScope(const DecoderMessageScope&) = delete;
    DecoderMessageScope& operator=(const DecoderMessageScope&) = delete;

    // A message of the decoders (`warning`: said to be harmless by the
    // decoder itself), or a refusal of the loader's own checks.
    void add(int format, const QString& message, bool warning = false);
    void refuse(int format, const QString& reason);
    bool damaged() const;
    // The scope of the load running on the calling thread, or null.
    static DecoderMessageScope* current();

private:
    DecoderMessageScope* owner_ = nullptr;
    mutable std::mutex mutex_; // helper threads add while the load runs
    QString path_;
    int format_ = -1;
    QStringList damage_;
    QStringList warnings_;
    DecoderMessageScope* outer_;
};
