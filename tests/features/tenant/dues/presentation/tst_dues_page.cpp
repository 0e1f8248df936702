/*
 * Drives the dues history page of one property against a scripted service and checks both what the
 * page shows and which requests it sends. Each test builds a fixture that registers the replies
 * and then opens the page, so the first load has been answered before the test body goes on. Tests
 * then click through cells, buttons and dialogs and compare the recorded requests, the count of
 * change callbacks and the visible state. A reply has to be registered before the click that asks
 * for it. Time zone is process-wide state, so it is fixed before the first test and restored after
 * the last.
 */
#include "await.h"
#include "dues_dialog_support.h"
#include "features/tenant/dues/presentation/charge_run_details_dialog.h"
#include "features/tenant/dues/presentation/charge_run_form.h"
#include "features/tenant/dues/presentation/dues_line_list.h"
#include "features/tenant/dues/presentation/dues_page.h"
#include "page_fixture.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_table.h"
#include "shared/kit/tenant_table_view.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/date_range_control.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"

#include <ctime>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::dues;
using namespace Qt::StringLiterals;

namespace {

const QString kDuesPageProperties = u"/properties"_s;

// Lale comes first although the page is opened for "p-gul", so a page that simply took the first
// property would fail. Only Gül has a block, "b-a", and its name "A Blok" is what the scope line
// must resolve from that id.
QJsonArray gulAndLale()
{
    return {property(u"p-lale"_s, u"Lale Sitesi"_s),
            property(u"p-gul"_s, u"Gül Sitesi"_s, {{u"b-a"_s, u"A Blok"_s}})};
}

// Row 0 is the run that can still be reversed and row 1 the one already reversed; the tests
// address them by these positions. The reason given to the second run is the text later expected
// in its tooltip.
QJsonArray twoRuns()
{
    QJsonObject reversed =
        run(u"cr-2"_s, u"Şubat 2026 aidatı"_s, u"REVERSED"_s, u"Tutar yanlış girildi."_s);
    // The nulls stand for a run that has neither period nor due date. Both cells must then show a
    // dash; nulling the year is enough for the period.
    reversed.insert(u"period_year"_s, QJsonValue::Null);
    reversed.insert(u"due_at"_s, QJsonValue::Null);
    return {run(u"cr-1"_s, u"Mart 2026 aidatı"_s), reversed};
}

// Amounts are taken as QJsonValue rather than as text so that a line can carry either "500.00" or
// the number 500. The unit id is derived from the number, so unit "1" becomes "u-1" and lines stay
// distinct as long as their numbers do.
QJsonObject detailLine(const QString& unit, const QJsonValue& amount, const QJsonValue& paid,
                       const QJsonValue& open, const QJsonValue& reversed = false)
{
    return {{u"unit_id"_s, QString(u"u-"_s + unit)},
            {u"unit_number"_s, unit},
            {u"block_name"_s, u"A Blok"_s},
            {u"amount"_s, amount},
            {u"paid_amount"_s, paid},
            {u"open_amount"_s, open},
            {u"reversed"_s, reversed}};
}

// The history page of the Gül Sitesi (or of its A Blok) against the scripted service.
struct DuesPageFixture : PageFixture<DuesPage> {
    // Counts the calls of the page's onChanged callback. It must stay 0 after a cancelled or
    // failed action and become 1 after one that succeeded.
    int changes = 0;

    // The defaults give a whole property with two runs and a successful property list. Passing a
    // block narrows the page, while the other arguments replace the replies of the first load,
    // including the status of the property list.
    explicit DuesPageFixture(std::optional<QString> block = std::nullopt,
                             QJsonArray runs = twoRuns(), QJsonValue properties = gulAndLale(),
                             int propertiesStatus = 200)
    {
        // The active tenant and both replies are set before open(), because opening the page
        // starts the load that uses them. Moving open() up would let that load run against a
        // service with no replies.
        repo.activeTenant().set(kCompany);
        repo.answer("GET", kDuesPageProperties, properties, propertiesStatus);
        repo.answer("GET", kRunsPath, runs);
        window.resize(1200, 900);
        // The callback captures this, so the fixture has to stay at its address for as long as the
        // page may call back.
        open({.scope = {&repo.client(), kCompany},
              .propertyId = u"p-gul"_s,
              .blockId = std::move(block),
              .onChanged = [this] { ++changes; }});
    }

