/*
 * A handler installed once sends every FreeImage and libtiff message to the DecoderMessageScope
 * current on the calling thread, or straight to the log when none is. Scopes nest per thread
 * through outer_, and helper-thread scopes forward everything to their owner, whose mutex guards
 * its lists. When an owning scope dies it writes its summary lines to the log.
 */
#include "DecoderMessages.h"

#include <FreeImage.h>
#include <QFileInfo>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <mutex>

namespace {
// Atomic because SetDecoderMessageLog may store a new log while other threads are loading it to
// write.
std::atomic<DecoderLogFunc> decoderLog{nullptr};
// Per thread: a message is raised on the thread that decodes, so each load sees only its own
// messages, and a helper thread needs its own scope built on the owner.
thread_local DecoderMessageScope* currentScope = nullptr;

void writeLog(int format, const QString& message)
{
    const QByteArray text = message.toLocal8Bit();
    if (DecoderLogFunc log = decoderLog.load())
        log(format, text.constData());
    else
        std::fprintf(stderr, "%s\n", text.constData());
}

// Only the libtiff warning handler passes true; FreeImage messages are always judged by
// DecoderMessageIsDamage.
void routeMessage(int format, const QString& message, bool warning = false)
{
    if (currentScope)
        currentScope->add(format, message, warning);
    else
        writeLog(format, message);
}

void freeImageMessage(FREE_IMAGE_FORMAT format, const char* message)
{
    routeMessage(int(format), QString::fromLocal8Bit(message ? message : ""));
}

// libtiff writes its errors and warnings to standard error unless told
// otherwise: a hundred "unknown tag" lines per TIFF with EXIF data. FreeImage
// does not set its handlers, so they are set here, found in the libtiff that
// FreeImage brought into the process (no build dependency on its headers).
QString tiffText(const char* module, const char* fmt, va_list ap)
{
    // Longer messages are cut to 511 characters and the terminator.
    char text[512];
    std::vsnprintf(text, sizeof text, fmt, ap);
    QString message = QString::fromLocal8Bit(text);
    if (module && *module)
        message = QString::fromLocal8Bit(module) + ": " + message;
    return message;
}

void tiffError(const char* module, const char* fmt, va_list ap)
{
    routeMessage(int(FIF_TIFF), tiffText(module, fmt, ap));
}

void tiffWarning(const char* module, const char* fmt, va_list ap)
{
    routeMessage(int(FIF_TIFF), tiffText(module, fmt, ap), true);
}

using TiffHandler = void (*)(const char*, const char*, va_list);
using TiffSetHandler = TiffHandler (*)(TiffHandler);

void installTiffHandlers()
{
    // RTLD_DEFAULT searches every library already loaded; when no libtiff is loaded, both lookups
    // give null and libtiff keeps its own handlers.
    if (auto set = reinterpret_cast<TiffSetHandler>(dlsym(RTLD_DEFAULT, "TIFFSetErrorHandler")))
        set(tiffError);
    if (auto set = reinterpret_cast<TiffSetHandler>(dlsym(RTLD_DEFAULT, "TIFFSetWarningHandler")))
        set(tiffWarning);
}
} // namespace

void SetDecoderMessageLog(DecoderLogFunc log)
{
    decoderLog.store(log);
    InstallDecoderMessageHandler();
}

void InstallDecoderMessageHandler()
{
    static std::once_flag once;
    // call_once keeps concurrent first calls from installing twice.
    std::call_once(once, [] {
        FreeImage_SetOutputMessage(freeImageMessage);
        installTiffHandlers();
    });
}

// Harmless phrases are tested first and win: "Unknown field with tag 700 error" lowercases to text
// holding "unknown field", so it returns false despite "error".
bool DecoderMessageIsDamage(const QString& message)
{
    static const char* const harmless[] = {"unknown tag", "extraneous bytes", "unknown field", "iccp", "srgb",
                                           "unknown jfif"};
    static const char* const damage[] = {"premature end", "corrupt", "truncat", "error", "invalid", "unexpected end",
                                         "not enough", "bad huffman", "instead of rst", "failed", "cannot read",
                                         "can not read", "out of range", "too large", "crc"};
    const QString m = message.toLower();
    for (const char* h : harmless)
        if (m.contains(QLatin1String(h)))
            return false;
    for (const char* d : damage)
        if (m.contains(QLatin1String(d)))
            return true;
    return false;
}

// The previous scope is saved so the destructor can restore it, which needs scopes on one thread
// to end in reverse order of creation.
DecoderMessageScope::DecoderMessageScope(const QString& path) : path_(path), outer_(currentScope)
{
    InstallDecoderMessageHandler();
    currentScope = this;
}

DecoderMessageScope::DecoderMessageScope(DecoderMessageScope& owner) : owner_(&owner), outer_(currentScope)
{
    InstallDecoderMessageHandler();
    currentScope = this;
}

DecoderMessageScope::~DecoderMessageScope()
{
    // Restored before the owner_ check, so a helper scope unlinks itself as well.
    currentScope = outer_;
    if (owner_)
        return;
    const QString name = QFileInfo(path_).fileName();
    // Only the first damage message is written; format_ is that of the last message or refusal
    // added.
    if (!damage_.isEmpty())
        writeLog(format_, QString("%1: %2").arg(name, damage_.first()));
    if (!warnings_.isEmpty())
        writeLog(format_, QString("%1: %2 decoder warning(s), the first: %3")
                              .arg(name)
                              .arg(warnings_.size())
                              .arg(warnings_.first()));
}

DecoderMessageScope* DecoderMessageScope::current() { return currentScope; }

bool DecoderMessageScope::damaged() const
{
    if (owner_)
        return owner_->damaged();
    const std::lock_guard<std::mutex> lock(mutex_);
    return !damage_.isEmpty();
}

void DecoderMessageScope::add(int format, const QString& message, bool warning)
{
    // A helper never locks its own mutex; the owner's lock serialises all threads of the load.
    if (owner_) {
        owner_->add(format, message, warning);
        return;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    format_ = format;
    (!warning && DecoderMessageIsDamage(message) ? damage_ : warnings_) << message;
}

void DecoderMessageScope::refuse(int format, const QString& reason)
{
    if (owner_) {
        owner_->refuse(format, reason);
        return;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    format_ = format;
    damage_ << reason;
}
