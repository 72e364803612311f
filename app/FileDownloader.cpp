#include "FileDownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>

FileDownloader::FileDownloader(const QUrl& url, QObject* parent) : QObject(parent)
{
    connect(&m_networkAccess, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    m_networkAccess.get(QNetworkRequest(url));
}

FileDownloader::~FileDownloader() = default;

void FileDownloader::fileDownloaded(QNetworkReply* reply)
{
    // An error reply (no server, refused, not found) counts as an empty body.
    m_downloadedData = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    reply->deleteLater();
    emit downloaded();
}
