#pragma once
// The program's application object: the single-instance channel to a running
// first instance, the input filter while the engine runs an interactive
// calculation on the GUI thread, and the last-resort handler for exceptions
// that escape event delivery.
#include <QApplication>
#include <QLockFile>
#include <QSharedMemory>

#include <functional>
#include <memory>

class HDRApplication : public QApplication
{
    Q_OBJECT

public:
    // Saves the open project under the given path; false when there was
    // nothing to save or saving failed. Unset: no main window, nothing saved.
    using RecoverySaver = std::function<bool(const QString& path)>;

    // The channel's key files live in channelFolder, the per-user folder,
    // which must exist: one instance per user, whatever the temporary folder.
    HDRApplication(int& argc, char** argv, const QString& instanceKey, const QString& channelFolder);
    ~HDRApplication() override;

    // True when another live instance held the channel at construction.
    bool isRunning() const { return m_bRunning; }
    // Writes "1", the UTF-8 text and a zero byte into the channel (cut at the
    // segment's end); false when no other instance runs or its channel
    // could not be reached.
    bool sendMessage(const QString& message);

    void setRecoverySaver(RecoverySaver saver) { m_recoverySaver = std::move(saver); }
    // "Betriebssystem: " and the name of the running system.
    const QString& operatingSystemText() const { return m_strOperatingSystem; }

    // The engine runs a blocking interactive calculation on the GUI thread.
    static bool engineBusy();
    // The channel's size in bytes; 0 without a channel.
    qsizetype channelSize() const { return m_segment.isAttached() ? m_segment.size() : 0; }

    bool notify(QObject* receiver, QEvent* event) override;

signals:
    void messageAvailable(const QString& message);

public slots:
    void checkForMessage();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Attaches to a live owner's segment (running) or becomes the owner;
    // false when the segment could neither be attached nor created.
    bool openChannel(const QString& instanceKey, const QString& channelFolder);
    // Makes the segment unless attached, and clears its message flag.
    bool becomeOwner();
    void writeFlag(char flag);
    void handleFatal(QObject* receiver, QEvent* event, const std::exception* error, bool outOfMemory);
    bool trySaveRecovery();

    bool m_bRunning = false;
    QSharedMemory m_segment;
    // Held by the first instance for its whole run. A segment whose owner was
    // killed survives; the owner lock tells a dead owner from a live one.
    std::unique_ptr<QLockFile> m_ownerLock;
    QString m_strOperatingSystem;
    RecoverySaver m_recoverySaver;
};
