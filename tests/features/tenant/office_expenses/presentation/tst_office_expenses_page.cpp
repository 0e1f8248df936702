/*
 * Drives the office expenses page against a scripted service and checks what it requests, shows
 * and offers. Each page test builds a fixture that sets the service's answers, fixes the clock in
 * March 2026 and opens the page; the test then changes section, archive, range or company, waits
 * for the load to settle, and reads recorded requests, visible labels or recorded dialogs. Answers
 * must be replaced before the reload or company change that should meet them. Record dialogs are
 * only recorded by the fixture, so one test shows the real dialog from the recorded input. Tiles
 * and the detail view are also tested on their own, without the page.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "features/tenant/office_expenses/presentation/company_record_dialog.h"
#include "features/tenant/office_expenses/presentation/office_expenses_page.h"
#include "features/tenant/office_expenses/presentation/office_record_detail.h"
#include "features/tenant/office_expenses/presentation/office_record_tile.h"
#include "features/tenant/office_expenses/presentation/record_info_panel.h"
#include "model_table.h"
#include "page_fixture.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_page_header.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QMenu>
#include <QPromise>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kOfficePageCompany = u"t-marmara"_s;
// The tests pick paths by position, so the order is fixed: 0 summary, 1 offices, 2 employee
// options, 3 subscriptions, 4 vehicles, 5 expenses, 6 vendors, 7 assets. Inserting or moving an
// entry would silently point the index-based checks at another list.
const QStringList kOfficePageReads{
    u"/company-operations/summary"_s,          u"/company-operations/offices"_s,
    u"/company-operations/employee-options"_s, u"/company-operations/subscriptions"_s,
    u"/company-operations/vehicles"_s,         u"/company-operations/expenses"_s,
    u"/company-operations/vendors"_s,          u"/company-operations/assets"_s};

// Only the id "of-1" is marked as headquarters, and only a RENTED office carries a rent; other
// occupancies send null there, as a JSON null and not as a missing key.
QJsonObject officePageOffice(const QString& id, const QString& occupancy)
{
    return {{u"id"_s, id},
            {u"name"_s, QString(u"Ofis "_s + id)},
            {u"address_line"_s, u"Bağdat Cad. 210"_s},
            {u"city"_s, u"İstanbul"_s},
            {u"occupancy_type"_s, occupancy},
            {u"is_headquarters"_s, id == u"of-1"},
            {u"monthly_rent"_s,
             occupancy == u"RENTED" ? QJsonValue(u"14000.00"_s) : QJsonValue(QJsonValue::Null)}};
}

// The amount is passed as a decimal string and the state is PENDING, so an expense counts as
// unpaid unless a test overwrites that key. No source_type is set.
QJsonObject officePageExpense(const QString& id, const QString& date, const QString& amount,
                              const QString& category)
{
    return {{u"id"_s, id},
            {u"title"_s, QString(u"Gider "_s + id)},
            {u"category"_s, category},
            {u"expense_date"_s, date},
            {u"total_amount"_s, amount},
            {u"payment_status"_s, u"PENDING"_s}};
}

// Builds a page whose load has already settled when the constructor returns; tests read requests
// and labels straight after it. The constructor's parameters vary the rights, the summary's total,
// the offices, the subscriptions and whether the first load fails.
struct OfficePageFixture : PageFixture<OfficeExpensesPage> {
    // A first load that fails: the summary answers with an error.
    enum class FirstLoad { Answered, Fails };

    // By default there is one rented and one owned office, so rent-related controls can be told
    // apart by counting: two offices, one rent button.
    explicit OfficePageFixture(bool canManage = true, QJsonValue summaryTotal = u"1500.00"_s,
                               QJsonArray offices = {officePageOffice(u"of-1"_s, u"RENTED"_s),
                                                     officePageOffice(u"of-2"_s, u"OWNED"_s)},
                               QJsonArray subscriptions = {}, FirstLoad first = FirstLoad::Answered)
    {
        // The active tenant matches the company passed to open() below. Tests that switch company
        // likewise change both, the tenant first and the page's arguments after it.
        repo.activeTenant().set(kOfficePageCompany);
        // Only the summary fails here. The other seven lists still answer, which lets a test check
        // that records from a partly failed load do not reach the page.
        if (first == FirstLoad::Fails)
            repo.answer("GET", kOfficePageReads.at(0),
                        QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, 503);
        else
            repo.answer("GET", kOfficePageReads.at(0),
                        QJsonObject{{u"office_count"_s, 2},
                                    {u"active_subscription_count"_s, 1},
                                    {u"vehicle_count"_s, 0},
                                    {u"current_month_expense"_s, summaryTotal}});
        repo.answer("GET", kOfficePageReads.at(1), offices);
        // Gives the remaining six paths an empty list first; the subscriptions and expenses
        // answers below then replace theirs. Moving this loop after them would empty both lists
        // again.
        for (const QString& path : kOfficePageReads.mid(2))
            repo.answer("GET", path, QJsonArray());
        repo.answer("GET", kOfficePageReads.at(3), subscriptions);
        // Three expenses fall in March 2026 and add up to 2,000, and one falls on 1 April. The
        // default summary total is 1,500 on purpose different from that sum, so a test can tell
        // which of the two a figure was made from.
        repo.answer(
            "GET", kOfficePageReads.at(5),
            QJsonArray{officePageExpense(u"a"_s, u"2026-03-02"_s, u"500.00"_s, u"STATIONERY"_s),
                       officePageExpense(u"b"_s, u"2026-03-31"_s, u"1000.00"_s, u"OFFICE_RENT"_s),
                       officePageExpense(u"c"_s, u"2026-03-10"_s, u"500.00"_s, u"UTILITIES"_s),
                       officePageExpense(u"d"_s, u"2026-04-01"_s, u"9000.00"_s, u"MARKETING"_s)});
        window.resize(1200, 900);
        // Fixes "now" inside March, which makes the current month the one holding expenses a, b
        // and c. Without a fixed clock the month title and the figures would change with the day
        // of the run.
        pages.now = QDateTime(QDate(2026, 3, 14), QTime(12, 0));
        // The record dialogs are recorded, not shown, and left without a save.
        pages.dialogAnswer = false;
        // Comes last because opening starts the load: the answers, the clock and the dialog answer
        // must already be in place.
        open({{&repo.client(), kOfficePageCompany}, canManage});
    }

    // Waits for the running load to end, whether it succeeds or fails. A failing QVERIFY by
    // default returns only from this helper, so the test is marked failed but its next lines may
    // still run.
    void settle() { QVERIFY(loadSettled()); }
    // The kinds of the record dialogs the page opened, in order.
    QList<CompanyRecordKind> opened() const
    {
        QList<CompanyRecordKind> kinds;
        // The names and inputs are parallel lists, the input at i belonging to the dialog at i.
        // The name is checked before the cast because any_cast throws when the stored type is
        // another one.
        for (qsizetype i = 0; i < pages.dialogs.size(); ++i) {
            if (pages.dialogs.at(i) == u"companyRecord")
                kinds.append(std::any_cast<RecordDialogInput>(pages.dialogInputs.at(i)).kind);
        }
        return kinds;
    }
    qsizetype gets(const QString& path) { return repo.service().requestsTo("GET", path).size(); }
    // Needs at least one recorded request for the path, since last() must not be called on an
    // empty list. Tests that need a key to be absent ask hasQuery instead of comparing the value.
    QString lastQuery(const QString& path, const QString& key)
    {
        return repo.service().requestsTo("GET", path).last().queryValue(key);
    }
    // A header without an action button counts as not shown. isHidden() looks at the button's own
    // hidden state, so the result does not depend on whether its parents are on screen.
    bool addShown() const
    {
        AppButton* add = page->frame()->header()->actionButton();
        return add && !add->isHidden();
    }
    // isVisibleTo(page) drops labels that sit under something hidden within the page, such as
    // another section. The result holds whole label texts, so contains() on it matches a complete
    // label and not a part of one.
    QStringList texts() const
    {
        QStringList shown;
        for (const TokenLabel* label : page->findChildren<TokenLabel*>()) {
            if (label->isVisibleTo(page))
                shown << label->text();
        }
        return shown;
    }
    // Counts by object name, again without those hidden within the page. One button per tile makes
    // the count equal the number of records that offer the action.
    int buttons(const QString& name) const
    {
        int count = 0;
        for (const QWidget* widget : page->findChildren<QWidget*>(name)) {
            if (widget->isVisibleTo(page))
                ++count;
        }
        return count;
    }
};

} // namespace

// QtTest runs each private slot as a test, and a slot with a "_data" partner once for each row.
// Fixtures are local to the slot, so neither recorded requests nor filters carry over between
// tests or rows.
class TestOfficeExpensesPage : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the widgets of all tests are built with the theme
    // applied.
    void initTestCase() { applyThemeForTest(); }

    void load_readsTheEightListsAtOnce()
    {
        OfficePageFixture f;
        // Exactly one request per path also rules out a second load started while the page was
        // being set up.
        for (const QString& path : kOfficePageReads)
            QCOMPARE(f.gets(path), 1);
        QCOMPARE(f.lastQuery(kOfficePageReads.at(0), u"office_only"_s), u"true"_s);
        QCOMPARE(f.lastQuery(kOfficePageReads.at(5), u"trash"_s), u"false"_s);
        QCOMPARE(f.lastQuery(kOfficePageReads.at(5), u"office_only"_s), u"true"_s);
        // With no range chosen the summary is asked without a start date at all; the range test
        // below shows the key appearing once one is set.
        QVERIFY(!f.repo.service()
                     .requestsTo("GET", kOfficePageReads.at(0))
                     .last()
                     .hasQuery(u"starts_at"_s));
    }

    void archive_asksForTheExpensesArchiveOnlyOnTheirSection()
    {
        OfficePageFixture f;
        f.page->showSection(OfficeExpensesPage::Offices);
        f.page->showSection(OfficeExpensesPage::Vehicles);
        // Moving between sections outside the archive asks for nothing.
        QCOMPARE(f.gets(kOfficePageReads.at(1)), 1);

        // The archive is a state of the section shown: on Vehicles it turns the vehicles request
        // to trash=true, while the expenses keep trash=false.
        f.page->setArchiveShown(true);
        f.settle();
        QCOMPARE(f.lastQuery(kOfficePageReads.at(4), u"trash"_s), u"true"_s);
        QCOMPARE(f.lastQuery(kOfficePageReads.at(5), u"trash"_s), u"false"_s);

        // Changing section leaves the archive, so it has to be switched on again before the
        // expenses are asked for with trash=true.
        f.page->showSection(OfficeExpensesPage::Expenses);
        f.settle();
        QVERIFY(!f.page->isArchiveShown());
        f.page->setArchiveShown(true);
        f.settle();
        QCOMPARE(f.lastQuery(kOfficePageReads.at(5), u"trash"_s), u"true"_s);

        f.page->showSection(OfficeExpensesPage::Vendors);
        f.settle();
        f.page->setArchiveShown(true);
        f.settle();
        // Counted while the vendors' archive is showing, so the single extra request after it can
        // only come from leaving the archive for the overview.
        const qsizetype before = f.gets(kOfficePageReads.at(6));
        f.page->showSection(OfficeExpensesPage::Overview);
        f.settle();
        QVERIFY(!f.page->isArchiveShown());
        QCOMPARE(f.gets(kOfficePageReads.at(6)), before + 1);
        // Outside the archive the vendors request carries no trash key, unlike the expenses
        // request, which says trash=false outright.
        QVERIFY(!f.repo.service()
                     .requestsTo("GET", kOfficePageReads.at(6))
                     .last()
                     .hasQuery(u"trash"_s));
    }

    void range_isSentWithTheSummary()
    {
        OfficePageFixture f;
        // Both ends are inclusive calendar days and go out in ISO form, year first, whatever
        // format the page displays.
        f.page->setRange(DateRange{QDate(2026, 3, 1), QDate(2026, 3, 15)});
        f.settle();
        QCOMPARE(f.lastQuery(kOfficePageReads.at(0), u"starts_at"_s), u"2026-03-01"_s);
        QCOMPARE(f.lastQuery(kOfficePageReads.at(0), u"ends_at"_s), u"2026-03-15"_s);
    }

    void overview_showsTheMonth()
    {
        OfficePageFixture f;
        // Taken once without waiting, because the constructor has already let the load settle.
        // Each check below needs a label with exactly this text, so "3" is not satisfied by a
        // longer text with a 3 in it.
        const QStringList texts = f.texts();
        QVERIFY(texts.contains(u"Mart 2026 içindeki giderler kategori ve kayıt sayısıyla "
                               u"gösterilir."_s));
        QVERIFY(texts.contains(u"₺1.500,00"_s));
        // Three expenses in March, the last day included; the average divides the service's total.
        QVERIFY(texts.contains(u"3"_s));
        // 1,500 from the summary divided by 3 expenses is 500. Dividing the listed March sum of
        // 2,000 instead would give about 667, so this tells the two sources apart.
        QVERIFY(texts.contains(u"₺500"_s));
        QVERIFY(texts.contains(u"Ofis kirası"_s));
    }

    // Every figure's label reads whole on one line at a wide window: none is cut to "…".
    void overview_figureLabels_readWhole()
    {
        OfficePageFixture f;
        // The window is made wider than the fixture's 1200 so that the three cards have room for
        // their labels.
        f.window.resize(1600, 900);
        const auto cards = f.page->findChildren<TenantMetricCard*>();
        QCOMPARE(cards.size(), 3);
        for (TenantMetricCard* card : cards) {
            auto* label = card->findChild<TokenLabel*>(u"tenantMetricLabel"_s);
            // Waits, since the label may still hold a shortened text until the new layout has
            // reached it. The width check after it catches a full text that runs past its label
            // without being shortened.
            QTRY_COMPARE(label->text(), card->label());
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        }
        QCOMPARE(cards.first()->label(), u"Bu takvim ayındaki gider kaydı"_s);
        QCOMPARE(cards.at(0)->width(), cards.at(1)->width());
    }

    // Amounts whose sums would pass what an amount holds fail the load instead of wrapping.
    void load_withExpensesThatDoNotAddUp_fails()
    {
        OfficePageFixture f;
        QJsonArray huge;
        // Each amount is 10^15 kuruş, and 9,224 of them make 9.224 × 10^18, just above the largest
        // signed 64-bit value of about 9.2234 × 10^18. With 9,223 the sum would still fit, so
        // lowering the count by one makes the test meaningless.
        for (int i = 0; i < 9224; ++i)
            huge.append(officePageExpense(u"h"_s + QString::number(i), u"2026-03-02"_s,
                                          u"10000000000000.00"_s, u"OTHER"_s));
        f.repo.answer("GET", kOfficePageReads.at(5), huge);
        f.page->reload();
        f.settle();
        // The page opened with good data first, so this also shows that a failed reload reports
        // its error both in the load state and on the frame's error line.
        QVERIFY(f.page->load().error());
        QVERIFY(f.page->frame()->errorText()->message());
    }

    void overview_withoutExpensesInTheRange()
    {
        OfficePageFixture f;
        // The scripted service returns the same four 2026 expenses whatever dates it is asked for,
        // so the empty message shows that the page applies the range to the list itself.
        f.page->setRange(DateRange{QDate(2025, 1, 1), QDate(2025, 1, 31)});
        f.settle();
        QTRY_VERIFY(f.texts().contains(u"Bu tarih aralığında henüz gider kaydı bulunmuyor."_s));
    }

    void readOnly_offersNoChanges()
    {
        // The second constructor argument onwards keep their defaults; only the right to manage is
        // taken away. Opening a detail stays possible, hence the two detail buttons below.
        OfficePageFixture f(false);
        f.page->showSection(OfficeExpensesPage::Offices);
        QVERIFY(!f.addShown());
        QTRY_COMPARE(f.buttons(u"officeArchive"_s), 0);
        QTRY_COMPARE(f.buttons(u"officeEdit"_s), 0);
        QTRY_COMPARE(f.buttons(u"officeDetailOpen"_s), 2);
        f.page->setArchiveShown(true);
        f.settle();
        // A reader may still look at the archive: the request goes out with trash=true, and only
        // the restore button is withheld.
        QCOMPARE(f.lastQuery(kOfficePageReads.at(1), u"trash"_s), u"true"_s);
        QTRY_COMPARE(f.buttons(u"officeRestore"_s), 0);
        // Called directly, past the hidden button, to check that the page itself refuses to open a
        // dialog and does not rely on the button being out of reach.
        f.page->createForSection();
        QVERIFY(f.opened().isEmpty());
        const auto expense = CompanyExpenseModel::fromJson(
            officePageExpense(u"x"_s, u"2026-03-02"_s, u"10.00"_s, u"OTHER"_s));
        // This expense is unpaid and names no source, the case in which a manager is offered
        // archive, edit and pay, so the empty list is due to the missing right alone.
        QVERIFY(f.page->expenseActions(expense).isEmpty());
    }

    void manager_getsTheActions()
    {
        OfficePageFixture f;
        f.page->showSection(OfficeExpensesPage::Offices);
        QVERIFY(f.addShown());
        QTRY_COMPARE(f.buttons(u"officeArchive"_s), 2);
        QTRY_COMPARE(f.buttons(u"officeEdit"_s), 2);
        // Only the rented office enters rent.
        QTRY_COMPARE(f.buttons(u"officeRent"_s), 1);
        f.page->createForSection();
        QCOMPARE(f.opened(), QList<CompanyRecordKind>{CompanyRecordKind::Office});
        // The same call now opens an asset dialog: the kind follows the section shown at the time
        // of the call. The fixture's dialogs end without a save, so no record is added in between.
        f.page->showSection(OfficeExpensesPage::Assets);
        f.page->createForSection();
        QCOMPARE(f.opened().last(), CompanyRecordKind::Asset);
    }

    // Two independent rules meet in these rows. A source such as BILL or FUEL takes away archive
    // and edit, while MANUAL or null keeps them; an unpaid expense adds pay. BILL with PENDING
    // thus leaves only pay, and FUEL with PAID leaves nothing.
    void expenseActions_data()
    {
        QTest::addColumn<QJsonValue>("source");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("generated unpaid")
            << QJsonValue(u"BILL"_s) << u"PENDING"_s << QStringList{u"pay"_s};
        QTest::newRow("generated paid") << QJsonValue(u"FUEL"_s) << u"PAID"_s << QStringList{};
        QTest::newRow("manual paid")
            << QJsonValue(u"MANUAL"_s) << u"PAID"_s << QStringList{u"archive"_s, u"edit"_s};
        QTest::newRow("no source unpaid") << QJsonValue(QJsonValue::Null) << u"PENDING"_s
                                          << QStringList{u"archive"_s, u"edit"_s, u"pay"_s};
    }
    void expenseActions()
    {
        QFETCH(QJsonValue, source);
        QFETCH(QString, status);
        QFETCH(QStringList, actions);
        OfficePageFixture f;
        QJsonObject json = officePageExpense(u"x"_s, u"2026-03-02"_s, u"10.00"_s, u"OTHER"_s);
        json.insert(u"source_type"_s, source);
        json.insert(u"payment_status"_s, status);
        // Lists are compared in order, so the actions must come as archive, edit, pay and not
        // merely be the same set.
        QCOMPARE(f.page->expenseActions(CompanyExpenseModel::fromJson(json)), actions);
    }

    void expenseList_filtersAndCounts()
    {
        OfficePageFixture f;
        f.page->showSection(OfficeExpensesPage::Expenses);
        // 500 + 1,000 + 500 + 9,000 is 11,000: without a range the list includes the April expense
        // and totals its own rows, not the summary's 1,500. Filtering by UTILITIES leaves only
        // expense c with 500.
        QTRY_VERIFY(f.texts().contains(u"4 kayıt · Toplam ₺11.000,00"_s));
        f.page->setCategoryFilter(u"UTILITIES"_s);
        QTRY_VERIFY(f.texts().contains(u"1 kayıt · Toplam ₺500,00"_s));
        f.page->setCategoryFilter(u"VEHICLE_FUEL"_s);
        QTRY_VERIFY(f.texts().contains(u"Gösterilecek gider bulunamadı"_s));
    }

    void companyChange_clearsTheFiltersAndKeepsTheSection()
    {
        OfficePageFixture f;
        f.page->showSection(OfficeExpensesPage::Expenses);
        f.page->setSearch(u"kira"_s);
        f.page->setCategoryFilter(u"OFFICE_RENT"_s);
        f.page->setRange(DateRange{QDate(2026, 3, 1), QDate(2026, 3, 31)});
        f.settle();
        f.repo.activeTenant().set(u"t-ege"_s);
        f.page->setArguments({{&f.repo.client(), u"t-ege"_s}, true});
        // Checked before the new load has settled: from the moment the company changes, the former
        // company's data must no longer count as shown.
        QVERIFY(!f.page->load().showsData());
        f.settle();
        QCOMPARE(f.page->section(), OfficeExpensesPage::Expenses);
        QVERIFY(!f.page->range());
        // All four expenses being listed proves the filters are gone, as the OFFICE_RENT category
        // alone would leave only expense b.
        QCOMPARE(f.page->listedExpenses().size(), 4);
    }

    // A failed first load shows each section all the same, as of an empty company: the
    // registers' empty states, the expense list's with its filters shown and taking input, and
    // the overview nothing without its figures; only the error line says what went wrong.
    void failedFirstLoad_showsTheSectionsEmpty_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("empty"); // none: the section shows nothing
        QTest::newRow("overview") << int(OfficeExpensesPage::Overview) << QString();
        QTest::newRow("offices") << int(OfficeExpensesPage::Offices) << u"Henüz şirket ofisi yok"_s;
        QTest::newRow("subscriptions")
            << int(OfficeExpensesPage::Subscriptions) << u"Henüz abonelik yok"_s;
        QTest::newRow("vehicles") << int(OfficeExpensesPage::Vehicles) << u"Henüz araç kaydı yok"_s;
        QTest::newRow("expenses, with their filters")
            << int(OfficeExpensesPage::Expenses) << u"Gösterilecek gider bulunamadı"_s;
        QTest::newRow("vendors") << int(OfficeExpensesPage::Vendors) << u"Henüz tedarikçi yok"_s;
        QTest::newRow("assets") << int(OfficeExpensesPage::Assets) << u"Henüz demirbaş yok"_s;
    }
    void failedFirstLoad_showsTheSectionsEmpty()
    {
        QFETCH(int, section);
        QFETCH(QString, empty);
        // Two offices are answered successfully beside the failing summary, so the check for
        // missing tiles below is a real one: the page has received records and must not show them.
        OfficePageFixture f(
            true, u"1500.00"_s,
            {officePageOffice(u"of-1"_s, u"RENTED"_s), officePageOffice(u"of-2"_s, u"OWNED"_s)}, {},
            OfficePageFixture::FirstLoad::Fails);
        QCOMPARE(f.page->frame()->errorText()->message(), std::optional(u"Servis bakımda."_s));
        f.page->showSection(section);
        QVERIFY(f.page->frame()->content()->isVisible());
        // Collects the titles of all empty states on screen, so the comparison also fails when a
        // second section's state shows through.
        const auto shown = [&f] {
            QStringList titles;
            for (const TenantEmptyState* state : f.page->findChildren<TenantEmptyState*>()) {
                if (state->isVisible())
                    titles.append(state->title());
            }
            return titles;
        };
        QTRY_COMPARE(shown(), empty.isEmpty() ? QStringList() : QStringList{empty});
        // Nothing of a record: no tile, and the overview without its figures.
        QVERIFY(f.page->findChildren<OfficeRecordTile*>().isEmpty());
        QVERIFY(f.page->findChildren<TenantMetricCard*>().isEmpty());

        auto* search = f.page->findChild<AppTextField*>(u"officeExpenseSearch"_s);
        const bool filters = section == OfficeExpensesPage::Expenses;
        // The search field exists in every section; only its visibility changes, so it is looked
        // up once and compared with the section under test.
        QCOMPARE(search->isVisibleTo(&f.window), filters);
        if (!filters)
            return;
        for (const QString& name : {u"officeExpenseOffice"_s, u"officeExpenseCategory"_s}) {
            auto* picker = f.page->findChild<AppDropdownFormField*>(name);
            QVERIFY2(picker->isVisibleTo(&f.window) && picker->isEnabled(), qPrintable(name));
        }
        // Waits until the field is really on screen, because the simulated click and keys below
        // are meant for a visible editor.
        QTRY_VERIFY(search->isVisible());
        QTest::mouseClick(search->editor(), Qt::LeftButton, {}, search->editor()->rect().center());
        QTest::keyClicks(search->editor(), u"kira"_s);
        QCOMPARE(search->text(), u"kira"_s);
        // Typing a search after the failed load must keep the same empty state and not bring up
        // any row.
        QTRY_VERIFY(f.texts().contains(u"Gösterilecek gider bulunamadı"_s));
        QVERIFY(f.page->listedExpenses().isEmpty());
    }

    // Another company whose first load fails shows nothing of the one before: its sections
    // stand empty.
    void anotherCompany_whoseFirstLoadFails_showsNothingOfTheFormer()
    {
        OfficePageFixture f;
        f.page->showSection(OfficeExpensesPage::Offices);
        // The two tiles of the first company must exist before the switch, otherwise finding none
        // afterwards would prove nothing.
        QTRY_COMPARE(f.page->findChildren<OfficeRecordTile*>().size(), 2);
        f.repo.answer("GET", kOfficePageReads.at(1),
                      QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, 503);
        f.repo.activeTenant().set(u"t-ege"_s);
        f.page->setArguments({{&f.repo.client(), u"t-ege"_s}, true});
        f.settle();
        QVERIFY(f.page->load().error());
        // Widgets released with deleteLater() remain children until their deferred delete event is
        // handled. Sending those events now keeps findChildren from counting tiles that are
        // already on their way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.page->findChildren<OfficeRecordTile*>().isEmpty());
        QVERIFY(f.texts().contains(u"Henüz şirket ofisi yok"_s));
    }

    // A vehicle whose oil plan is zero or less is read with the rest: the page opens, and its
    // oil change shows the warning panel (a target below zero with a real interval is a plan).
    void vehicleWithAnOddOilPlan_opensThePage_andItsOilChangeSaysSo_data()
    {
        // An interval of zero or below means there is no plan, while a real interval makes one
        // even when the target is negative. In the last row the old target is not the base of the
        // new one: -1 + 10,000 would be 9,999, not 49,999.
        QTest::addColumn<QJsonObject>("plan");
        QTest::addColumn<QString>("panel");
        const QString none = u"Araçta yağ bakım planı bulunmuyor"_s;
        QTest::newRow("interval -5000")
            << QJsonObject{{u"oil_change_interval_km"_s, -5000}} << none;
        QTest::newRow("interval 0") << QJsonObject{{u"oil_change_interval_km"_s, 0}} << none;
        QTest::newRow("target -1, interval 10000")
            << QJsonObject{{u"oil_change_due_km"_s, -1}, {u"oil_change_interval_km"_s, 10000}}
            << u"Yeni hedef otomatik: 49.999 km"_s;
    }
    void vehicleWithAnOddOilPlan_opensThePage_andItsOilChangeSaysSo()
    {
        QFETCH(QJsonObject, plan);
        QFETCH(QString, panel);
        OfficePageFixture f;
        f.settle();
        QJsonObject vehicle = company_operations_fixtures::vehicle();
        // Inserting replaces a key the base vehicle already has, so each row changes only the oil
        // plan fields it names and leaves the rest of the vehicle intact.
        for (auto it = plan.begin(); it != plan.end(); ++it)
            vehicle.insert(it.key(), it.value());
        f.repo.answer("GET", kOfficePageReads.at(4), QJsonArray{vehicle});
        f.page->reload();
        f.settle();
        // Checked before looking at the vehicle, to separate a load that refused the odd plan from
        // a dialog that words it wrongly.
        QVERIFY(!f.page->load().error());
        QVERIFY(!f.page->frame()->errorText()->message());
        f.page->showSection(OfficeExpensesPage::Vehicles);
        QTRY_COMPARE(f.page->findChildren<OfficeRecordTile*>().size(), 1);

        // A single vehicle is answered, so the first menu found by this name is that vehicle's.
        // Its action is found by its visible text and triggered without opening the menu.
        auto* entries = f.page->findChild<QMenu*>(u"vehicleMenuEntries"_s);
        QVERIFY(entries);
        QAction* maintenance = nullptr;
        for (QAction* action : entries->actions()) {
            if (action->text() == u"Bakım / onarım kaydet")
                maintenance = action;
        }
        QVERIFY(maintenance);
        maintenance->trigger();
        QCOMPARE(f.opened(), QList<CompanyRecordKind>{CompanyRecordKind::Maintenance});

        // The dialog the page asked for, shown with what the page gave it.
        const auto input = std::any_cast<RecordDialogInput>(f.pages.dialogInputs.last());
        // The fixture only recorded the request, so the real dialog is built here from the same
        // input. That checks the values the page handed over together with the panel made from
        // them.
        QFuture<bool> shown = showCompanyRecordDialog(&f.window, input);
        QTRY_VERIFY(f.window.findChild<RecordInfoPanel*>(u"recordInfoPanel"_s));
        QCOMPARE(f.window.findChild<RecordInfoPanel*>(u"recordInfoPanel"_s)->title(), panel);
    }

    void twoRefreshes_applyOnlyTheSecond()
    {
        OfficePageFixture f;
        // The first answer fails early, the second succeeds late: only the second counts.
        auto calls = std::make_shared<int>(0);
        f.repo.service().handle(
            "GET", kOfficePageReads.at(0),
            [calls](const devservice::RecordedRequest&, devservice::Responder r) {
                // The answer is sent from a timer after the handler has returned, so the responder
                // is moved into shared ownership and the timer's lambda keeps it alive until then.
                auto held = std::make_shared<devservice::Responder>(std::move(r));
                const bool first = ++*calls == 1;
                // The 500 comes 150 ms after the first request and the good answer 600 ms after
                // the second, so the outdated failure arrives while the newer load is still
                // waiting.
                QTimer::singleShot(first ? 150 : 600, [held, first] {
                    if (first)
                        held->json(QJsonObject(), 500);
                    else
                        held->json(QJsonObject{{u"office_count"_s, 1},
                                               {u"active_subscription_count"_s, 0},
                                               {u"vehicle_count"_s, 0},
                                               {u"current_month_expense"_s, u"77.00"_s}},
                                   200);
                });
            });
        f.page->reload();
        f.page->reload();
        QTRY_COMPARE(*calls, 2);
        // Both requests have arrived but the later answer is still due. If the first failure were
        // allowed to end the load, the page would settle with an error and the checks below would
        // fail.
        QVERIFY(f.page->load().isLoading());
        f.settle();
        QVERIFY(!f.page->load().error());
        // The service's "77.00" is 7,700 in kuruş, a figure that differs from the 1,500.00 of the
        // first load and so can only come from the second refresh.
        QCOMPARE(f.page->load().value().summary->currentMonthExpense, Money::fromKurus(7700));
    }

    void tile_placesItsControlsByWidth_data()
    {
        QTest::addColumn<int>("inner");
        QTest::addColumn<bool>("beside");
        // The two rows stand on either side of the limit: at 619 of inner width the controls go
        // below the text, and from 620 they stand beside it.
        QTest::newRow("619") << 619 << false;
        QTest::newRow("620") << 620 << true;
    }
    void tile_placesItsControlsByWidth()
    {
        QFETCH(int, inner);
        QFETCH(bool, beside);
        auto* trailing = new QWidget;
        trailing->setFixedSize(80, 30);
        OfficeRecordTile tile(u"apartment"_s, u"Merkez"_s, u"Cad. · İstanbul"_s, {u"Şube"_s},
                              trailing);
        // Adds 16 of padding on each side, so the limit is tested on the inner width: 619 becomes
        // an outer width of 651 and 620 becomes 652.
        tile.resize(inner + 2 * 16, 200);
        tile.show();
        QCOMPARE(tile.isTrailingBeside(), beside);
    }

    void detail_showsItsLoad()
    {
        OfficeRecordDetail empty(
            [] { return QtFuture::makeReadyFuture(QList<OfficeDetailSection>{}); });
        empty.start();
        QTRY_COMPARE(empty.shownTexts(), QStringList{u"Henüz işlem kaydı bulunmuyor."_s});

        // Declared before the detail that uses it, because the loader holds it by reference and
        // writes to it on each call.
        int calls = 0;
        OfficeRecordDetail failing([&calls] {
            ++calls;
            // Carries the failure inside the future, as an asynchronous load would, instead of
            // throwing from the loader itself. The promise is started, given the exception and
            // finished before its future is returned.
            QPromise<QList<OfficeDetailSection>> promise;
            promise.start();
            promise.setException(std::make_exception_ptr(std::runtime_error("bad month")));
            promise.finish();
            return promise.future();
        });
        failing.start();
        QTRY_VERIFY(failing.retryButton());
        QVERIFY(failing.shownTexts().contains(u"Tekrar dene"_s));
        failing.retryButton()->click();
        // One call came from start() and the second from the retry button, which shows that a
        // retry asks the loader again and does not reuse the failed future.
        QTRY_COMPARE(calls, 2);

        // Of the three rows only the address is shown: a value of blanks and a missing value both
        // drop their row, label included. The section title comes first in the texts.
        OfficeRecordDetail shown([] {
            return QtFuture::makeReadyFuture(
                QList<OfficeDetailSection>{{u"Ofis bilgileri"_s,
                                            {{u"Adres"_s, u"Cad. 1"_s},
                                             {u"İlçe"_s, u"   "_s},
                                             {u"Depozito"_s, std::nullopt}}}});
        });
        shown.start();
        QTRY_COMPARE(shown.shownTexts(), (QStringList{u"Ofis bilgileri"_s, u"Adres: Cad. 1"_s}));
    }

    // The office detail of a rented office: a deposit that is an amount is its row, one that is
    // not fails the detail with the fixed message and "Tekrar dene" instead of going unsaid.
    void officeDetail_showsTheDepositOrFails_data()
    {
        // Both a decimal string and a plain JSON number count as amounts, so 9500 reads as
        // ₺9.500,00. A string in the displayed Turkish format is refused, as are a word and a
        // boolean.
        QTest::addColumn<QJsonValue>("deposit");
        QTest::addColumn<QString>("shown"); // empty: the detail fails
        QTest::newRow("an amount") << QJsonValue(u"28000.00"_s) << u"Depozito: ₺28.000,00"_s;
        QTest::newRow("a number") << QJsonValue(9500) << u"Depozito: ₺9.500,00"_s;
        QTest::newRow("a word") << QJsonValue(u"iki kira"_s) << QString();
        QTest::newRow("a decimal comma") << QJsonValue(u"28.000,00"_s) << QString();
        QTest::newRow("a flag") << QJsonValue(true) << QString();
    }
    void officeDetail_showsTheDepositOrFails()
    {
        QFETCH(QJsonValue, deposit);
        QFETCH(QString, shown);
        // Only one office is answered, so there is exactly one detail button and the first one
        // found is the right one.
        OfficePageFixture f(
            true, u"1500.00"_s,
            {with(officePageOffice(u"of-1"_s, u"RENTED"_s), u"deposit_amount"_s, deposit)});
        f.page->showSection(OfficeExpensesPage::Offices);
        QTRY_COMPARE(f.buttons(u"officeDetailOpen"_s), 1);
        auto* open = f.page->findChild<QWidget*>(u"officeDetailOpen"_s);
        QTest::mouseClick(open, Qt::LeftButton, {}, open->rect().center());
        OfficeRecordDetail* detail = nullptr;
        // The assignment sits inside the condition so that every retry looks again, until the
        // dialog has been built and is visible. The search starts at the window because the dialog
        // is not part of the page.
        QTRY_VERIFY((detail = f.window.findChild<OfficeRecordDetail*>()) && detail->isVisible());
        if (shown.isEmpty()) {
            QTRY_VERIFY(detail->retryButton() && detail->retryButton()->isVisible());
            // Compares the complete list of texts, so the failed detail may show neither the
            // rejected deposit nor any of the office's other rows.
            QCOMPARE(detail->shownTexts(),
                     (QStringList{u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s,
                                  u"Tekrar dene"_s}));
        } else {
            QTRY_VERIFY(detail->shownTexts().contains(shown));
            QVERIFY(!detail->retryButton());
        }
        // Closes the dialog while the fixture's window still exists, as the fixture is destroyed
        // at the end of the slot.
        AppModal::dismiss(detail);
    }

    // A subscription's count of bills is a count: one below 0 is refused as the count rule says,
    // never shown as "-2 fatura".
    void subscriptions_billCount_data()
    {
        QTest::addColumn<QJsonValue>("billCount");
        QTest::addColumn<QString>("shown"); // empty: the load fails
        QTest::newRow("two") << QJsonValue(2) << u"2 fatura"_s;
        QTest::newRow("none") << QJsonValue(0) << u"0 fatura"_s;
        QTest::newRow("-2") << QJsonValue(-2) << QString();
        // The lowest 32-bit integer, so it is refused for its sign and not for being out of range.
        // It is written as a double because 2147483648 does not fit an int before the minus is
        // applied.
        QTest::newRow("-2147483648") << QJsonValue(-2147483648.0) << QString();
    }
    void subscriptions_billCount()
    {
        QFETCH(QJsonValue, billCount);
        QFETCH(QString, shown);
        const QJsonObject subscription{{u"id"_s, u"sub-1"_s},
                                       {u"name"_s, u"Merkez elektrik"_s},
                                       {u"subscription_type"_s, u"ELECTRICITY"_s},
                                       {u"scope"_s, u"OFFICE"_s},
                                       {u"provider_name"_s, u"Enerjisa"_s},
                                       {u"office_name"_s, u"Ofis of-1"_s},
                                       {u"identifiers"_s, QJsonObject()},
                                       {u"bill_count"_s, billCount},
                                       {u"automatic_payment"_s, false}};
        OfficePageFixture f(
            true, u"1500.00"_s,
            {officePageOffice(u"of-1"_s, u"RENTED"_s), officePageOffice(u"of-2"_s, u"OWNED"_s)},
            {subscription});
        f.page->showSection(OfficeExpensesPage::Subscriptions);
        // Reads the chips visible within the page, which leaves out those of hidden sections.
        const auto chips = [&f] {
            QStringList labels;
            for (const StatusChip* chip : f.page->findChildren<StatusChip*>()) {
                if (chip->isVisibleTo(f.page))
                    labels << chip->label();
            }
            return labels;
        };
        // A refused count fails the whole load and not just the one subscription, and no chip may
        // mention a bill at all. The load settled in the constructor, so its error can be read
        // without waiting.
        if (shown.isEmpty()) {
            QVERIFY(f.page->load().error());
            QVERIFY(!chips().join(u'\n').contains(u"fatura"_s));
        } else {
            QVERIFY(!f.page->load().error());
            QTRY_VERIFY(chips().contains(shown));
        }
    }

    // Every shown value can be selected with the mouse and copied, in either arrangement.
    void detailValue_draggedAcross_isSelectedAndCopied_data()
    {
        QTest::addColumn<int>("width");
        // The two widths bring up the two arrangements of label and value, and the narrow one also
        // leaves less room for the long provider name.
        QTest::newRow("label beside") << 640;
        QTest::newRow("label above") << 360;
    }
    void detailValue_draggedAcross_isSelectedAndCopied()
    {
        QFETCH(int, width);
        OfficeRecordDetail detail([] {
            return QtFuture::makeReadyFuture(QList<OfficeDetailSection>{
                {u"Abonelik"_s,
                 {{u"Sağlayıcı"_s, u"Enerjisa Başkent Elektrik Dağıtım A.Ş."_s},
                  {u"Abone no"_s, u"4002318876"_s}}}});
        });
        detail.resize(width, 400);
        detail.show();
        detail.start();
        QTRY_COMPARE(detail.findChildren<TokenLabel*>(u"officeDetailValue"_s).size(), 2);
        for (TokenLabel* value : detail.findChildren<TokenLabel*>(u"officeDetailValue"_s)) {
            QTRY_VERIFY(value->isVisible() && value->width() > 0);
            // The drag runs from near the top left to near the bottom right corner, so it covers
            // the whole value even when it wraps onto several lines.
            const QPoint end(value->width() - 1, value->height() - 2);
            QTest::mousePress(value, Qt::LeftButton, {}, QPoint(1, 3));
            QTest::mouseMove(value, end);
            QTest::mouseRelease(value, Qt::LeftButton, {}, end);
            QCOMPARE(value->selectedText(), value->text());
            QTest::keyClick(value, Qt::Key_C, Qt::ControlModifier);
            // The clipboard is shared by the whole application. The two values differ, so the
            // second comparison fails if its copy did not replace the first.
            QCOMPARE(QGuiApplication::clipboard()->text(), value->text());
        }
    }

    // The dialog opens at the progress bar's height; the failure that follows grows it, so
    // "Tekrar dene" is inside the visible area, not below it.
    void detailDialog_failedLoad_showsTheRetryInView()
    {
        QWidget window;
        window.resize(1100, 820);
        window.show();
        // Shared so that the loader can hand out a future that stays pending, while the test
        // decides later when it fails. The promise is started only once the dialog calls the
        // loader.
        auto promise = std::make_shared<QPromise<QList<OfficeDetailSection>>>();
        const QFuture<void> closed = showOfficeRecordDetail(&window, u"Merkez ofis"_s, [promise] {
            promise->start();
            return promise->future();
        });
        OfficeRecordDetail* detail = nullptr;
        QTRY_VERIFY((detail = window.findChild<OfficeRecordDetail*>()) && detail->isVisible());
        // The progress bar must be seen before the failure is set, otherwise the dialog might
        // never have had the small height from which it has to grow.
        QTRY_VERIFY(detail->findChild<QWidget*>(u"officeDetailProgress"_s));

        promise->setException(std::make_exception_ptr(std::runtime_error("bad month")));
        promise->finish();
        QTRY_VERIFY(detail->retryButton() && detail->retryButton()->isVisible());
        TextButton* retry = detail->retryButton();
        QScrollArea* body = nullptr;
        // The window may hold other scroll areas, so the body is recognised by its content: the
        // one whose widget is an ancestor of the detail.
        for (QScrollArea* area : window.findChildren<QScrollArea*>()) {
            if (area->widget() && area->widget()->isAncestorOf(detail))
                body = area;
        }
        QVERIFY(body);
        // Inside the part of the body on screen, with the body at its top.
        const auto retryInView = [&] {
            const QRect seen(body->viewport()->mapTo(&window, QPoint(0, 0)),
                             body->viewport()->size());
            const QRect shown(retry->mapTo(&window, QPoint(0, 0)), retry->size());
            return body->verticalScrollBar()->value() == 0 && seen.contains(shown);
        };
        // Retried because the dialog reaches its new height only after the failure has been laid
        // out, so a single check could still see the old one.
        QTRY_VERIFY2(retryInView(), "Tekrar dene is outside the visible area");
        AppModal::dismiss(detail);
        // The future returned by the dialog finishes once it is dismissed; waiting for it keeps
        // the local window alive until the dialog has closed.
        QTRY_VERIFY(closed.isFinished());
    }
};

// Registers the class with the shared test runner. The moc include below has to stay after the
// class, because a Q_OBJECT class defined in a source file needs its generated code compiled in
// that same file.
VELMORA_TEST(TestOfficeExpensesPage)
#include "tst_office_expenses_page.moc"
