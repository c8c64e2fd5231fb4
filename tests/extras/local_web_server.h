#pragma once
// A web server on 127.0.0.1 for one test: answers every request with one status
// and body, or never answers.

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

class LokalerServer : public QTcpServer {
public:
    LokalerServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Loops because one newConnection signal can stand for several pending connections.
            while (QTcpSocket* verbindung = nextPendingConnection()) {
                connect(verbindung, &QTcpSocket::readyRead, verbindung, [this, verbindung] {
                    anfragen += verbindung->readAll();
                    // The header-end test runs on anfragen, which is shared by all connections; a
                    // request body is not waited for.
                    if (stumm || !anfragen.contains("\r\n\r\n")) return;
                    verbindung->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + inhaltsart
                                      + "\r\nContent-Length: " + QByteArray::number(körper.size())
                                      + "\r\nConnection: close\r\n\r\n" + körper);
                    // disconnectFromHost closes the socket only after the queued reply has been
                    // written.
                    verbindung->disconnectFromHost();
                });
            }
        });
    }
    QString adresse(const char* pfad = "/upd_infos/haushalt/meldungen1.htm") const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QString::fromLatin1(pfad));
    }

    // These fields are read when a reply is built, so a test sets them before the client sends its
    // request.
    int status = 200;
    QByteArray inhaltsart = "text/html; charset=windows-1252";
    QByteArray körper;
    bool stumm = false; // accepts and never answers
    QByteArray anfragen;
};
