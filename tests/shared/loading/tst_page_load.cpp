/*
 * Checks how a page's load moves between loading, stored value, error and empty state, and how
 * several futures are joined into one. The cases settle their promises by hand on one thread, so
 * the order in which loads start, end, fail or are dropped is exactly the order of the statements.
 * Most page cases start a load with the future of such a promise, settle it, then read the load's
 * state, its version and how often the page was told of a change. The checks mostly follow without
 * an event loop turn, so they also require a settled promise to reach the load, or the joined
 * future, immediately.
 */
#include "core/async/futures.h"
#include "core/network/http_error.h"
#include "shared/loading/page_load.h"
#include "test_registry.h"

#include <list>
#include <QJsonDocument>
#include <QPromise>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// A load the test settles by hand.
struct Pending {
    // A QPromise destroyed before it finished cancels its future, so a Pending must outlive the
    // part of the case in which its load counts as running.
    QPromise<QStringList> promise;

    // Starting here means a future handed out is already running, so a load given it has something
    // to wait for.
    Pending() { promise.start(); }
    QFuture<QStringList> future() { return promise.future(); }
    // The result goes in before finish(), since a finished future takes no more results and
    // finishing is what wakes those who wait on it.
    void succeed(QStringList value)
    {
        promise.addResult(std::move(value));
        promise.finish();
    }
    // A template, so that the exception pointer holds the error's own type. Taken through a base
    // class it would be sliced, and code that catches by type, as it must to tell a cancellation
    // from a failure, would no longer recognise it.
    template <typename Error> void fail(Error error)
    {
        promise.setException(std::make_exception_ptr(error));
        promise.finish();
    }
};

// A 422 answer whose JSON body carries the text under "detail". The cases expect that text back
// word for word as the error line, so "Yetkiniz yok." put in here must come out of error()
// unchanged.
HttpError detailError(const QString& detail)
{
    return HttpError::badResponse(
        422, QJsonDocument(QJsonObject{{u"detail"_s, detail}}).toJson(QJsonDocument::Compact));
}

// A page that owns its load and counts the times it was told to show it.
struct Page : QObject {
    // Declared before the load, whose callback increments it: members are built in order and
    // destroyed in reverse, so the counter exists for as long as the load does.
    int changes = 0;
    PageLoad<QStringList> load{this, [this] { ++changes; }};
};

