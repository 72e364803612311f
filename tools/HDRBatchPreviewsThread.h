#pragma once
// Hands out the series indexes of the batch window's previews, one queued call
// per series, at idle priority; the previews themselves are computed on the
// GUI thread. Setting the abort flag ends the handing out after the current
// index.
#include <QThread>

#include <atomic>

class HDRBatchPreviewsThread : public QThread
{
    Q_OBJECT
public:
    explicit HDRBatchPreviewsThread(quint32 count, QObject* parent = nullptr);
    ~HDRBatchPreviewsThread() override;

    void abort() { m_bAbort.store(true); }
    quint32 count() const { return m_uiCount; }

signals:
    void calculatePreview(quint32 uiPreviewIdx);

protected:
    void run() override;

private:
    quint32 m_uiCount = 0;
    std::atomic<bool> m_bAbort{false};
};
