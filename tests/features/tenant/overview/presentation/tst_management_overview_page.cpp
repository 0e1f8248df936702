/*
 * Drives the management overview page against a scripted service and checks what it asks for and
 * what it then shows. OverviewFixture sets the active company and an answer for each of the five
 * requests; a test changes these before opening, reloading or switching, then reads cards, to-dos,
 * notes and the error line back from the widgets. The figures of one load belong together: they
 * appear when all its requests have succeeded, and a failed one leaves what stood before. The last
 * test leaves the page out and lays out the card strip alone.
 */
#include "../../model_fixtures.h"
#include "await.h"
#include "features/tenant/overview/presentation/management_overview_page.h"
#include "features/tenant/overview/presentation/overview_figures.h"
#include "features/tenant/overview/presentation/overview_rows.h"
#include "page_fixture.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_section.h"
#include "test_registry.h"
#include "test_values.h"
#include "themed_application.h"

#include <QJsonArray>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// Amounts come partly as strings and partly as numbers, so both forms have to be read as money.
// `pending` marks an answer: a later one with another count can be told apart by the first to-do
// title.
QJsonObject duesSummary(int pending = 3)
{
    return {{u"unit_count"_s, 37},
            {u"debtor_unit_count"_s, 12},
            {u"total_receivable"_s, u"48250.00"_s},
            {u"total_advance"_s, 1200},
            {u"overdue_amount"_s, 12345.5},
            {u"collected_this_month"_s, u"31900.75"_s},
            {u"charged_this_month"_s, 44000},
            {u"pending_payment_count"_s, pending}};
}

// The index decides the case: 0 has an occupant and 750 overdue, 1 has only an owner, and from 2
// on there are no names and nothing overdue. Balances fall by 100 per index: 5000, 4900, 4800.
QJsonObject debtor(int index)
{
    return {{u"unit_id"_s, QString(u"u-"_s + QString::number(index))},
            {u"unit_number"_s, QString::number(index)},
            {u"block_id"_s, u"b-1"_s},
            {u"block_name"_s, u"A Blok"_s},
            {u"property_id"_s, u"p-1"_s},
            {u"property_name"_s, u"Lale Sitesi"_s},
            {u"owner_names"_s, index == 1 ? QJsonValue(u"Zeynep Kaya"_s) : QJsonValue()},
            {u"occupant_names"_s, index == 0 ? QJsonValue(u"Mehmet Demir"_s) : QJsonValue()},
            {u"balance"_s, 5000 - index * 100},
            {u"overdue_amount"_s, index == 0 ? 750 : 0},
            {u"oldest_due_at"_s, QJsonValue::Null}};
}

// Calls `make` with 0 up to count - 1, so the ids count up in list order; a count of 0 gives an
// empty array.
QJsonArray listOf(int count, const std::function<QJsonObject(int)>& make)
{
    QJsonArray items;
    for (int index = 0; index < count; ++index)
        items.append(make(index));
    return items;
}

// Takes the shared announcement and replaces id and title, since the page's rows are looked up by
// names that contain the id.
QJsonObject announcementNumber(int index)
{
    QJsonObject item = fixtures::announcement();
    item.insert(u"id"_s, QString(u"an-"_s + QString::number(index)));
    item.insert(u"title"_s, QString(u"Duyuru "_s + QString::number(index)));
    return item;
}

// `selected` refers to the list inside the base class, which is constructed first, so it follows
// each destination opened later without a copy.
struct OverviewFixture : PageFixture<ManagementOverviewPage> {
    // The destinations the page opened.
    const QList<int>& selected = pages.opened;

    OverviewFixture()
    {
        // The day whose month names the collections card.
        pages.now = QDateTime(QDate(2026, 3, 15), QTime(10, 0));
        // The active company has to agree with the company in the page's arguments. Tests that
        // switch set both, the active one first.
        repo.activeTenant().set(kMarmara);
        repo.answer("GET", u"/dues/summary"_s, duesSummary());
        // Ten debtors here and nine announcements below are more than the page shows, so its
        // limits of six and four are really exercised.
        repo.answer("GET", u"/dues/balances"_s, listOf(10, debtor));
        // Two bank accounts keep the IBAN entry out of the to-dos unless a test replaces this
        // answer.
        repo.answer("GET", u"/operations/summary"_s,
                    QJsonObject{{u"open_request_count"_s, 4},
                                {u"urgent_request_count"_s, 1},
                                {u"bank_account_count"_s, 2}});
        repo.answer("GET", u"/operations/cashbook/summary"_s, fixtures::cashbook());
        repo.answer("GET", u"/operations/announcements"_s, listOf(9, announcementNumber));
        window.resize(1300, 900);
    }

