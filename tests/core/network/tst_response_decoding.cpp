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

    // A long list is read in slices on several threads: it keeps its order, and a list with bad
    // records fails with the first one's error, as a short list does.
    void longLists_keepTheirOrderAndFailWithTheFirstBadRecord_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("notAnObjectAt"); // -1: none
        QTest::addColumn<int>("unnamedAt");
        QTest::addColumn<QString>("error"); // empty: read whole
        const QString notAnObject = u"Expected a JSON object in a list"_s;
        QTest::newRow("just under the slicing") << 2047 << -1 << -1 << QString();
        QTest::newRow("many slices, the last one short") << 10001 << -1 << -1 << QString();
        QTest::newRow("a bad record in the last slice") << 6000 << 5999 << -1 << notAnObject;
        QTest::newRow("the earlier of two bad records decides")
            << 6000 << 700 << 5000 << notAnObject;
        QTest::newRow("also when it is of the other kind") << 6000 << 5000 << 700 << u"name"_s;
    }
    void longLists_keepTheirOrderAndFailWithTheFirstBadRecord()
    {
        QFETCH(int, count);
        QFETCH(int, notAnObjectAt);
        QFETCH(int, unnamedAt);
        QFETCH(QString, error);
        QJsonArray records;
        for (int i = 0; i < count; ++i) {
            if (i == notAnObjectAt)
                records.append(i);
            else if (i == unnamedAt)
                records.append(QJsonObject{{u"title"_s, i}});
            else
                records.append(QJsonObject{{u"name"_s, QString::number(i)}});
        }
        auto list = response_decoding::listOf<Named>(
            answerWith(QJsonDocument(records).toJson(QJsonDocument::Compact)));
        if (error.isEmpty()) {
            list.waitForFinished();
            const QList<Named> names = list.result();
            QCOMPARE(names.size(), count);
            for (int i = 0; i < count; ++i)
                QCOMPARE(names.at(i).name, QString::number(i));
            return;
        }
        try {
            list.waitForFinished();
            QFAIL("the list was read");
        } catch (const DecodeError& failure) {
            QVERIFY2(failure.message().contains(error), qPrintable(failure.message()));
        }
    }
};

VELMORA_GUILESS_TEST(TestResponseDecoding)
#include "tst_response_decoding.moc"
