#include "FileDownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>

FileDownloader::FileDownloader(const QUrl& url, QObject* parent) : QObject(parent)
{
    connect(&m_networkAccess, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    QNetworkRequest request(url);
    // A server that never answers ends the request like a late reply.
    request.setTransferTimeout(TransferTimeoutMs);
    m_networkAccess.get(request);
}

FileDownloader::~FileDownloader() = default;

void FileDownloader::fileDownloaded(QNetworkReply* reply)
{
    m_iHttpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_bSucceeded = reply->error() == QNetworkReply::NoError;
    // An error reply (no server, refused, not found) counts as an empty body.
    m_downloadedData = m_bSucceeded ? reply->readAll() : QByteArray();
    reply->deleteLater();
    emit downloaded();
}
