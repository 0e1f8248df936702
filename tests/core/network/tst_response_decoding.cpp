#include "core/network/http_error.h"
#include "core/network/response_decoding.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

struct Named {
    QString name;

    static Named fromJson(const QJsonObject& json) { return {json::requireString(json, u"name")}; }
};

QFuture<ApiResponse> answerWith(const QByteArray& body)
{
    return QtFuture::makeReadyFuture(ApiResponse{200, {}, body});
}

// The number of names read, or -1 when the call failed as an unreadable answer.
template <typename T> int countOf(QFuture<QList<T>> list)
{
    try {
        list.waitForFinished();
        return int(list.result().size());
    } catch (const DecodeError&) {
        return -1;
    }
}

} // namespace

// Answers the service may give as none: no body, or a JSON null, read as an empty list or
// object; anything else must be of the expected kind.
class TestResponseDecoding : public QObject {
    Q_OBJECT

private slots:
    void noneAnswers_readAsEmptyOnlyWhereTheRuleSays_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("orEmpty");    // listOrEmpty: names read, -1 fails
        QTest::addColumn<int>("orNull");     // listOrEmptyOnNull
        QTest::addColumn<int>("objectKeys"); // objectOrEmpty: keys read, -1 fails
        QTest::newRow("no body") << QByteArray() << 0 << -1 << 0;
        QTest::newRow("blanks only") << QByteArray(" \r\n") << 0 << -1 << 0;
        QTest::newRow("null") << QByteArray("null") << 0 << 0 << 0;
        QTest::newRow("null among blanks") << QByteArray(" null\n") << 0 << 0 << 0;
        QTest::newRow("an empty list") << QByteArray("[]") << 0 << 0 << -1;
        QTest::newRow("a list") << QByteArray(R"([{"name": "A"}, {"name": "B"}])") << 2 << 2 << -1;
        QTest::newRow("an object") << QByteArray(R"({"name": "A"})") << -1 << -1 << 1;
        QTest::newRow("not JSON") << QByteArray("<html>") << -1 << -1 << -1;
        QTest::newRow("a text that begins like null") << QByteArray("nullx") << -1 << -1 << -1;
        QTest::newRow("a bad element") << QByteArray(R"([{"name": 5}])") << -1 << -1 << -1;
    }
    void noneAnswers_readAsEmptyOnlyWhereTheRuleSays()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, orEmpty);
        QFETCH(int, orNull);
        QFETCH(int, objectKeys);
        QCOMPARE(countOf(response_decoding::listOrEmpty<Named>(answerWith(body))), orEmpty);
        QCOMPARE(countOf(response_decoding::listOrEmptyOnNull<Named>(answerWith(body))), orNull);
        int keys = -1;
        try {
            auto object = response_decoding::objectOrEmpty(answerWith(body));
            object.waitForFinished();
            keys = int(object.result().size());
        } catch (const DecodeError&) {
        }
        QCOMPARE(keys, objectKeys);
    }

    void readersWithContext_handTheContextToEachRecord()
    {
        struct Stamped {
            QString name;
            int stamp = 0;
            static Stamped fromJson(const QJsonObject& json, int stamp)
            {
                return {json::requireString(json, u"name"), stamp};
            }
        };
        auto list =
            response_decoding::listOf<Stamped>(answerWith(R"([{"name": "A"}, {"name": "B"}])"), 7);
        list.waitForFinished();
        QCOMPARE(list.result().size(), 2);
        QCOMPARE(list.result().at(1).name, u"B"_s);
        QCOMPARE(list.result().at(1).stamp, 7);
        QCOMPARE(countOf(response_decoding::listOf<Stamped>(answerWith("null"), 7)), -1);
        // A list the service may answer with none lists nothing, with a context as without.
        QCOMPARE(countOf(response_decoding::listOrEmpty<Stamped>(answerWith("null"), 7)), 0);
        QCOMPARE(countOf(response_decoding::listOrEmpty<Stamped>(answerWith({}), 7)), 0);
        auto orEmpty = response_decoding::listOrEmpty<Stamped>(answerWith(R"([{"name": "A"}])"), 3);
        orEmpty.waitForFinished();
        QCOMPARE(orEmpty.result().at(0).stamp, 3);
        QCOMPARE(
            countOf(response_decoding::listOrEmpty<Stamped>(answerWith(R"({"name": "A"})"), 3)),
            -1);

        auto object = response_decoding::objectOf<Stamped>(answerWith(R"({"name": "C"})"), 9);
        object.waitForFinished();
        QCOMPARE(object.result().name, u"C"_s);
        QCOMPARE(object.result().stamp, 9);
        auto notAnObject =
            response_decoding::objectOf<Stamped>(answerWith(R"([{"name": "C"}])"), 9);
        QVERIFY_THROWS_EXCEPTION(DecodeError, notAnObject.waitForFinished());
    }
};

VELMORA_GUILESS_TEST(TestResponseDecoding)
#include "tst_response_decoding.moc"
