#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// One HTTP request as the test server saw it. Header names are lower-cased.
struct RecordedRequest {
    QByteArray method;
    QUrl url; // path and query of the request target
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

// A minimal HTTP/1.1 server on 127.0.0.1 for the tests: it records every request and
// answers each with the same canned response, or stays silent.
class LocalHttpServer : public QObject {
public:
    LocalHttpServer();

    quint16 port() const { return server_.serverPort(); }
    // "http://127.0.0.1:<port>" followed by `pathAndQuery`.
    QString url(const QString &pathAndQuery) const;

    void respond(int status, const QByteArray &body, const QByteArray &contentType = "application/xml");
    // Requests are read and recorded but never answered.
    void setSilent(bool silent) { silent_ = silent; }

    const QList<RecordedRequest> &requests() const { return requests_; }
    bool waitForRequests(qsizetype count);

    // A port on 127.0.0.1 where nothing listens.
    static quint16 closedPort();

private:
    void accept();
    void read(QTcpSocket *socket);

    QTcpServer server_;
    QMap<QTcpSocket *, QByteArray> buffers_;
    QList<RecordedRequest> requests_;
    int status_ = 200;
    QByteArray body_;
    QByteArray contentType_ = "application/xml";
    bool silent_ = false;
};
