/*
 * Checks which hosts isLoopbackHost accepts as this machine. A table of addresses drives one test,
 * which lets QUrl extract each host before asking. A second test passes a raw string, for a case
 * kept apart from URL parsing.
 */
#include "core/network/loopback_host.h"
#include "test_registry.h"

#include <QtTest>
#include <QUrl>

using namespace velmora;
using namespace Qt::StringLiterals;

// Plain http and a stand-in update server's certificate are allowed to this machine only, so a
// host must be taken for this machine only when it cannot reach another.
class TestLoopbackHost : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with hostOfAnAddress by the _data suffix and runs that slot once per row,
    // so both must be renamed together.
    void hostOfAnAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("loopback");
        QTest::newRow("localhost") << u"http://localhost:8080/"_s << true;
        QTest::newRow("localhost in capitals") << u"http://LOCALHOST/"_s << true;
        QTest::newRow("127.0.0.1") << u"http://127.0.0.1:9/"_s << true;
        QTest::newRow("elsewhere in 127/8") << u"http://127.12.0.254/"_s << true;
        QTest::newRow("IPv6 loopback") << u"http://[::1]:8443/"_s << true;
        QTest::newRow("IPv6 written out") << u"http://[0:0:0:0:0:0:0:1]/"_s << true;
        QTest::newRow("IPv4-mapped loopback") << u"http://[::ffff:127.0.0.1]/"_s << true;
        QTest::newRow("IPv4-mapped elsewhere") << u"http://[::ffff:10.0.0.1]/"_s << false;
        QTest::newRow("128.0.0.1") << u"http://128.0.0.1/"_s << false;
        QTest::newRow("a private address") << u"http://192.168.1.10/"_s << false;
        QTest::newRow("unspecified") << u"http://0.0.0.0/"_s << false;
        QTest::newRow("IPv6 unspecified") << u"http://[::]/"_s << false;
        QTest::newRow("name starting like an address")
            << u"http://127.0.0.1.example.com/"_s << false;
        QTest::newRow("localhost as a subdomain") << u"http://localhost.example.com/"_s << false;
        QTest::newRow("a name under localhost") << u"http://api.localhost/"_s << false;
        QTest::newRow("service name") << u"https://api.velmora.app/"_s << false;
        QTest::newRow("no host") << u"file:///tmp/x"_s << false;
    }

    void hostOfAnAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, loopback);
        QCOMPARE(isLoopbackHost(QUrl(address, QUrl::StrictMode).host()), loopback);
    }

    void hostWithAnEmbeddedNul_isNotLoopback()
    {
        QVERIFY(!isLoopbackHost(u"127.0.0.1\0.example.com"_s));
    }
};

VELMORA_GUILESS_TEST(TestLoopbackHost)
#include "tst_loopback_host.moc"