// Waits for the end and gives back the exception the future carries, or null when it carries none.
// A future that was cancelled without an exception also gives null, so a non-null answer proves
// that a real exception was stored. On a future that nobody finishes this would block.
template <typename T> std::exception_ptr failureOf(QFuture<T> future)
{
    try {
        future.waitForFinished();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace

// Cases with a _data twin run once for each row of it, with a fresh page or load in each run, so
// no state passes from one row to the next.
class TestPageLoad : public QObject {
    Q_OBJECT

private slots:
    void load_showsLoadingThenStoresTheValue()
    {
        Page page;
        // Before the first start there is no load at all, which must not read as loading.
        QVERIFY(!page.load.isLoading());
        Pending pending;
        page.load.start(pending.future());
        QVERIFY(page.load.isLoading());
        QVERIFY(!page.load.showsEmptyState());
        QVERIFY(!page.load.hasLoaded());

        // From here on the answer is in: the value is stored, and a list of two entries is data to
        // show, not an empty state.
        pending.succeed({u"a"_s, u"b"_s});
        QVERIFY(!page.load.isLoading());
        QVERIFY(page.load.hasLoaded());
        QCOMPARE(page.load.value(), (QStringList{u"a"_s, u"b"_s}));
        QVERIFY(!page.load.error());
        QVERIFY(!page.load.showsEmptyState());
        QCOMPARE(page.changes, 2); // started, ended
    }

    // A first load stores "kept", then a reload fails. The old error line goes when the reload
    // starts, the new one comes from the answer's detail, and the stored value survives because
    // the page's load is built without naming a failure policy.
    void failure_keepsTheOldDataAndShowsTheServiceMessage()
    {
        Page page;
        Pending first;
        page.load.start(first.future());
        first.succeed({u"kept"_s});

        Pending second;
        page.load.start(second.future());
        QVERIFY(!page.load.error()); // a new load clears the error line
        second.fail(detailError(u"Yetkiniz yok."_s));
        QVERIFY(!page.load.isLoading());
        QCOMPARE(page.load.error(), std::optional(u"Yetkiniz yok."_s));
        QCOMPARE(page.load.value(), QStringList{u"kept"_s});
        QVERIFY(!page.load.showsEmptyState()); // the error line, not the empty state
    }

    // Two policies crossed with two ways to end badly. Just one of the four rows loses the data: a
    // true failure under DropData. A cancellation leaves both the data and the error line alone
    // under either policy.
    void failedReload_keepsOrDropsTheStoredData_data()
    {
        QTest::addColumn<bool>("dropsData");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<bool>("showsData");
        QTest::addColumn<QStringList>("value");
        QTest::addColumn<bool>("errorLine");
        const QStringList kept{u"kept"_s};
        QTest::newRow("kept by default, failure") << false << false << true << kept << true;
        QTest::newRow("kept by default, cancellation") << false << true << true << kept << false;
        QTest::newRow("dropped on request, failure")
            << true << false << false << QStringList() << true;
        QTest::newRow("a cancellation drops nothing") << true << true << true << kept << false;
    }
    void failedReload_keepsOrDropsTheStoredData()
    {
        QFETCH(bool, dropsData);
        QFETCH(bool, cancelled);
        QFETCH(bool, showsData);
        QFETCH(QStringList, value);
        QFETCH(bool, errorLine);
        QObject owner;
        int changes = 0;
        PageLoad<QStringList> load(
            &owner, [&changes] { ++changes; },
            dropsData ? PageLoad<QStringList>::OnFailure::DropData
                      : PageLoad<QStringList>::OnFailure::KeepData);
        Pending first;
        load.start(first.future());
        first.succeed({u"kept"_s});
        // Taken after the first value is stored, so a difference at the end can come from the
        // reload alone.
        const quint64 versionBefore = load.version();

        Pending second;
        load.start(second.future());
        QVERIFY(load.showsData()); // a reload keeps the data while it runs, either way
        if (cancelled)
            second.fail(HttpError::cancelled(u"Request cancelled due to tenant switch."_s));
        else
            second.fail(detailError(u"Sunucuya ulaşılamadı."_s));

        QVERIFY(!load.isLoading());
        QCOMPARE(load.showsData(), showsData);
        QCOMPARE(load.hasLoaded(), showsData);
        QCOMPARE(load.value(), value);
        QCOMPARE(bool(load.error()), errorLine);
        QVERIFY(load.failure()); // what failed is kept for the owner, cancellations included
        // Dropped data is a new version, so the page redraws it away.
        QCOMPARE(load.version() != versionBefore, !showsData);
        // Two loads, each told once at its start and once at its end, make four. Dropping the data
        // adds no extra call, so the count is the same in all rows.
        QCOMPARE(changes, 4);
    }

    // The future that start() returns follows its own load, not the page's current one. Someone
    // waiting on the older load is released when that load ends, even though its outcome is
    // ignored: the late failure neither replaces "new" nor leaves an error line.
    void startedLoad_futureEnds_evenWhenANewerLoadWon()
    {
        Page page;
        Pending older;
        QFuture<void> olderEnded = page.load.start(older.future());
        Pending newer;
        QFuture<void> newerEnded = page.load.start(newer.future());
        newer.succeed({u"new"_s});
        QVERIFY(newerEnded.isFinished());
        // Being overtaken does not end the older future early; it still waits for its own answer.
        QVERIFY(!olderEnded.isFinished());
        older.fail(detailError(u"Geç kaldı."_s));
        QVERIFY(olderEnded.isFinished());
        QVERIFY(!failureOf(olderEnded)); // the future tells the end, never the failure
        QCOMPARE(page.load.value(), QStringList{u"new"_s});
        QVERIFY(!page.load.error());
    }

    void olderLoad_endingLater_isDropped_data()
    {
        QTest::addColumn<bool>("olderFails");
        QTest::newRow("older succeeds last") << false;
        QTest::newRow("older fails last") << true;
    }

    // Whichever way the older load ends, the result of the load started last stands. Both outcomes
    // are tried because a late failure could otherwise put an error line over good data.
    void olderLoad_endingLater_isDropped()
    {
        QFETCH(bool, olderFails);
        Page page;
        Pending older;
        Pending newer;
        page.load.start(older.future());
        page.load.start(newer.future());
        newer.succeed({u"newer"_s});
        // Counted after the newer load has ended, so any further call would have to come from the
        // older one.
        const int changes = page.changes;

        if (olderFails)
            older.fail(detailError(u"Eski hata"_s));
        else
            older.succeed({u"older"_s});
        QCOMPARE(page.load.value(), QStringList{u"newer"_s});
        QVERIFY(!page.load.error());
        QVERIFY(!page.load.isLoading());
        QCOMPARE(page.changes, changes); // nothing to show again
    }

    // The reverse order: the overtaken load answers while the newer one still runs. Its value must
    // not be stored even for a moment, and its end must not switch off the loading state. The
    // newer answer is an empty list, which counts as loaded and so brings up the empty state.
    void olderLoad_endingFirst_leavesTheNewerOneLoading()
    {
        Page page;
        Pending older;
        Pending newer;
        page.load.start(older.future());
        page.load.start(newer.future());
        older.succeed({u"older"_s});
        QVERIFY(page.load.isLoading());
        QVERIFY(!page.load.hasLoaded());
        newer.succeed({});
        QVERIFY(page.load.showsEmptyState());
    }

    void cancellation_endsTheLoadWithoutAnErrorLine_data()
    {
        QTest::addColumn<bool>("joined");
        QTest::newRow("company switch") << false;
        QTest::newRow("cancelled join") << true;
    }

    // A cancellation can arrive as either of two exception types, one from a cancelled request and
    // one from cancelled work. Both must end the loading state and leave the error line empty.
    void cancellation_endsTheLoadWithoutAnErrorLine()
    {
        QFETCH(bool, joined);
        Page page;
        Pending pending;
        page.load.start(pending.future());
        if (joined)
            pending.fail(OperationCancelled());
        else
            pending.fail(HttpError::cancelled(u"Request cancelled due to tenant switch."_s));
        QVERIFY(!page.load.isLoading());
        QVERIFY(!page.load.error());
    }

    void pageGone_resultIsDropped()
    {
        // Declared before the page and outliving it, so the promise can still be settled after the
        // page is destroyed.
        Pending pending;
        auto page = std::make_unique<Page>();
        page->load.start(pending.future());
        page.reset();
        pending.succeed({u"late"_s}); // must not touch the destroyed page
        QVERIFY(pending.future().isFinished());
    }

    // What a page shows while it loads, in every case of the rule, for data kept on a failure and
    // for data whose value held is shown as it stands (the empty one before anything was stored).
    void rule_data()
    {
        QTest::addColumn<bool>("held");         // OnFailure::ShowHeld, else KeepData
        QTest::addColumn<QStringList>("steps"); // start, afresh, succeed, empty, fail
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("data");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QStringList>("value");
        const QStringList none;
        const QStringList old{u"eski"_s};
        // These rows hold for both policies, so each is added twice; the "held: " prefix keeps the
        // row names apart.
        for (const bool held : {false, true}) {
            const auto row = [held](const char* name) {
                // Returns the address of the row with its first column already filled, so that the
                // caller can stream the rest into the same row. Returning it by plain auto would
                // ask for a copy of the row instead of the row itself.
                return &(QTest::addRow("%s%s", held ? "held: " : "", name) << held);
            };
            *row("first load: the loading state only")
                << QStringList{u"start"_s} << true << false << false << false << none;
            *row("loaded") << QStringList{u"start"_s, u"succeed"_s} << false << false << true
                           << false << old;
            *row("reload: the data under the loading line")
                << QStringList{u"start"_s, u"succeed"_s, u"start"_s} << true << false << true
                << false << old;
            *row("failed reload: the data under the error line")
                << QStringList{u"start"_s, u"succeed"_s, u"start"_s, u"fail"_s} << false << true
                << true << false << old;
            *row("loaded nothing: the empty state")
                << QStringList{u"start"_s, u"empty"_s} << false << false << true << true << none;
            *row("another company: its loading state only, the old data dropped")
                << QStringList{u"start"_s, u"succeed"_s, u"afresh"_s} << true << false << false
                << false << none;
            *row("another company loaded nothing: the empty state")
                << QStringList{u"start"_s, u"succeed"_s, u"afresh"_s, u"empty"_s} << false << false
                << true << true << none;
        }
        // From here on the policies part, so the rows name theirs. After a failure with nothing
        // shown, KeepData leaves the error alone on the page, while ShowHeld counts the empty
        // value as data and shows its empty state beside the error.
        QTest::newRow("failed first load: the error only")
            << false << QStringList{u"start"_s, u"fail"_s} << false << true << false << false
            << none;
        QTest::newRow("another company failed: its error only")
            << false << QStringList{u"start"_s, u"succeed"_s, u"afresh"_s, u"fail"_s} << false
            << true << false << false << none;
        // An empty list that was once loaded is still data, so data stays true, but the error line
        // takes the place of the empty state.
        QTest::newRow("failed reload of nothing: the error line only")
            << false << QStringList{u"start"_s, u"empty"_s, u"start"_s, u"fail"_s} << false << true
            << true << false << none;
        QTest::newRow(
            "held: failed first load: the empty value and its empty state, with the error")
            << true << QStringList{u"start"_s, u"fail"_s} << false << true << true << true << none;
        QTest::newRow("held: another company failed: its empty value, with the error")
            << true << QStringList{u"start"_s, u"succeed"_s, u"afresh"_s, u"fail"_s} << false
            << true << true << true << none;
        QTest::newRow("held: failed reload of nothing: the empty state, with the error")
            << true << QStringList{u"start"_s, u"empty"_s, u"start"_s, u"fail"_s} << false << true
            << true << true << none;
        // Once the failure has made the empty value count as data, a retry keeps it shown as a
        // reload would; the empty state waits until the loading ends.
        QTest::newRow("held: a retry after a failed first load: the empty value, loading")
            << true << QStringList{u"start"_s, u"fail"_s, u"start"_s} << true << false << true
            << false << none;
    }
    // Replays the row's steps on one load and then compares what the page would show. The version
    // is checked during the steps, because the final state cannot tell which step changed it.
    void rule()
    {
        QFETCH(bool, held);
        QFETCH(QStringList, steps);
        QFETCH(bool, loading);
        QFETCH(bool, error);
        QFETCH(bool, data);
        QFETCH(bool, empty);
        QFETCH(QStringList, value);
        QObject owner;
        PageLoad<QStringList> load(
            &owner, [] {},
            held ? PageLoad<QStringList>::OnFailure::ShowHeld
                 : PageLoad<QStringList>::OnFailure::KeepData);
        // Keeps each promise alive to the end of the case, since dropping an unfinished one would
        // cancel its load. The last entry belongs to the load started last, which is the one the
        // settling steps act on.
        std::list<Pending> loads;
        for (const QString& step : std::as_const(steps)) {
            if (step == u"start") {
                load.start(loads.emplace_back().future());
            } else if (step == u"afresh") {
                // The rows use this step just after a value was stored, so there is data to drop
                // and the version must rise by exactly one.
                const quint64 version = load.version();
                load.startAfresh(loads.emplace_back().future());
                // The page is told to redraw its data: with nothing.
                QCOMPARE(load.version(), version + 1);
            } else if (step == u"succeed") {
                loads.back().succeed({u"eski"_s});
            } else if (step == u"empty") {
                loads.back().succeed({});
            } else {
                // Any step word not named above is taken as a failure. With ShowHeld, "start,
                // fail" goes from nothing shown to the empty value shown, so the version changes;
                // "start, empty, start, fail" already showed that value, so it does not.
                const quint64 version = load.version();
                const bool shown = load.showsData();
                loads.back().fail(detailError(u"Servis bakımda."_s));
                // A value newly held is a new version for the page to draw; one kept is not.
                QCOMPARE(load.version() != version, held && !shown);
            }
        }
        QCOMPARE(load.isLoading(), loading);
        QCOMPARE(load.error().has_value(), error);
        QCOMPARE(load.showsData(), data);
        QCOMPARE(load.showsEmptyState(), empty);
        QCOMPARE(load.value(), value);
    }

    void dataWithoutIsEmpty_storedWithNothingInIt_neverShowsTheEmptyState()
    {
        // A page's figures: always something to show, so no empty state to ask about.
        struct Figures {
            int total = 0;
        };
        // Figures has no isEmpty(), so this also checks that the load compiles for such a type. A
        // stored record of zeros is still shown as data.
        QObject owner;
        PageLoad<Figures> load(&owner, [] {});
        QPromise<Figures> answer;
        answer.start();
        load.start(answer.future());
        answer.addResult(Figures{});
        answer.finish();
        QTRY_VERIFY(load.showsData());
        QVERIFY(!load.isLoading());
        QVERIFY(!load.showsEmptyState());
        QCOMPARE(load.value().total, 0);
    }

    // With nothing stored there is nothing to drop, so starting afresh leaves the version at 0 and
    // the first stored value makes it 1. A page that redraws on a new version is thus not sent to
    // redraw nothing.
    void afresh_beforeAnyData_changesNoVersion()
    {
        Page page;
        Pending first;
        page.load.startAfresh(first.future());
        QCOMPARE(page.load.version(), quint64(0));
        first.succeed({u"ilk"_s});
        QCOMPARE(page.load.version(), quint64(1));
    }

    // The loading state ends at once, without waiting for the promise, and the answer that comes
    // later is not stored.
    void abandon_dropsTheRunningLoad()
    {
        Page page;
        Pending pending;
        page.load.start(pending.future());
        page.load.abandon();
        QVERIFY(!page.load.isLoading());
        pending.succeed({u"late"_s});
        QVERIFY(!page.load.hasLoaded());
    }

    // Nothing left to load (what the page shows is gone): no load, error or data stays, the
    // page is told once, and the answer of the load that ran is dropped when it comes.
    void clear_leavesNoLoadErrorOrData_data()
    {
        QTest::addColumn<bool>("failed"); // the reload over the stored data failed
        QTest::newRow("data under a running reload") << false;
        QTest::newRow("data under an error") << true;
    }
    void clear_leavesNoLoadErrorOrData()
    {
        QFETCH(bool, failed);
        Page page;
        Pending first;
        Pending second;
        page.load.start(first.future());
        first.succeed({u"ilk"_s});
        page.load.start(second.future());
        if (failed)
            second.fail(detailError(u"Bulunamadı."_s));
        // Taken after the optional failure, so what differs afterwards is the work of clear()
        // alone.
        const quint64 version = page.load.version();
        const int changes = page.changes;

        page.load.clear();
        QVERIFY(!page.load.isLoading());
        QVERIFY(!page.load.error());
        QVERIFY(!page.load.failure());
        QVERIFY(!page.load.hasLoaded());
        QVERIFY(!page.load.showsData());
        QVERIFY(page.load.value().isEmpty());
        QVERIFY(page.load.version() > version);
        QCOMPARE(page.changes, changes + 1);
        // In the failed row the second promise has already finished and has no answer left to
        // give; in the other its late answer must not bring data back.
        if (!failed)
            second.succeed({u"geç"_s});
        QVERIFY(!page.load.hasLoaded());
        page.load.clear();
        QCOMPARE(page.changes, changes + 1); // nothing left to clear, nothing to tell
    }

    // The name is settled before the count, yet the tuple follows the order of the arguments: (3,
    // "Lale").
    void joinAll_givesEveryValueAtOnce_inOrder()
    {
        QPromise<int> count;
        QPromise<QString> name;
        count.start();
        name.start();
        QFuture<std::tuple<int, QString>> joined = joinAll(count.future(), name.future());
        name.addResult(u"Lale"_s);
        name.finish();
        QVERIFY(!joined.isFinished()); // waits for both
        count.addResult(3);
        count.finish();
        QVERIFY(joined.isFinished());
        QCOMPARE(joined.result(), std::make_tuple(3, u"Lale"_s));
    }

    // The third part fails first in time, then the second, and the first succeeds last. The joined
    // failure must be the second's, "ikinci", because the order of the arguments decides, not the
    // order of the endings.
    void joinAll_failsWithTheFirstFailureInOrder_onceAllHaveEnded()
    {
        QPromise<int> first;
        QPromise<int> second;
        QPromise<int> third;
        first.start();
        second.start();
        third.start();
        QFuture<std::tuple<int, int, int>> joined =
            joinAll(first.future(), second.future(), third.future());
        third.setException(std::make_exception_ptr(detailError(u"üçüncü"_s)));
        third.finish();
        second.setException(std::make_exception_ptr(detailError(u"ikinci"_s)));
        second.finish();
        QVERIFY(!joined.isFinished()); // the first is still running
        first.addResult(1);
        first.finish();
        QVERIFY(joined.isFinished());
        const std::exception_ptr failure = failureOf(joined);
        QVERIFY(failure);
        QCOMPARE(tenantApiMessage(failure), u"ikinci"_s);
    }

    void joinAll_cancelledPart_isAFailure()
    {
        // Despite its name this part succeeded, with 1, so the failure of the join can come just
        // from the other part.
        QFuture<int> cancelled = QtFuture::makeReadyFuture(1);
        QPromise<int> never;
        never.start();
        QFuture<int> aborted = never.future();
        // Cancels through the future and stores no exception. The join has to turn that into one,
        // since failureOf gives null for a future that is merely cancelled.
        never.future().cancel();
        never.finish();
        QVERIFY(failureOf(joinAll(cancelled, aborted)));
    }

    // The parts fill the record's fields in the order they are declared: 2 goes to count and the
    // text to name. Reordering the fields would break the match with the arguments.
    void joinInto_buildsTheRecord()
    {
        struct Record {
            int count;
            QString name;
        };
        const Record record = joinInto<Record>(readyFuture(2), readyFuture(u"Papatya"_s)).result();
        QCOMPARE(record.count, 2);
        QCOMPARE(record.name, u"Papatya"_s);
    }
};

VELMORA_GUILESS_TEST(TestPageLoad)
#include "tst_page_load.moc"
