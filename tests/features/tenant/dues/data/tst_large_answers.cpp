/*
 * Checks how DuesRepository::listBalances handles an answer longer than
 * ApiClient::kParseOnWorkerBytes. manyBalances() builds the list, and the fixture must be given
 * the answer before the repository asks for it through the fixture's client. Two tests wait for
 * the records to arrive, one of them with Qt's global pool blocked; the third sends damaged bodies
 * and expects a DecodeError.
 */
#include "await.h"
#include "core/async/guarded.h"
#include "dues_fixtures.h"
#include "features/tenant/dues/data/dues_repository.h"
#include "repository_fixture.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kBalances = u"/dues/balances"_s;

// A balance list longer than the client reads on the UI thread.
QJsonArray manyBalances()
{
    QJsonArray rows;
    // Rows are added 200 at a time and the whole array is serialized before each further round, so
    // the length is measured on the compact JSON itself. The 1024 spare bytes keep the body above
    // the limit even after a test cuts one byte off it.
    for (int i = 1; rows.size() == 0
                    || QJsonDocument(rows).toJson(QJsonDocument::Compact).size()
                           < ApiClient::kParseOnWorkerBytes + 1024;
         ++i) {
        for (int j = 0; j < 200; ++j) {
            QJsonObject row = fixtures::unitBalance();
            // Unit numbers do not repeat: the first round gives 200 to 399, the second 400 to 599.
            // A lost or swapped record therefore shows when compared.
            row.insert(u"unit_number"_s, QString::number(i * 200 + j));
            row.insert(u"balance"_s, QString(QString::number(i * 200 + j) + u".25"_s));
            rows.append(row);
        }
    }
    return rows;
}

} // namespace

class TestLargeAnswers : public QObject {
    Q_OBJECT

private slots:
    void aLargeAnswer_isReadOffTheUiThread_andArrivesOnItWithEveryRecord()
    {
        RepositoryFixture f;
        const QJsonArray rows = manyBalances();
        f.answer("GET", kBalances, rows);
        DuesRepository dues({&f.client(), u"t-marmara"_s});
        QThread* arrivedOn = nullptr;
        QList<UnitBalanceModel> balances;
        whenDone(
            dues.listBalances(false), &f.client(),
            [&](const QList<UnitBalanceModel>& value) {
                arrivedOn = QThread::currentThread();
                balances = value;
            },
            [](std::exception_ptr) { QFAIL("the balances failed"); });
        // The pointer stays null until the callback runs. QTRY_VERIFY keeps the event loop turning
        // while it waits, which a plain QVERIFY would not do.
        QTRY_VERIFY(arrivedOn);
        QCOMPARE(arrivedOn, QThread::currentThread());
        QCOMPARE(balances.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); i += 97)
            QCOMPARE(balances.at(i).unitNumber,
                     rows.at(i).toObject().value(u"unit_number"_s).toString());
        QCOMPARE(balances.last().balance.toWireText(),
                 rows.last().toObject().value(u"balance"_s).toString());
    }

    void aLargeAnswer_isReadWithQtsOwnPoolTaken()
    {
        // Qt's raster engine hands parts of large fills to its global pool and the UI thread
        // waits for them, so reading an answer there would hold the window's painting up. With
        // that pool's only thread taken, the answer still arrives.
        QThreadPool* qtPool = QThreadPool::globalInstance();
        const int threads = qtPool->maxThreadCount();
        qtPool->setMaxThreadCount(1);
        QSemaphore taken;
        qtPool->start([&taken] { taken.acquire(); });
        // Declared after the semaphore, so it runs before the semaphore is destroyed, also when a
        // check fails early. The release must come first: waitForDone() would otherwise wait
        // forever for the blocked task.
        const auto giveBack = qScopeGuard([&] {
            taken.release();
            qtPool->waitForDone();
            qtPool->setMaxThreadCount(threads);
        });
        RepositoryFixture f;
        const QJsonArray rows = manyBalances();
        f.answer("GET", kBalances, rows);
        DuesRepository dues({&f.client(), u"t-marmara"_s});
        qsizetype arrived = -1;
        whenDone(
            dues.listBalances(false), &f.client(),
            [&](const QList<UnitBalanceModel>& value) { arrived = value.size(); },
            [](std::exception_ptr) { QFAIL("the balances failed"); });
        QTRY_COMPARE(arrived, rows.size());
    }

    void aLargeAnswerThatBreaksTheRules_failsWithDecodeError_data()
    {
        QTest::addColumn<QByteArray>("body");
        const QByteArray list = QJsonDocument(manyBalances()).toJson(QJsonDocument::Compact);
        QTest::newRow("malformed") << QByteArray(list).chopped(1);
        QTest::newRow("an object where a list belongs") << QByteArray(R"({"rows":)" + list + "}");
        // Only the last record loses its unit_id, so the fault shows only to a reader that goes
        // through the whole list.
        QJsonArray broken = manyBalances();
        QJsonObject row = broken.last().toObject();
        row.remove(u"unit_id"_s);
        broken.replace(broken.size() - 1, row);
        QTest::newRow("a record without its identity")
            << QJsonDocument(broken).toJson(QJsonDocument::Compact);
    }

    void aLargeAnswerThatBreaksTheRules_failsWithDecodeError()
    {
        QFETCH(QByteArray, body);
        // Guards the test data: a body at or below the limit would not exercise the large-answer
        // case at all.
        QVERIFY(body.size() > ApiClient::kParseOnWorkerBytes);
        RepositoryFixture f;
        f.answerRaw("GET", kBalances, body);
        DuesRepository dues({&f.client(), u"t-marmara"_s});
        awaitFailure<DecodeError>(dues.listBalances(false));
    }
};

VELMORA_TEST(TestLargeAnswers)
#include "tst_large_answers.moc"
