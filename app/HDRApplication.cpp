#include "HDRApplication.h"
#include "InstanceChannelKey.h"
#include "engine/core/MP_Buffers.h"

#include <QDir>
#include <QMetaMethod>
#include <QSysInfo>
#include <QTimer>
#include <QtDebug>

#include <cstring>

namespace {
// One page: every read and write is bounded by the size the segment reports.
constexpr qsizetype channelBytes = 4096;
constexpr int pollIntervalMs = 100;
// A start waits this long at most for the one deciding before it.
constexpr int startLockWaitMs = 30000;
// Memory the engine keeps for the next run goes back after a minute without one.
constexpr int keptMemoryCheckMs = 15000;
constexpr double keptMemoryIdleMs = 60000.0;
} // namespace

HDRApplication::HDRApplication(int& argc, char** argv, const QString& instanceKey, const QString& channelFolder)
    : QApplication(argc, argv)
{
    installEventFilter(this);
    auto* idleCheck = new QTimer(this);
    connect(idleCheck, &QTimer::timeout, this, [] { MP_GiveBackKeptBlocksIdleFor(keptMemoryIdleMs); });
    idleCheck->start(keptMemoryCheckMs);
    if (!openChannel(instanceKey, channelFolder)) {
        qDebug("Unable to create single instance.");
        return;
    }
    if (!m_bRunning) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &HDRApplication::checkForMessage);
        timer->start(pollIntervalMs);
    }
    m_strOperatingSystem = tr("Betriebssystem") + ": " + QSysInfo::prettyProductName();
}

HDRApplication::~HDRApplication()
{
    // The last process that lets go removes the segment.
    if (m_segment.isAttached())
        m_segment.detach();
}

bool HDRApplication::openChannel(const QString& instanceKey, const QString& channelFolder)
{
    const ChannelFolderScope keyFiles(channelFolder);
    m_segment.setKey(instanceKey);
    // Starts decide one after another: whoever holds the start lock takes the
    // owner lock and makes the segment before the next one looks, so of any
    // number of simultaneous starts exactly one becomes the first instance.
    // Only a dead holder makes either lock stale, never its age.
    QLockFile startLock(InstanceStartLockPath(instanceKey, channelFolder));
    startLock.setStaleLockTime(0);
    if (!startLock.tryLock(startLockWaitMs)) {
        if (startLock.error() == QLockFile::LockFailedError)
            return false; // the start before this one hangs
        // No lock file can be made here: the segment alone decides.
        m_bRunning = m_segment.attach();
        return m_bRunning || becomeOwner();
    }
    auto lock = std::make_unique<QLockFile>(InstanceOwnerLockPath(instanceKey, channelFolder));
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_ownerLock = std::move(lock);
        // A segment left behind by a killed owner is taken over as it is.
        return (m_segment.attach() || m_segment.create(channelBytes)) && becomeOwner();
    }
    // A live owner holds the lock and made the segment while it held the
    // start lock; this start only hands its arguments over.
    m_bRunning = true;
    return m_segment.attach();
}

bool HDRApplication::becomeOwner()
{
    if (!m_segment.isAttached() && !m_segment.create(channelBytes))
        return false;
    // Cleared before the start lock is released, so a message of the next
    // start is never overwritten.
    writeFlag('0');
    return true;
}

void HDRApplication::writeFlag(char flag)
{
    if (!m_segment.isAttached() || m_segment.size() < 1)
        return;
    m_segment.lock();
    static_cast<char*>(m_segment.data())[0] = flag;
    m_segment.unlock();
}

bool HDRApplication::sendMessage(const QString& message)
{
    if (!m_bRunning || !m_segment.isAttached())
        return false;
    QByteArray bytes = "1" + message.toUtf8();
    bytes.append('\0');
    m_segment.lock();
    const qsizetype n = qMin(bytes.size(), m_segment.size());
    std::memcpy(m_segment.data(), bytes.constData(), size_t(n));
    m_segment.unlock();
    return true;
}

void HDRApplication::checkForMessage()
{
    // A message that arrives while the first instance still starts (its
    // start-up lets events through) waits until the window listens.
    if (!m_segment.isAttached() || !isSignalConnected(QMetaMethod::fromSignal(&HDRApplication::messageAvailable)))
        return;
    m_segment.lock();
    const QByteArray copy(static_cast<const char*>(m_segment.constData()), m_segment.size());
    m_segment.unlock();
    if (copy.isEmpty() || copy.at(0) == '0')
        return;
    QByteArray text = copy.mid(1);
    const qsizetype end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    emit messageAvailable(QString::fromUtf8(text));
    writeFlag('0');
}

bool HDRApplication::event(QEvent* event)
{
    // Files arrive as arguments through the channel, never as open events.
    if (event->type() == QEvent::FileOpen)
        return true;
    return QApplication::event(event);
}