    // The scope holds a pointer to the fixture's client, so the arguments must not be used after
    // the fixture is gone.
    ManagementOverviewArguments arguments(const QString& company, QStringList permissions,
                                          bool fullAccess)
    {
        return {.scope = {&repo.client(), company},
                .userName = u"Ayşe Yılmaz"_s,
                .permissions = QSet<QString>(permissions.cbegin(), permissions.cend()),
                .fullAccess = fullAccess};
    }
    // Hides the base's `open`, hence the qualified call. The values can be read right after it;
    // `build` is used instead where a test looks at the page during loading.
    void open(QStringList permissions, bool fullAccess)
    {
        PageFixture::open(arguments(kMarmara, std::move(permissions), fullAccess));
    }

    // Counts every request since the fixture was made, so a test of a later load compares with a
    // number taken before it.
    qsizetype requests() { return repo.service().requests().size(); }
    // Values in card index order, as the page shows them, so the expected lists depend on that
    // order.
    QStringList cardValues() const
    {
        QStringList values;
        for (int index = 0; index < OverviewFigures::kCount; ++index)
            values.append(page->figures()->card(index)->value());
        return values;
    }
    QStringList todoTitles() const
    {
        // Rows of an earlier showing go once control returns to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList titles;
        for (auto* row : page->findChildren<OverviewTodoRow*>())
            titles.append(row->todo().title);
        return titles;
    }
    // A label that does not exist reads as empty text. An `isEmpty` check thus also passes when
    // the page has not made the label yet, while a comparison with a text fails.
    QString labelText(const QString& name) const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* label = page->findChild<QLabel*>(name);
        return label ? label->text() : QString();
    }
};

} // namespace