    // Every recorded request for the run list, oldest first. Its size tells whether the page
    // reloaded: 1 is the opening load, 2 means one reload.
    QList<devservice::RecordedRequest> listings()
    {
        return repo.service().requestsTo("GET", kRunsPath);
    }
    TenantTable* table() const { return page->table(); }
    QString cell(int row, int column) const
    {
        return table()->model()->index(row, column).data().toString();
    }
    // Clicks the way a user does, so disabled cells are tested as well. visualRect() answers in
    // viewport coordinates and item views receive their mouse events there, hence the click goes
    // to the viewport and not to the view itself.
    void clickCell(int row, int column)
    {
        TenantTableView* view = table()->view();
        const QRect rect = view->visualRect(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QString scopeLine() const { return page->findChild<QLabel*>(u"duesScopeLine"_s)->text(); }
    bool canCharge() const { return page->frame()->header()->actionButton()->isEnabled(); }
};

} // namespace

// QtTest runs each private slot as a test, apart from the set-up and clean-up slots and those
// ending in _data, which supply rows to the test of the same name. No page or service is kept
// between tests; the only member is the saved time zone.
class TestDuesPage : public QObject {
    Q_OBJECT

    QByteArray m_zone;

private slots:
    void initTestCase()
    {
        applyThemeForTest();
        // Istanbul's offset all year round, so that local midnights have known UTC texts.
        m_zone = qgetenv("TZ");
        // In a POSIX TZ value the sign is reversed: "-3" lies east of Greenwich, so local time is
        // UTC+3. tzset() then makes the C library take up the changed variable.
        qputenv("TZ", "<+03>-3");
        tzset();
    }
    // An empty saved value is treated as "was not set", so the variable is removed instead of
    // being left behind as an empty string.
    void cleanupTestCase()
    {
        if (m_zone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_zone);
        tzset();
    }

    // Covers the plain case without a block: the query then has no block_id, and the scope line
    // says that all units are included. The property field holds just the page's own property and
    // is disabled, so the scope cannot be changed from here.
    void load_listsThePropertysRuns_inTheirEightColumns()
    {
        DuesPageFixture f;
        QCOMPARE(f.listings().size(), 1);
        QCOMPARE(f.listings().first().query, (QueryPairs{{u"tenant_id"_s, kCompany},
                                                         {u"property_id"_s, u"p-gul"_s},
                                                         {u"limit"_s, u"200"_s}}));
        QCOMPARE(f.page->frame()->header()->title(), u"Aidat ve borçlandırma"_s);
        auto* property = f.page->findChild<AppDropdownFormField*>(u"duesPropertyField"_s);
        QCOMPARE(entries(property), QStringList{u"Gül Sitesi"_s});
        QCOMPARE(property->currentText(), u"Gül Sitesi"_s);
        QVERIFY(!property->isEnabled());
        QCOMPARE(f.scopeLine(), u"Kapsam: Gül Sitesi · Tüm bağımsız bölümler"_s);
        QVERIFY(f.canCharge());

        QCOMPARE(f.table()->rowCount(), 2);
        QCOMPARE(f.table()->model()->columnCount(), 8);
        const QStringList first{u"Mart 2026 aidatı"_s,
                                u"03/2026"_s,
                                u"Toplam tutarı eşit paylaştır"_s,
                                u"10"_s,
                                u"₺8.500,00"_s,
                                u"31.03.2026"_s,
                                u"Uygulandı"_s,
                                u"İptal et"_s};
        for (int column = 0; column < first.size(); ++column)
            QCOMPARE(f.cell(0, column), first.at(column));
        // None of the columns is numeric: every header and cell starts at the left, "Bölüm" and
        // "Toplam" too.
        for (int column = 0; column < first.size(); ++column) {
            // The alignment role is a combination of flags and may carry a vertical part too.
            // Masking leaves the horizontal part alone, so the comparison doesn't depend on how
            // the text is placed vertically.
            const auto aligned = [](const QVariant& value) {
                return Qt::Alignment(value.toInt()) & Qt::AlignHorizontal_Mask;
            };
            QCOMPARE(aligned(f.table()->model()->headerData(column, Qt::Horizontal,
                                                            Qt::TextAlignmentRole)),
                     Qt::Alignment(Qt::AlignLeft));
            QCOMPARE(aligned(f.table()->model()->index(0, column).data(Qt::TextAlignmentRole)),
                     Qt::Alignment(Qt::AlignLeft));
        }
        // A reversed run: no period or due date shows "—", and its reason sits in the tooltip.
        QCOMPARE(f.cell(1, 1), u"—"_s);
        QCOMPARE(f.cell(1, 5), u"—"_s);
        QCOMPARE(f.cell(1, 6), u"İptal edildi"_s);
        // The action column of a reversed run has no text and no action, so it cannot be reversed
        // twice. Only the tooltip remains there.
        const QModelIndex info = f.table()->model()->index(1, 7);
        QCOMPARE(info.data().toString(), QString());
        QCOMPARE(info.data(Qt::ToolTipRole).toString(), u"Tutar yanlış girildi."_s);
        QVERIFY(!info.data(TenantTableModel::ActionRole).toBool());
        QVERIFY(f.page->findChild<QLabel*>(u"noRunsText"_s)->isHidden());
    }

