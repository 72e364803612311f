#pragma once
// A small HTTP server on 127.0.0.1 for the start-up downloads. It records the
// path of every request and holds it until the test answers: with a document
// chosen by a part of the path, with a 404, by closing the connection, later
// (a delay in milliseconds), or never. Nothing is sent anywhere else; it stops
// with the object.
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class RecordingServer
{
public:
    enum class EAnswer { Document, NotFound, Close };

    RecordingServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_pending[socket] += socket->readAll();
                    const QByteArray& request = m_pending[socket];
                    if (!request.contains("\r\n\r\n") || m_waiting.contains(socket))
                        return;
                    paths << QString::fromLatin1(request.split(' ').value(1));
                    m_waiting << socket;
                    m_waitingPaths << paths.back();
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    ~RecordingServer() { m_server.close(); }
    RecordingServer(const RecordingServer&) = delete;
    RecordingServer& operator=(const RecordingServer&) = delete;

    QString Address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // Stops listening: later requests find no server.
    void Stop() { m_server.close(); }

    // Answers every waiting request, after delayMs when it is positive. A
    // document is the body of the last key that the path contains (an empty
    // body when none does).
    void AnswerAll(const QHash<QString, QByteArray>& bodies, EAnswer answer = EAnswer::Document, int delayMs = 0)
    {
        for (int i = 0; i < m_waiting.size(); ++i) {
            QPointer<QTcpSocket> socket = m_waiting[i];
            const QString path = m_waitingPaths[i];
            auto send = [socket, path, bodies, answer] {
                if (!socket)
                    return;
                if (answer == EAnswer::Close) {
                    socket->abort();
                    return;
                }
                QByteArray body;
                for (auto it = bodies.cbegin(); it != bodies.cend(); ++it)
                    if (path.contains(it.key()))
                        body = it.value();
                const QByteArray status = answer == EAnswer::NotFound ? "404 Not Found" : "200 OK";
                if (answer == EAnswer::NotFound)
                    body = "not here";
                socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body);
                socket->flush();
            };
            if (delayMs > 0)
                QTimer::singleShot(delayMs, socket, send);
            else
                send();
        }
        m_waiting.clear();
        m_waitingPaths.clear();
    }

    QStringList paths;

private:
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
    QList<QTcpSocket*> m_waiting;
    QStringList m_waitingPaths;
};

// Points the program's download server at an address for one test.
class ServerSetting
{
public:
    explicit ServerSetting(const QString& address) { qputenv("ZR_TEST_DOWNLOAD_SERVER", address.toUtf8()); }
    ~ServerSetting() { qunsetenv("ZR_TEST_DOWNLOAD_SERVER"); }
    ServerSetting(const ServerSetting&) = delete;
    ServerSetting& operator=(const ServerSetting&) = delete;
};