class TestManagementOverviewPage : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests, so the theme is in place before the first widget is built.
    void initTestCase() { applyThemeForTest(); }

    // No permission and no full access mean no request, so the page shows its empty values. With
    // zero accounts known, the IBAN entry is the one to-do left.
    void withoutPermissions_asksNothing_andOffersOnlyTheIbanTodo()
    {
        OverviewFixture f;
        f.open({}, false);
        QCOMPARE(f.requests(), 0);
        QCOMPARE(f.cardValues(),
                 (QStringList{u"₺0"_s, u"₺0"_s, u"0"_s, u"₺0"_s, u"₺0"_s, u"0/0"_s}));
        QCOMPARE(f.todoTitles(), QStringList{u"Henüz IBAN tanımlamadınız"_s});
        QCOMPARE(f.labelText(u"debtorsNote"_s), u"Borçlu bağımsız bölüm bulunmuyor. Tebrikler!"_s);
        QCOMPARE(f.labelText(u"announcementsNote"_s), u"Yayında duyuru yok."_s);
        QVERIFY(!f.page->frame()->errorText()->message());
    }

    void owner_loadsTheFiveFigures_andKeepsTheFirstDebtorsAndAnnouncements()
    {
        OverviewFixture f;
        // Full access stands in for each single permission: the set is empty and still all five
        // requests go out.
        f.open({}, true);
        QCOMPARE(f.requests(), 5);
        const auto balances = f.repo.service().requestsTo("GET", u"/dues/balances"_s);
        QCOMPARE(balances.size(), 1);
        QCOMPARE(balances.first().queryValue(u"only_debtors"_s), u"true"_s);
        QCOMPARE(balances.first().queryValue(u"only_overdue"_s), u"false"_s);
        QCOMPARE(balances.first().queryValue(u"tenant_id"_s), kMarmara);
        const auto announcements =
            f.repo.service().requestsTo("GET", u"/operations/announcements"_s);
        QCOMPARE(announcements.first().queryValue(u"only_active"_s), u"true"_s);
        QCOMPARE(announcements.first().queryValue(u"archived"_s), u"false"_s);

        // Cards show whole lira: 12345.5 becomes ₺12.346 and 31900.75 becomes ₺31.901. The last
        // card sets the 12 units in debt against all 37.
        QCOMPARE(f.cardValues(), (QStringList{u"₺48.250"_s, u"₺12.346"_s, u"4"_s, u"₺31.901"_s,
                                              u"₺2.501"_s, u"12/37"_s}));
        QCOMPARE(f.page->figures()->card(3)->label(), u"03.2026 tahsilatı"_s);
        // One urgent request does not reduce the four open ones; both entries appear with their
        // own count.
        QCOMPARE(f.todoTitles(),
                 (QStringList{u"3 ödeme bildirimi bekliyor"_s, u"1 acil talep var"_s,
                              u"4 açık talep"_s, u"₺12.346 vadesi geçmiş borç"_s}));
        // The anchored pattern matches the rows by their object names and leaves out the labels
        // inside them, such as `debtorPeople`. Six of ten debtors and four of nine announcements
        // remain.
        QCOMPARE(f.page->findChildren<QWidget*>(QRegularExpression(u"^debtor-u-"_s)).size(), 6);
        QCOMPARE(f.page->findChildren<QWidget*>(QRegularExpression(u"^announcement-an-"_s)).size(),
                 4);
        // The first debtor lives there; the second has only an owner, the third no one.
        auto* first = f.page->findChild<QWidget*>(u"debtor-u-0"_s);
        QCOMPARE(first->findChild<QLabel*>(u"debtorPeople"_s)->text(), u"Mehmet Demir"_s);
        // Unlike the cards, a debtor's row shows the overdue amount with two decimals.
        QCOMPARE(first->findChild<QLabel*>(u"debtorOverdue"_s)->text(), u"Vadesi geçen ₺750,00"_s);
        QCOMPARE(f.page->findChild<QWidget*>(u"debtor-u-1"_s)
                     ->findChild<QLabel*>(u"debtorPeople"_s)
                     ->text(),
                 u"Zeynep Kaya"_s);
        auto* third = f.page->findChild<QWidget*>(u"debtor-u-2"_s);
        QCOMPARE(third->findChild<QLabel*>(u"debtorPeople"_s)->text(), u"Boş bölüm"_s);
        // With nothing overdue the label is not created at all, rather than left empty.
        QVERIFY(!third->findChild<QLabel*>(u"debtorOverdue"_s));
    }

    void eachFigure_isAskedForOnlyWithItsPermission()
    {
        OverviewFixture f;
        f.open({u"requests.read"_s, u"announcements.read"_s}, false);
        // Two permissions lead to two requests. The third card proves that the operations summary
        // was one of them: its 4 is the open request count.
        QCOMPARE(f.requests(), 2);
        QVERIFY(f.repo.service().requestsTo("GET", u"/dues/summary"_s).isEmpty());
        QVERIFY(f.repo.service().requestsTo("GET", u"/operations/cashbook/summary"_s).isEmpty());
        QCOMPARE(f.cardValues().at(2), u"4"_s);
    }

    void oneFailingRequest_keepsTheEarlierFigures_andShowsTheErrorLine()
    {
        OverviewFixture f;
        f.open({}, true);
        const QStringList before = f.cardValues();
        // This request succeeds with 9 pending payments while the announcements fail. If the page
        // took over answers one by one, the 9 would show up in the to-dos.
        f.repo.answer("GET", u"/dues/summary"_s, duesSummary(9));
        f.repo.answer("GET", u"/operations/announcements"_s,
                      QJsonObject{{u"detail"_s, u"Duyurular okunamadı."_s}}, 500);
        f.page->reload();
        // `reload` only starts the requests; the error line and the figures can be judged once the
        // load has settled.
        QVERIFY(f.loadSettled());
        QCOMPARE(f.page->frame()->errorText()->message(), std::optional(u"Duyurular okunamadı."_s));
        QCOMPARE(f.cardValues(), before);
        QCOMPARE(f.todoTitles().first(), u"3 ödeme bildirimi bekliyor"_s); // not 9
    }

    // A failed first load shows the page under its error line with nothing read: the figures'
    // empty values, the to-do and both sections with their texts, the links usable; after a
    // company switch nothing of the company before stays.
    void failedFirstLoad_showsTheEmptyValuesUnderTheErrorLine_data()
    {
        QTest::addColumn<bool>("switched");
        QTest::newRow("first opening") << false;
        QTest::newRow("after a company switch") << true;
    }
    void failedFirstLoad_showsTheEmptyValuesUnderTheErrorLine()
    {
        QFETCH(bool, switched);
        OverviewFixture f;
        if (switched) {
            // Loads the first company completely, so that there are real values which the failed
            // load of the second must clear. Compare the failed reload within one company, which
            // keeps them.
            f.open({}, true);
            QCOMPARE(f.cardValues().first(), u"₺48.250"_s);
        }
        // Only this request fails. The others still answer, yet none of their figures may appear,
        // not even the two bank accounts: the IBAN entry shows.
        f.repo.answer("GET", u"/dues/summary"_s, QJsonObject{{u"detail"_s, u"Servis bakımda."_s}},
                      503);
        if (switched) {
            // The active company changes before the arguments, because the new arguments start the
            // load for that company.
            f.repo.activeTenant().set(kBogazici);
            f.page->setArguments(f.arguments(kBogazici, {}, true));
            QVERIFY(f.loadSettled());
        } else {
            f.open({}, true);
        }
        QCOMPARE(f.page->frame()->errorText()->message(), std::optional(u"Servis bakımda."_s));
        QVERIFY(f.page->frame()->content()->isVisible());
        QCOMPARE(f.cardValues(),
                 (QStringList{u"₺0"_s, u"₺0"_s, u"0"_s, u"₺0"_s, u"₺0"_s, u"0/0"_s}));
        QCOMPARE(f.todoTitles(), QStringList{u"Henüz IBAN tanımlamadınız"_s});
        QCOMPARE(f.labelText(u"debtorsNote"_s), u"Borçlu bağımsız bölüm bulunmuyor. Tebrikler!"_s);
        QCOMPARE(f.labelText(u"announcementsNote"_s), u"Yayında duyuru yok."_s);
        QVERIFY(f.page->findChildren<QWidget*>(QRegularExpression(u"^debtor-u-"_s)).isEmpty());
        auto* link = f.page->findChild<QAbstractButton*>(u"allAnnouncements"_s);
        QVERIFY(link->isVisible() && link->isEnabled());
    }

    // The first to-do is the pending payments entry and leads to 1, as the debtors link does; the
    // announcements link leads to 7. The list also fixes that each click opens exactly one
    // destination.
    void todosAndSectionLinks_moveTheWorkspace()
    {
        OverviewFixture f;
        f.open({}, true);
        f.page->findChildren<OverviewTodoRow*>().first()->click();
        f.page->findChild<QAbstractButton*>(u"allDebtors"_s)->click();
        f.page->findChild<QAbstractButton*>(u"allAnnouncements"_s)->click();
        QCOMPARE(f.selected, (QList<int>{1, 1, 7}));
    }

    void beforeTheFirstAnswer_onlyTheLoadingLineShows()
    {
        OverviewFixture f;
        // One request without an answer is enough to keep the whole load open, though the other
        // four have their answers ready.
        f.repo.service().hang("GET", u"/dues/balances"_s);
        f.build(f.arguments(kMarmara, {}, true));
        QVERIFY(f.page->load().isLoading());
        QVERIFY(f.page->frame()->isLoadingLineShown());
        QVERIFY(!f.page->frame()->content()->isVisible());
        // Nothing is made of the empty value meanwhile: its "no IBAN yet" would be a false to-do.
        QVERIFY(f.todoTitles().isEmpty());
        QVERIFY(f.labelText(u"debtorsNote"_s).isEmpty());
    }

    void reloadOfAnEmptyDebtorList_saysLoadingUntilItsAnswer()
    {
        OverviewFixture f;
        f.repo.answer("GET", u"/dues/balances"_s, QJsonArray());
        f.open({}, true);
        QCOMPARE(f.labelText(u"debtorsNote"_s), u"Borçlu bağımsız bölüm bulunmuyor. Tebrikler!"_s);

        // Set only after the first load has finished, so just the reload stays open.
        f.repo.service().hang("GET", u"/dues/balances"_s);
        f.page->reload();
        QVERIFY(f.page->frame()->content()->isVisible()); // the figures stay while it loads
        // The note must change as soon as the reload starts; there is no wait before this check.
        // The congratulation would otherwise claim an empty list that is being asked for again.
        QCOMPARE(f.labelText(u"debtorsNote"_s), u"Yükleniyor…"_s);
    }

    void shownAgain_reloadsQuietly_soWorkDoneElsewhereShows()
    {
        OverviewFixture f;
        f.repo.answer("GET", u"/operations/summary"_s,
                      QJsonObject{{u"open_request_count"_s, 0}, {u"bank_account_count"_s, 0}});
        auto arguments = f.arguments(kMarmara, {}, true);
        f.build(arguments);
        QVERIFY(f.loadSettled());
        QVERIFY(f.todoTitles().contains(u"Henüz IBAN tanımlamadınız"_s));
        const qsizetype before = f.requests();

        // Away and back: nothing is asked while hidden or for a mere change of rights.
        f.page->setShown(false);
        // Only the permissions change. Full access stays true in these arguments, which is why the
        // later reload still makes all five requests.
        arguments.permissions = {u"dues.read"_s};
        f.page->setArguments(arguments);
        QCOMPARE(f.requests(), before);

        // An account was added on the bank-accounts page meanwhile.
        f.repo.answer("GET", u"/operations/summary"_s,
                      QJsonObject{{u"open_request_count"_s, 0}, {u"bank_account_count"_s, 1}});
        f.page->setShown(true);
        QVERIFY(!f.page->frame()->isLoadingLineShown()); // the figures stay while it loads
        // The reload runs in the background, so this check is repeated while events are processed
        // until the new account count has removed the entry.
        QTRY_VERIFY(!f.todoTitles().contains(u"Henüz IBAN tanımlamadınız"_s));
        QCOMPARE(f.requests(), before + 5);
    }

    void companySwitch_cancelledOldLoad_leavesNoErrorLine()
    {
        OverviewFixture f;
        // The first company's summary carries 1 pending payment and arrives late; the new
        // company's carries 5. The to-do title at the end therefore tells whose answer the page
        // used.
        f.repo.service().replyLater("GET", u"/dues/summary"_s, duesSummary(1), 200, 300);
        f.build(f.arguments(kMarmara, {}, true));
        // The user picks another company while the first load is out: the client turns the old
        // company's late answer into a cancellation and the page loads for the new one.
        f.repo.answer("GET", u"/dues/summary"_s, duesSummary(5));
        f.repo.activeTenant().set(kBogazici);
        f.page->setArguments(f.arguments(kBogazici, {}, true));
        QVERIFY(f.loadSettled());
        // Without this wait the checks below could pass simply because the late answer had not
        // come in yet.
        QVERIFY(f.repo.settle()); // the old answer has arrived and been dropped
        QVERIFY(!f.page->frame()->errorText()->message());
        QCOMPARE(f.todoTitles().first(), u"5 ödeme bildirimi bekliyor"_s);
        QCOMPARE(f.repo.service()
                     .requestsTo("GET", u"/dues/summary"_s)
                     .last()
                     .queryValue(u"tenant_id"_s),
                 kBogazici);
    }

    void figures_standInColumnsByTheAvailableWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("1080") << 1080 << 6;
        QTest::newRow("1079") << 1079 << 3;
        QTest::newRow("439") << 439 << 1;
    }

    void figures_standInColumnsByTheAvailableWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        // Six labels for the six cards. The strip stands alone here, so its width is exactly the
        // one in the table, without a page's margins.
        OverviewFigures figures({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s});
        figures.resize(width, figures.heightForWidth(width));
        // Qt holds back the resize event of a hidden widget until it is shown, so the cards get
        // their places here.
        figures.show();
        QCOMPARE(figures.columns(), columns);
        const int cardWidth = figures.card(0)->width();
        // Cards have whole pixel widths. With gaps of 12, a width of 1079 leaves 1055 / 3 = 351.67
        // per card; rounded up to 352, three cards and two gaps would need 1080 and overrun the
        // strip.
        QVERIFY(cardWidth * columns + (columns - 1) * OverviewFigures::kGap <= width);
        // QRect::right() is x + width - 1, so the last pixel inside the strip is width - 1 and the
        // comparison is strict.
        QVERIFY(figures.card(columns - 1)->geometry().right() < width);
        // With fewer than six columns the next card has to start a new row. With six there is no
        // further card to ask for.
        if (columns < OverviewFigures::kCount)
            QVERIFY(figures.card(columns)->y() > figures.card(0)->y());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included below it.
VELMORA_TEST(TestManagementOverviewPage)
#include "tst_management_overview_page.moc"