    // The picked days are inclusive while the query carries instants. With the fixed UTC+3, 1
    // March 00:00 local is 28 February 21:00 UTC. The last day, 31 March, has to count in full, so
    // the end is 1 April 00:00 local, which is 31 March 21:00 UTC.
    void range_isAskedFromLocalMidnightToTheNextAfterItsLastDay_inUtc()
    {
        DuesPageFixture f;
        // The picker is replaced by one that answers at once with March 2026, so no calendar
        // dialog has to be operated.
        f.page->rangeControl()->setPicker(
            [](QWidget*, const std::optional<DateRange>&, QDate, QDate) {
                return QtFuture::makeReadyFuture(
                    std::optional(DateRange{QDate(2026, 3, 1), QDate(2026, 3, 31)}));
            });
        click(f.page->rangeControl(), u"dateRangeButton"_s);
        QTRY_COMPARE(f.listings().size(), 2);
        QVERIFY(f.loadSettled());
        QCOMPARE(f.listings().last().query,
                 (QueryPairs{{u"tenant_id"_s, kCompany},
                             {u"property_id"_s, u"p-gul"_s},
                             {u"limit"_s, u"200"_s},
                             {u"starts_at"_s, u"2026-02-28T21:00:00.000Z"_s},
                             {u"ends_at"_s, u"2026-03-31T21:00:00.000Z"_s}}));

        // Clearing the range must load again and leave out both bounds altogether, which makes the
        // query equal to that of the first load.
        click(f.page->rangeControl(), u"dateRangeClear"_s);
        QTRY_COMPARE(f.listings().size(), 3);
        QCOMPARE(f.listings().last().query, (QueryPairs{{u"tenant_id"_s, kCompany},
                                                        {u"property_id"_s, u"p-gul"_s},
                                                        {u"limit"_s, u"200"_s}}));
    }

    void block_isSentWithTheListAndTheDetails_namedInTheScope_andOffersNoReversal()
    {
        DuesPageFixture f(u"b-a"_s);
        QCOMPARE(f.listings().first().query, (QueryPairs{{u"tenant_id"_s, kCompany},
                                                         {u"property_id"_s, u"p-gul"_s},
                                                         {u"block_id"_s, u"b-a"_s},
                                                         {u"limit"_s, u"200"_s}}));
        QCOMPARE(f.scopeLine(), u"Kapsam: Gül Sitesi / A Blok"_s);
        // On a page narrowed to a block the reversal text stays visible but its cell is disabled.
        // The click below must therefore neither emit the table's action signal nor open the
        // reason field.
        const QModelIndex reverse = f.table()->model()->index(0, 7);
        QCOMPARE(reverse.data().toString(), u"İptal et"_s);
        QVERIFY(!(reverse.flags() & Qt::ItemIsEnabled));
        QSignalSpy actions(f.table(), &TenantTable::actionTriggered);
        f.clickCell(0, 7);
        QCOMPARE(actions.count(), 0);
        QVERIFY(!f.window.findChild<AppTextField*>(u"reversalReasonField"_s));

        // The reply is registered for the pattern with {id}, while the recorded request is looked
        // up under the real id of the clicked row, "cr-1".
        f.repo.answer("GET", kRunsPath + u"/{id}/details"_s,
                      QJsonObject{{u"lines"_s, QJsonArray{}}});
        f.clickCell(0, 0);
        QTRY_COMPARE(f.repo.service().requestsTo("GET", kRunsPath + u"/cr-1/details"_s).size(), 1);
        QCOMPARE(f.repo.service().last().query,
                 (QueryPairs{{u"tenant_id"_s, kCompany}, {u"block_id"_s, u"b-a"_s}}));
    }

