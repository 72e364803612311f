#pragma once
// One GET request, sent at construction. downloaded() follows when the reply
// has ended: with its whole body, or with an empty body when the request
// failed, so the receiver always hears of it. Nothing waits for it.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject
{
    Q_OBJECT
public:
    FileDownloader(const QUrl& url, QObject* parent);
    ~FileDownloader() override;

    QByteArray downloadedData() const { return m_downloadedData; }

signals:
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply* reply);

private:
    QNetworkAccessManager m_networkAccess;
    QByteArray m_downloadedData;
};
