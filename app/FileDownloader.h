#pragma once
// One GET request, sent at construction with a transfer timeout of 2000 ms.
// downloaded() follows when the reply has ended: with its whole body, its HTTP
// status and whether it ended without a network error, so the receiver always
// hears of it and can tell a good answer from a failure. Nothing waits for it.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject
{
    Q_OBJECT
public:
    static constexpr int TransferTimeoutMs = 2000;

    FileDownloader(const QUrl& url, QObject* parent);
    ~FileDownloader() override;

    QByteArray downloadedData() const { return m_downloadedData; }
    // The reply's HTTP status; 0 before the reply or when none came.
    int httpStatus() const { return m_iHttpStatus; }
    // The reply ended without a network error (an HTTP error status counts
    // as an error too).
    bool succeeded() const { return m_bSucceeded; }

signals:
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply* reply);

private:
    QNetworkAccessManager m_networkAccess;
    QByteArray m_downloadedData;
    int m_iHttpStatus = 0;
    bool m_bSucceeded = false;
};