    // The four lines cover one payment state each. Unit 3 has the same amounts as unit 1 but is
    // reversed, which proves that reversal outranks the partial payment. Unit 2 sends its amounts
    // as numbers and must be read like the textual ones.
    void details_showEachUnitsPaymentState()
    {
        DuesPageFixture f;
        f.repo.answer(
            "GET", kRunsPath + u"/{id}/details"_s,
            QJsonObject{{u"lines"_s,
                         QJsonArray{detailLine(u"1"_s, u"500.00"_s, u"200.00"_s, u"300.00"_s),
                                    detailLine(u"2"_s, 500, 500, 0),
                                    detailLine(u"3"_s, u"500.00"_s, u"200.00"_s, u"300.00"_s, true),
                                    detailLine(u"4"_s, u"500.00"_s, u"0.00"_s, u"500.00"_s)}}});
        f.clickCell(0, 0);
        // The dialog is waited for first and its load second, because the view exists before its
        // lines have arrived.
        QTRY_VERIFY(f.window.findChild<ChargeRunDetailsView*>());
        auto* details = f.window.findChild<ChargeRunDetailsView*>();
        QTRY_VERIFY(!details->isLoading());
        QCOMPARE(f.repo.service().last().query, (QueryPairs{{u"tenant_id"_s, kCompany}}));
        QCOMPARE(f.window.findChild<AppModal*>()->title(), u"Mart 2026 aidatı"_s);
        const QList<DuesLine>& lines = details->lines()->lines();
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0).title, u"A Blok / Daire 1"_s);
        QCOMPARE(lines.at(0).subtitle, u"Borç: ₺500,00 · Ödenen: ₺200,00 · Kalan: ₺300,00"_s);
        QStringList states;
        for (const DuesLine& line : lines)
            states.append(line.chip);
        QCOMPARE(states, (QStringList{u"Kısmi"_s, u"Ödendi"_s, u"İptal"_s, u"Ödenmedi"_s}));
        click(&f.window, u"closeDetails"_s);
        QTRY_VERIFY(!f.window.findChild<ChargeRunDetailsView*>());
    }

    // The service's own message has to reach the open dialog, with the line list hidden so that a
    // failure isn't mistaken for a run without lines.
    void failedDetails_showTheirMessageInTheDialog()
    {
        DuesPageFixture f;
        f.repo.answer("GET", kRunsPath + u"/{id}/details"_s,
                      QJsonObject{{u"detail"_s, u"Borçlandırma bulunamadı."_s}}, 404);
        f.clickCell(1, 0);
        QTRY_VERIFY(f.window.findChild<ChargeRunDetailsView*>());
        auto* details = f.window.findChild<ChargeRunDetailsView*>();
        QTRY_COMPARE(details->errorText()->message(), std::optional(u"Borçlandırma bulunamadı."_s));
        QVERIFY(details->lines()->isHidden());
    }

