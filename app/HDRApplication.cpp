#include "HDRApplication.h"
#include "InstanceChannelKey.h"

#include <QDir>
#include <QSysInfo>
#include <QTimer>
#include <QtDebug>

#include <cstring>

namespace {
// One page: every read and write is bounded by the size the segment reports.
constexpr qsizetype channelBytes = 4096;
constexpr int pollIntervalMs = 100;
} // namespace

HDRApplication::HDRApplication(int& argc, char** argv, const QString& instanceKey, const QString& channelFolder)
    : QApplication(argc, argv)
{
    installEventFilter(this);
    if (!openChannel(instanceKey, channelFolder)) {
        qDebug("Unable to create single instance.");
        return;
    }
    if (!m_bRunning) {
        writeFlag('0');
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
    auto lock = std::make_unique<QLockFile>(InstanceOwnerLockPath(instanceKey, channelFolder));
    // Only a dead owner makes the lock stale, never its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_ownerLock = std::move(lock);
        // A segment left behind by a killed owner is taken over as it is.
        return m_segment.attach() || m_segment.create(channelBytes);
    }
    // A live owner holds the lock (or no lock file can be made here: then the
    // segment alone decides, as it always did).
    if (m_segment.attach()) {
        m_bRunning = true;
        return true;
    }
    return m_segment.create(channelBytes);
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
    if (!m_bRunning)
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
    if (!m_segment.isAttached())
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
