#include "await.h"
#include "plugins/network/qt_http_transport.h"
#include "test_registry.h"

#include <atomic>
#include <memory>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

using namespace velmora;
using velmora::testing::busyWaitUntil;
using namespace Qt::StringLiterals;

namespace {

// An HTTP server on a thread of its own, so that it answers while the test's thread is busy:
// every request gets `bodyBytes` bytes of JSON-ish text, or no answer at all (`answers` false).
class ServerThread final : public QThread {
public:
    ServerThread(qint64 bodyBytes, bool answers)
        : m_bodyBytes(bodyBytes)
        , m_answers(answers)
    {
        start();
        m_ready.acquire();
    }
    ~ServerThread() override
    {
        quit();
        wait();
    }

    QUrl url() const { return QUrl(u"http://127.0.0.1:%1/big"_s.arg(m_port)); }
    // How many requests have arrived whole.
    int heard() const { return m_heard; }

protected:
    void run() override
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        m_port = server.serverPort();
        const QByteArray body(m_bodyBytes, 'x');
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, &body] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                ++m_heard;
                if (!m_answers)
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                              "Content-Length: "
                              + QByteArray::number(body.size()) + "\r\n\r\n");
                socket->write(body);
            });
        });
        m_ready.release();
        exec();
    }

private:
    qint64 m_bodyBytes;
    bool m_answers;
    quint16 m_port = 0;
    QSemaphore m_ready;
    std::atomic<int> m_heard = 0;
};

// What an exchange has reported so far.
struct Heard {
    int arriving = 0;
    int finished = 0;
    qint64 availableAtFirstArrival = -1;
    HttpExchange* exchange = nullptr;

    HttpExchangeEvents events()
    {
        HttpExchangeEvents events;
        events.bodyArriving = [this] {
            if (arriving++ == 0)
                availableAtFirstArrival = exchange->bytesAvailable();
        };
        events.finished = [this] { ++finished; };
        return events;
    }
    int count() const { return arriving + finished; }
};

HttpOutgoing get(const QUrl& url)
{
    return {.method = "GET", .url = url, .headers = {}, .body = {}, .extraCaCertificates = {}};
}

} // namespace

// The transport carries its exchanges on a thread of its own and hands the starting thread
// each answer's body whole.
class TestQtHttpTransport : public QObject {
    Q_OBJECT

private slots:
    void answer_arrivesWhileTheCallerIsBusy_andIsHandedOverWhole()
    {
        constexpr qint64 kBytes = 3 * 1024 * 1024;
        ServerThread server(kBytes, true);
        QtHttpTransport transport;
        QObject owner;
        Heard heard;
        heard.exchange = transport.start(get(server.url()), heard.events(), &owner);
        QVERIFY(heard.exchange);

        // This thread does something else, running no event loop, until the network thread has
        // gathered the whole answer (however long the machine takes to send it).
        QVERIFY(busyWaitUntil([&] { return heard.exchange->bytesAvailable() == kBytes; },
                              "the answer did not arrive while this thread was busy"));
        QTRY_COMPARE(heard.finished, 1);
        // Told once of the arrival, by then the whole body was there, taken in one piece.
        QCOMPARE(heard.arriving, 1);
        QCOMPARE(heard.availableAtFirstArrival, kBytes);
        QCOMPARE(heard.exchange->status(), std::optional(200));
        QCOMPARE(heard.exchange->announcedLength(), std::optional(kBytes));
        QVERIFY(!heard.exchange->breakage());
        const QByteArray body = heard.exchange->readAll();
        QCOMPARE(body.size(), kBytes);
        QVERIFY(body.startsWith("xxx") && body.endsWith("xxx"));
        QCOMPARE(heard.exchange->bytesAvailable(), 0);
        heard.exchange->release();
    }

    void abort_finishesAtOnceAsCancelled_andNothingFollows()
    {
        ServerThread server(0, false); // never answers
        QtHttpTransport transport;
        QObject owner;
        Heard heard;
        heard.exchange = transport.start(get(server.url()), heard.events(), &owner);
        QTRY_COMPARE(server.heard(), 1); // on the wire, waiting
        QVERIFY(heard.exchange->isRunning());

        heard.exchange->abort();
        QCOMPARE(heard.finished, 1);
        QVERIFY(!heard.exchange->isRunning());
        QVERIFY(heard.exchange->hasFailed());
        const auto broke = heard.exchange->breakage();
        QVERIFY(broke);
        QCOMPARE(broke->kind, HttpErrorKind::Cancel);
        // The reply's own end on the network thread is not reported a second time: it was told
        // here before the network thread took up an exchange asked after the abort, and so
        // before that one's end.
        ServerThread answering(0, true);
        QObject another;
        Heard next;
        next.exchange = transport.start(get(answering.url()), next.events(), &another);
        QTRY_COMPARE(next.finished, 1);
        next.exchange->release();
        QCOMPARE(heard.count(), 1);
    }

    void deletedOwner_hearsNothingMore()
    {
        ServerThread server(1024 * 1024, true);
        QtHttpTransport transport;
        auto owner = std::make_unique<QObject>();
        Heard heard;
        heard.exchange = transport.start(get(server.url()), heard.events(), owner.get());
        // The answer arrives meanwhile; its events wait for this thread, which runs no loop.
        QVERIFY(busyWaitUntil([&] { return heard.exchange->bytesAvailable() == 1024 * 1024; },
                              "the answer did not arrive"));
        owner.reset();

        // The transport goes on serving others; by the end of the next exchange, everything the
        // first one's network side did has been told here, or to nobody.
        QObject another;
        Heard next;
        next.exchange = transport.start(get(server.url()), next.events(), &another);
        QTRY_COMPARE(next.finished, 1);
        QCOMPARE(next.exchange->readAll().size(), 1024 * 1024);
        next.exchange->release();
        QCOMPARE(heard.count(), 0);
    }
};

VELMORA_TEST(TestQtHttpTransport)
#include "tst_qt_http_transport.moc"