    void reversal_needsAReasonOfFiveCharacters_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("sent");
        QTest::newRow("four letters") << u"abcd"_s << false;
        // Ten characters as typed, but only four once the surrounding spaces are gone. The row
        // proves that the length is taken from the trimmed text.
        QTest::newRow("four letters in spaces") << u"   abcd   "_s << false;
        QTest::newRow("a reason") << u"Yanlış dönem"_s << true;
    }
    void reversal_needsAReasonOfFiveCharacters()
    {
        QFETCH(QString, reason);
        QFETCH(bool, sent);
        DuesPageFixture f;
        f.repo.answer("POST", kRunsPath + u"/{id}/reverse"_s,
                      run(u"cr-1"_s, u"Mart 2026 aidatı"_s, u"REVERSED"_s, reason));
        f.clickCell(0, 7);
        auto* field = f.window.findChild<AppTextField*>(u"reversalReasonField"_s);
        QVERIFY(field);
        QVERIFY(f.window.findChild<AppModal*>()->findChild<QLabel*>(u"appModalSubtitle"_s));
        // The expected sentence names the run and its number of debt records, the same 10 that the
        // table shows for this row. It is compared through the label's accessible name.
        QCOMPARE(
            f.window.findChild<AppModal*>()
                ->findChild<QLabel*>(u"appModalSubtitle"_s)
                ->accessibleName(),
            u"\"Mart 2026 aidatı\" işleminde oluşan 10 borç kaydı ters kayıtla kapatılır. Finans "
            u"kayıtları silinmez."_s);
        typeInto(field, reason);
        click(&f.window, u"confirmReversal"_s);

        // A lambda rather than a stored list, because QTRY_COMPARE evaluates its expression again
        // on each attempt and has to see requests recorded in the meantime.
        const auto reversals = [&f] {
            return f.repo.service().requestsTo("POST", kRunsPath + u"/cr-1/reverse"_s);
        };
        if (!sent) {
            QTRY_COMPARE(f.snacks.last(), u"En az 5 karakterlik gerekçe girin."_s);
            // An absent request can only be proved after pending work has finished; checking
            // straight after the message could miss a request still on its way.
            QVERIFY(f.repo.settle());
            QVERIFY(reversals().isEmpty());
            QCOMPARE(f.changes, 0);
            QCOMPARE(f.listings().size(), 1);
            return;
        }
        QTRY_COMPARE(reversals().size(), 1);
        QCOMPARE(bodyOf(reversals().first()), (QJsonObject{{u"reason"_s, reason}}));
        QCOMPARE(reversals().first().query, (QueryPairs{{u"tenant_id"_s, kCompany}}));
        // Success has two effects: the opener is told once through onChanged, and the page fetches
        // its own list again.
        QTRY_COMPARE(f.changes, 1);
        QTRY_COMPARE(f.listings().size(), 2);
    }

    // Both ways out of the dialog must discard a reason that would have been valid, so a missing
    // request cannot be explained by the length check.
    void reversalLeft_sendsNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Vazgeç") << u"cancelReversal"_s;
        QTest::newRow("close button") << u"appModalClose"_s;
    }
    void reversalLeft_sendsNothing()
    {
        QFETCH(QString, button);
        DuesPageFixture f;
        f.clickCell(0, 7);
        typeInto(f.window.findChild<AppTextField*>(u"reversalReasonField"_s), u"Yanlış dönem"_s);
        click(&f.window, button);
        QTRY_VERIFY(!f.window.findChild<AppTextField*>(u"reversalReasonField"_s));
        QVERIFY(f.repo.settle());
        QVERIFY(f.snacks.texts().isEmpty());
        QCOMPARE(f.repo.service().requests().size(), 2); // the load alone
    }

    // The reason passes the page's own check, so the refusal comes from the service. Its message
    // is shown, and since nothing changed, neither the callback nor a reload may follow.
    void failedReversal_showsItsMessage_andDoesNotReload()
    {
        DuesPageFixture f;
        f.repo.answer("POST", kRunsPath + u"/{id}/reverse"_s,
                      QJsonObject{{u"detail"_s, u"Bu borçlandırma zaten iptal edilmiş."_s}}, 422);
        f.clickCell(0, 7);
        typeInto(f.window.findChild<AppTextField*>(u"reversalReasonField"_s), u"Yanlış dönem"_s);
        click(&f.window, u"confirmReversal"_s);
        QTRY_COMPARE(f.snacks.last(), u"Bu borçlandırma zaten iptal edilmiş."_s);
        QCOMPARE(f.changes, 0);
        QCOMPARE(f.listings().size(), 1);
    }

    void withoutThePagesProperty_showsOneState_andChargesNothing_data()
    {
        QTest::addColumn<QJsonValue>("properties");
        QTest::addColumn<int>("status");
        QTest::addColumn<std::optional<QString>>("error");
        QTest::addColumn<bool>("empty");
        // Only a company without any property is empty; a property gone since the opener listed
        // it, like a service that is down, shows its message alone.
        QTest::newRow("no property at all")
            << QJsonValue(QJsonArray()) << 200 << std::optional<QString>() << true;
        QTest::newRow("property missing from the company")
            << QJsonValue(QJsonArray{dues::property(u"p-lale"_s, u"Lale Sitesi"_s)}) << 200
            << std::optional(DuesPage::kPropertyNotFound.toString()) << false;
        QTest::newRow("service down")
            << QJsonValue(QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}) << 503
            << std::optional(u"Servis bakımda."_s) << false;
    }

    void withoutThePagesProperty_showsOneState_andChargesNothing()
    {
        QFETCH(QJsonValue, properties);
        QFETCH(int, status);
        QFETCH(std::optional<QString>, error);
        QFETCH(bool, empty);
        DuesPageFixture f(std::nullopt, twoRuns(), properties, status);
        // An empty optional means that no error is shown at all, so the same comparison serves the
        // row without a message. The empty state and the error exclude each other in these rows.
        QCOMPARE(f.page->frame()->errorText()->message(), error);
        QCOMPARE(f.page->frame()->emptyState()->isHidden(), !empty);
        QCOMPARE(f.page->frame()->emptyState()->title(), u"Önce bir site veya apartman kurun"_s);
        QVERIFY(f.page->findChild<QWidget*>(u"duesContent"_s)->isHidden());
        QVERIFY(!f.canCharge());
        // Without its property the page must stop after the first request; the run list isn't
        // asked for even though a reply for it is registered.
        QVERIFY(f.listings().isEmpty());
    }

    void failedReload_keepsTheRunsUnderItsMessage()
    {
        DuesPageFixture f;
        // This reply takes the place of the successful one registered by the fixture, so just the
        // refresh fails. The rows from the first load and the right to charge must survive it.
        f.repo.answer("GET", kRunsPath, QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, 503);
        f.page->frame()->header()->refreshButton()->click();
        QTRY_COMPARE(f.listings().size(), 2);
        QVERIFY(f.loadSettled());
        QCOMPARE(f.page->frame()->errorText()->message(), std::optional(u"Servis bakımda."_s));
        QCOMPARE(f.table()->rowCount(), 2);
        QVERIFY(f.canCharge());
    }

    // A property without runs gets its own text in place of the table. The frame's empty state
    // stays hidden, since it is about a company that has no property yet.
    void noRuns_saySo()
    {
        DuesPageFixture f(std::nullopt, QJsonArray{});
        QVERIFY(!f.page->findChild<QLabel*>(u"noRunsText"_s)->isHidden());
        QVERIFY(f.table()->isHidden());
        QVERIFY(f.page->frame()->emptyState()->isHidden());
    }

    void chargeRun_startedFromTheHeader_forThePagesScope_reportsAndReloads()
    {
        DuesPageFixture f(u"b-a"_s);
        f.page->frame()->header()->actionButton()->click();
        auto* form = f.window.findChild<ChargeRunForm*>();
        QVERIFY(form);
        // Left without applying: nothing changed.
        form->cancelButton()->click();
        QTRY_VERIFY(!f.window.findChild<ChargeRunForm*>());
        QVERIFY(f.repo.settle());
        QCOMPARE(f.changes, 0);
        QCOMPARE(f.listings().size(), 1);

        // The first form is gone after the cancel, so the pointer has to be looked up again before
        // it is used.
        f.page->frame()->header()->actionButton()->click();
        form = f.window.findChild<ChargeRunForm*>();
        typeInto(form->findChild<AppTextField*>(u"chargeAmountField"_s), u"1000"_s);
        // Five units at 200.00 add up to the 1000 typed above. Applying becomes possible once this
        // preview has been answered, so the test waits for the button before clicking it.
        f.repo.answer("POST", kPreviewPath, preview(QStringList(5, u"200.00"_s)));
        form->previewButton()->click();
        QTRY_VERIFY(form->applyButton()->isEnabled());
        f.repo.answer("POST", kRunsPath, run(u"cr-9"_s, u"Mart 2026 aidatı"_s), 201);
        form->applyButton()->click();
        QTRY_COMPARE(f.changes, 1);
        QTRY_COMPARE(f.listings().size(), 2);
        // The block of the page, not one chosen in the form, has to end up in the request body;
        // otherwise a page for one block would charge the wrong units.
        QCOMPARE(bodyOf(f.repo.service().requestsTo("POST", kRunsPath).first())
                     .value(u"block_id"_s)
                     .toString(),
                 u"b-a"_s);
    }

    // The first call repeats company, property and block and differs only in its callback, so the
    // list already loaded is kept. The second changes the block, which needs a new query and also
    // moves the scope line and disables the reversal, as if the page had been opened for that
    // block.
    void arguments_sameHistoryKeepsItsLoad_anotherBlockLoadsAgain()
    {
        DuesPageFixture f;
        int replaced = 0;
        f.page->setArguments({.scope = {&f.repo.client(), kCompany},
                              .propertyId = u"p-gul"_s,
                              .blockId = std::nullopt,
                              .onChanged = [&replaced] { ++replaced; }});
        QCOMPARE(f.listings().size(), 1);
        f.page->setArguments({.scope = {&f.repo.client(), kCompany},
                              .propertyId = u"p-gul"_s,
                              .blockId = u"b-a"_s,
                              .onChanged = [&replaced] { ++replaced; }});
        QTRY_COMPARE(f.listings().size(), 2);
        QVERIFY(f.loadSettled());
        QCOMPARE(f.scopeLine(), u"Kapsam: Gül Sitesi / A Blok"_s);
        QVERIFY(!(f.table()->model()->index(0, 7).flags() & Qt::ItemIsEnabled));
    }
};

VELMORA_TEST(TestDuesPage)
#include "tst_dues_page.moc"
