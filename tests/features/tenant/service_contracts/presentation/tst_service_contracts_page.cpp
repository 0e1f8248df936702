/*
 * Runs the service contracts page in a window against a fake service and checks what it shows and
 * what it sends. The fixture registers its answers first and then opens the page, whose first load
 * asks for the list; tests then act on the page, its details view or a dialog and read back the
 * recorded requests. Answers can be replaced at any time and count for later requests. Loads,
 * dialogs and closings finish asynchronously, so most results are polled for, and a check that
 * nothing was sent comes after the requests have settled.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "../../model_fixtures.h"
#include "await.h"
#include "features/tenant/service_contracts/domain/service_contract_rules.h"
#include "features/tenant/service_contracts/presentation/contract_action_dialog.h"
#include "features/tenant/service_contracts/presentation/contract_details_view.h"
#include "features/tenant/service_contracts/presentation/contract_dialog.h"
#include "features/tenant/service_contracts/presentation/service_contract_card.h"
#include "features/tenant/service_contracts/presentation/service_contracts_page.h"
#include "long_lists.h"
#include "page_fixture.h"
#include "request_body.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_section.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"
#include "themed_application.h"
#include "typed_amounts.h"

#include <QJsonArray>
#include <QLabel>
#include <QSet>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::fixtures;
using namespace Qt::StringLiterals;

namespace rules = service_contract_rules;

namespace {

const QString kContractsPageCompany = u"t-marmara"_s;
const QString kContractList = u"/service-contracts"_s;
const QString kContractTrash = u"/service-contracts/trash"_s;
const QString kContractEmployees = u"/company-operations/employees"_s;

// The monthly and the period fee are given the same amount.
QJsonObject contractsPageItem(const QString& type, const QString& monthly)
{
    return {{u"id"_s, QString(u"i-"_s + type)},
            {u"service_type"_s, type},
            {u"monthly_fee"_s, monthly},
            {u"period_fee"_s, monthly}};
}

QJsonObject contractsPageContract(const QString& id, const QString& status, const QString& balance,
                                  const QJsonArray& services)
{
    QJsonObject json = serviceContract(id);
    json.insert(u"client_name"_s, QString(u"Firma "_s + id));
    json.insert(u"status"_s, status);
    json.insert(u"balance"_s, balance);
    json.insert(u"services"_s, services);
    return json;
}

// The page on its own window for one service, the list answered from `list`.
struct ContractsPageFixture : PageFixture<ServiceContractsPage> {
    // Held by shared pointer because the POST handler in the constructor keeps its own copy of the
    // pointer: a test that writes through *changed alters what later actions answer, without
    // registering a new handler.
    std::shared_ptr<QJsonObject> changed = std::make_shared<QJsonObject>(serviceContract());

    // The defaults give one contract, the security page, employees that load and a list that
    // succeeds. A listStatus other than 200 makes the first load itself fail.
    explicit ContractsPageFixture(QJsonArray list = {serviceContract()},
                                  const QString& type = u"SECURITY"_s, bool answerEmployees = true,
                                  int listStatus = 200)
    {
        // The tenant and all the answers are set before the page is opened at the end, since
        // opening it starts the first load.
        repo.activeTenant().set(kContractsPageCompany);
        repo.answer("GET", kContractList, list, listStatus);
        repo.answer("GET", kContractTrash, QJsonArray());
        // With answerEmployees false the route is left open, for a test that registers a reply of
        // its own.
        if (answerEmployees)
            repo.answer("GET", kContractEmployees,
                        QJsonArray{company_operations_fixtures::employee(u"emp-1"_s)});
        repo.answer("DELETE", kContractList + u"/{id}"_s, QJsonValue(), 204);
        // One handler serves every action on a contract: restore, receivables, payments, contacts
        // and staff match the {action} part. It reads *changed at the time of the request, not
        // when it is registered.
        repo.service().handle(
            "POST", kContractList + u"/{id}/{action}"_s,
            [changed = changed](const devservice::RecordedRequest&,
                                devservice::Responder responder) { responder.json(*changed); });
        // Named through the base because open() below, which opens a contract, hides the base's
        // function of the same name.
        PageFixture::open({{&repo.client(), kContractsPageCompany}, type});
    }

    QList<devservice::RecordedRequest> sent(const QByteArray& method, const QString& path) const
    {
        return repo.service().requestsTo(method, path);
    }
    // Counts the live list only; loads of the archive go to the trash path. The first load counts,
    // so 1 means that nothing was reloaded.
    int listLoads() const { return int(sent("GET", kContractList).size()); }
    // The name has to be that of an existing metric card, as the pointer found is used without a
    // check.
    QString figure(const QString& name) const
    {
        return page->findChild<TenantMetricCard*>(name)->value();
    }
    // The cards the grid shows, in their order.
    QList<ServiceContractCard*> cards() const
    {
        QList<ServiceContractCard*> shown;
        // These are the widgets the grid has built, which need not be every contract in a list
        // longer than the window. The cast relies on this page's grid building nothing but
        // contract cards.
        for (QWidget* card : page->grid()->builtItems())
            shown.append(static_cast<ServiceContractCard*>(card));
        return shown;
    }
    QStringList cardIds() const
    {
        QStringList ids;
        for (ServiceContractCard* card : cards())
            ids.append(card->contractId());
        return ids;
    }
    // Searches from the window and not from the page, because that is where dialogs are found. A
    // null result is meaningful: tests wait for it to see that a dialog has closed.
    template <typename T> T* dialogChild(const QString& name) const
    {
        return window.findChild<T*>(name);
    }
    // Opens a contract and waits until its employees have finished loading, so later steps do not
    // run into that request. The view may be null, which callers check; a test that wants to see
    // the loading phase calls openContract itself.
    ContractDetailsView* open(const QString& id = u"sc-1"_s)
    {
        page->openContract(id);
        ContractDetailsView* view = page->details();
        if (view)
            waitUntil([view] { return !view->areEmployeesLoading(); },
                      "the employees did not load");
        return view;
    }
    // Needs an open details view. The dialog does not have to be there when runAction returns, so
    // the form is looked for again at every poll and the lambda writes it into the local pointer.
    ContractActionForm* runAction(ContractAction action)
    {
        page->details()->runAction(action);
        ContractActionForm* form = nullptr;
        waitUntil(
            [&] {
                form = window.findChild<ContractActionForm*>();
                return form != nullptr;
            },
            "the action dialog did not open");
        return form;
    }
    QString text(QWidget* in, const QString& name) const
    {
        // A label that is missing reads as an empty string, so the comparison in the test fails
        // with a readable message.
        auto* label = in->findChild<QLabel*>(name);
        return label ? label->text() : QString();
    }
};

// The body of the latest POST of that action for contract sc-1, or an empty object if none was
// sent. It does not wait, so callers first wait for the request to be recorded.
QJsonObject contractsPageActionBody(const ContractsPageFixture& f, const QString& action)
{
    const auto sent = f.sent("POST", kContractList + u"/sc-1/"_s + action);
    return sent.isEmpty() ? QJsonObject() : bodyOf(sent.last());
}

} // namespace

class TestServiceContractsPage : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test builds a page.
    void initTestCase() { applyThemeForTest(); }

    void mixedAnswer_showsAndCountsOnlyThePagesService()
    {
        // The service answers with more than was asked for: a cleaning contract and one with both
        // services come along with the security contract. The page has to filter by itself and
        // cannot rely on the query.
        ContractsPageFixture f(
            {contractsPageContract(u"sc-s"_s, u"ACTIVE"_s, u"1000.00"_s,
                                   {contractsPageItem(u"SECURITY"_s, u"12000.00"_s)}),
             contractsPageContract(u"sc-c"_s, u"ACTIVE"_s, u"90000.00"_s,
                                   {contractsPageItem(u"CLEANING"_s, u"50000.00"_s)}),
             contractsPageContract(u"sc-both"_s, u"PAUSED"_s, u"500.00"_s,
                                   {contractsPageItem(u"SECURITY"_s, u"8000.00"_s),
                                    contractsPageItem(u"CLEANING"_s, u"3000.00"_s)})});
        const auto lists = f.sent("GET", kContractList);
        QCOMPARE(lists.size(), 1);
        // The query names the service as well, so the filtering on the page comes on top of it.
        QCOMPARE(lists.first().query, (QueryPairs{{u"tenant_id"_s, kContractsPageCompany},
                                                  {u"service_type"_s, u"SECURITY"_s}}));
        QCOMPARE(f.cardIds(), (QStringList{u"sc-s"_s, u"sc-both"_s}));
        // The paused contract is shown and its amounts are summed, but it does not count as
        // active.
        QCOMPARE(f.figure(u"activeContracts"_s), u"1"_s);
        // 12000 from sc-s and 8000 from the security item of sc-both. Neither the 3000 for
        // cleaning in the same contract nor the 50000 of sc-c is added.
        QCOMPARE(f.figure(u"monthlyFees"_s), u"₺20.000"_s);
        // 1000 + 500. A balance belongs to the whole contract, so sc-both brings all of its own.
        QCOMPARE(f.figure(u"openBalance"_s), u"₺1.500"_s);
        QCOMPARE(f.page->findChild<TenantMetricCard*>(u"monthlyFees"_s)->label(),
                 u"Aylık güvenlik bedeli"_s);
        QCOMPARE(f.page->frame()->header()->title(), u"Güvenlik hizmetleri"_s);
        ServiceContractCard* both = f.cards().value(1);
        QVERIFY(both);
        // The card of a contract with two services shows the fee of the page's service alone.
        QCOMPARE(f.text(both, u"contractMonthlyFee"_s), u"₺8.000"_s);
    }

    // A first load that fails shows the figures of no contract under the error line, and
    // neither an empty state nor a card.
    void failedFirstLoad_showsTheFiguresOfNothing_underTheErrorLine()
    {
        // The list answers 503 from the start, so the page has never had any contracts to show.
        ContractsPageFixture f({}, u"SECURITY"_s, true, 503);
        QVERIFY(f.page->frame()->errorText()->message());
        QCOMPARE(f.figure(u"activeContracts"_s), u"0"_s);
        QCOMPARE(f.figure(u"monthlyFees"_s), u"₺0"_s);
        QCOMPARE(f.figure(u"openBalance"_s), u"₺0"_s);
        QVERIFY(f.page->findChild<QWidget*>(u"contractFigures"_s)->isVisible());
        QVERIFY(!f.page->frame()->emptyState()->isVisible());
        QVERIFY(f.cardIds().isEmpty());
        // Creating a contract stays possible although the list could not be read.
        QVERIFY(f.page->frame()->header()->actionButton()->isEnabled());
    }

    // The same page class serves both services; the title, the fee label and the filter all follow
    // the type passed in.
    void cleaningPage_readsItsOwnTexts()
    {
        ContractsPageFixture f(
            {contractsPageContract(u"sc-c"_s, u"ACTIVE"_s, u"0"_s,
                                   {contractsPageItem(u"CLEANING"_s, u"50000.00"_s)})},
            u"CLEANING"_s);
        QCOMPARE(f.page->frame()->header()->title(), u"Temizlik hizmetleri"_s);
        QCOMPARE(f.page->findChild<TenantMetricCard*>(u"monthlyFees"_s)->label(),
                 u"Aylık temizlik bedeli"_s);
        QCOMPARE(f.cardIds(), (QStringList{u"sc-c"_s}));
    }

    // The grid as the page lays it out in its window, in every mode: the window is widened
    // until the grid itself is the width a row names, then each card stands at its full height
    // in the columns that width gives (300 → 1, 640 → 2 of 313 each, 2000 → 4), the grid as high
    // as its rows, and a person's click at the first card's centre opens the contract (in the
    // archive, the card only restores).
    void grid_laidOutInThePage_showsEveryCardAtItsHeight_data()
    {
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<bool>("archive");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("cardWidth"); // 0: not named
        QTest::newRow("300, live") << 300 << false << 1 << 300;
        // Two cards of 313 take 626 of the 640, which leaves 14 for the gap between them.
        QTest::newRow("640, live") << 640 << false << 2 << 313;
        QTest::newRow("2000, live") << 2000 << false << 4 << 0;
        QTest::newRow("640, archive") << 640 << true << 2 << 313;
        QTest::newRow("300, archive") << 300 << true << 1 << 300;
    }
    void grid_laidOutInThePage_showsEveryCardAtItsHeight()
    {
        QFETCH(int, gridWidth);
        QFETCH(bool, archive);
        QFETCH(int, columns);
        QFETCH(int, cardWidth);
        // Five cards leave the last row unfilled with two and with four columns, so the row count
        // has to be rounded up.
        QJsonArray five;
        for (const QString& id : {u"sc-1"_s, u"sc-2"_s, u"sc-3"_s, u"sc-4"_s, u"sc-5"_s})
            five.append(contractsPageContract(id, u"ACTIVE"_s, u"0"_s,
                                              {contractsPageItem(u"SECURITY"_s, u"9000.00"_s)}));
        ContractsPageFixture f(five);
        if (archive) {
            // Replaces the empty trash answer of the fixture. It must come before the switch to
            // the archive, which loads the list at once.
            f.repo.answer("GET", kContractTrash, five);
            f.page->setArchive(true);
            QVERIFY(f.loadSettled());
        }
        CardGrid* grid = f.page->grid();
        // The page's own margins and scroll bar lie around the grid: the window is made as
        // much wider or narrower as the grid is off, until the grid has the width asked for.
        int windowWidth = gridWidth + f.window.width() - grid->width();
        // One correction may not be enough, because a new window width can change what surrounds
        // the grid. Each round adds the remaining difference, and the limit of four keeps a layout
        // that never settles from looping; the comparison after the loop then fails.
        for (int attempt = 0; attempt < 4 && grid->width() != gridWidth; ++attempt) {
            f.window.resize(windowWidth, 820);
            QTRY_COMPARE(f.window.width(), windowWidth);
            // Delivers the layout requests still in the queue, so that grid->width() is up to date
            // when the next difference is taken.
            QCoreApplication::sendPostedEvents();
            windowWidth += gridWidth - grid->width();
        }
        QCOMPARE(grid->width(), gridWidth);
        // Division rounded up: one column gives 5 rows, two give (5 + 1) / 2 = 3, four give (5 +
        // 3) / 4 = 2.
        const int rows = (5 + columns - 1) / columns;
        // Gaps lie between the rows only, one fewer than there are rows. The height is polled for,
        // as it follows the width with a delay.
        QTRY_COMPARE(grid->height(), rows * rules::kCardHeight + (rows - 1) * rules::kGridGap);
        QCOMPARE(grid->columns(), columns);
        QCOMPARE(grid->count(), 5);
        // Every card, reached by scrolling where the window holds fewer, stands at its height.
        QSet<QString> seen;
        // The end comes first and the start last, which leaves the list at its top, where the
        // first card is in sight for the click below.
        for (double at : {1.0, 0.0}) {
            testing::scrollListTo(grid, at);
            // After scrolling, waits until at least one card is completely in sight before the
            // cards are collected.
            QTRY_VERIFY(!testing::itemsWhollyInSight(grid).isEmpty());
            for (ServiceContractCard* card : f.cards()) {
                QVERIFY(card->isVisible());
                QCOMPARE(card->height(), rules::kCardHeight);
                if (cardWidth > 0)
                    QCOMPARE(card->width(), cardWidth);
                seen.insert(card->contractId());
            }
        }
        // The ids go into a set because a card may be met at both scroll positions; all five must
        // have turned up at one or the other.
        QCOMPARE(seen.size(), 5);
        const QList<ServiceContractCard*> cards = f.cards();
        ServiceContractCard* first = cards.first();
        const QPoint centre = first->rect().center();
        // mouseClick hands the event straight to the widget it is given, even if that point is
        // covered or scrolled away. This check makes sure that a person could really click there.
        QVERIFY2(first->visibleRegion().contains(centre), "the first card's centre is not shown");
        QTest::mouseClick(first, Qt::LeftButton, {}, centre);
        if (archive)
            QVERIFY(!f.page->details());
        else
            QTRY_VERIFY(f.page->details() && f.page->details()->isVisible());
    }

    void archive_hidesCreateAndFigures_cardsRestoreAndDoNotOpen()
    {
        ContractsPageFixture f;
        // The trash now holds a contract with the same id as the live one, so what tells the modes
        // apart is the page's behaviour and not the data.
        f.repo.answer("GET", kContractTrash, QJsonArray{serviceContract()});
        f.page->setArchive(true);
        QVERIFY(f.loadSettled());
        QCOMPARE(f.sent("GET", kContractTrash).size(), 1);
        QVERIFY(f.page->archiveChip()->isChecked());
        QVERIFY(!f.page->frame()->header()->actionButton()->isVisible());
        QVERIFY(!f.page->findChild<QWidget*>(u"contractFigures"_s)->isVisible());
        ServiceContractCard* card = f.cards().value(0);
        QVERIFY(card);
        QCOMPARE(card->actionButton()->toolTip(), u"Geri yükle"_s);
        // The click goes to the card itself and not to its button. In the archive it must not open
        // the details.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(120, 150));
        QVERIFY(!f.page->details());

        // The button of an archived card restores at once, with no dialog to confirm.
        card->actionButton()->click();
        QTRY_COMPARE(f.sent("POST", kContractList + u"/sc-1/restore"_s).size(), 1);
        QCOMPARE(bodyOf(f.sent("POST", kContractList + u"/sc-1/restore"_s).first()), QJsonObject());
        // The second load of the trash follows the successful restore, so the restored contract
        // can leave the list.
        QTRY_COMPARE(f.sent("GET", kContractTrash).size(), 2);
    }

    // Toggled before the other list lands, the grid stays hidden until it does: no card of the
    // live list can be opened or archived under the archive's chip, and the cards drawn then are
    // the archive's, which restore and do not open.
    void archiveToggled_beforeTheReloadLands_noCardOfTheOtherModeIsOffered()
    {
        ContractsPageFixture f;
        QVERIFY(f.page->grid()->isVisible());
        // The outer pointer is shared by the test and the handler. The optional inside stays empty
        // until the request arrives, which gives the test something to wait for.
        auto held = std::make_shared<std::optional<devservice::Responder>>();
        f.repo.service().handle(
            "GET", kContractTrash,
            [held](const devservice::RecordedRequest&, devservice::Responder responder) {
                // Moving the responder out keeps the request unanswered until the test calls
                // json() on it, so the state in between can be examined for as long as needed.
                held->emplace(std::move(responder));
            });
        f.page->archiveChip()->click();
        QTRY_VERIFY(held->has_value());
        QVERIFY(f.page->archiveChip()->isChecked());
        QVERIFY(!f.page->grid()->isVisible());
        // Any card still built from the live list counts as hidden when the grid around it is,
        // since isVisible() takes the ancestors into account.
        for (ServiceContractCard* card : f.cards())
            QVERIFY(!card->isVisible());
        // While the grid is away, the loading line shows that an answer is still on its way.
        QVERIFY(f.page->frame()->isLoadingLineShown());

        (*held)->json(QJsonArray{serviceContract()});
        QVERIFY(f.loadSettled());
        QVERIFY(f.page->grid()->isVisible());
        ServiceContractCard* card = f.cards().value(0);
        QVERIFY(card);
        QCOMPARE(card->actionButton()->toolTip(), u"Geri yükle"_s);
        // Clicking the card's body neither opens the contract nor restores it; only the button
        // does that.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(120, 150));
        QVERIFY(!f.page->details());
        QVERIFY(f.sent("POST", kContractList + u"/sc-1/restore"_s).isEmpty());
    }

    // The refresh hides the grid too, until its answer.
    void refresh_hidesTheGridUntilTheAnswer()
    {
        ContractsPageFixture f;
        auto held = std::make_shared<std::optional<devservice::Responder>>();
        // Replaces the answer of the first load, so only the refresh is held back.
        f.repo.service().handle(
            "GET", kContractList,
            [held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held->emplace(std::move(responder));
            });
        f.page->frame()->header()->refreshButton()->click();
        QTRY_VERIFY(held->has_value());
        QVERIFY(!f.page->grid()->isVisible());
        // Only the grid is withdrawn during a refresh: a contract can still be created and the
        // archive can still be chosen.
        QVERIFY(f.page->frame()->header()->actionButton()->isEnabled());
        QVERIFY(f.page->archiveChip()->isEnabled());
        (*held)->json(QJsonArray{serviceContract()});
        QVERIFY(f.loadSettled());
        QVERIFY(f.page->grid()->isVisible());
    }

    void emptyArchive_readsArsivBos()
    {
        // The fixture answers the trash with an empty list by default, so nothing has to be
        // registered for the first half.
        ContractsPageFixture f;
        f.page->setArchive(true);
        QVERIFY(f.loadSettled());
        QTRY_VERIFY(f.page->frame()->emptyState()->isVisible());
        QCOMPARE(f.page->frame()->emptyState()->title(), u"Arşiv boş"_s);
        QCOMPARE(f.page->frame()->emptyState()->message(),
                 u"Arşivlenen güvenlik firmaları buradan geri alınabilir."_s);
        // The live list is made empty only after leaving the archive. The explicit reload asks
        // again with the new answer in place, so the result does not depend on which answer the
        // switch itself received.
        f.page->setArchive(false);
        f.repo.answer("GET", kContractList, QJsonArray());
        f.page->reload();
        QVERIFY(f.loadSettled());
        QTRY_VERIFY(f.page->frame()->emptyState()->isVisible());
        // The empty live list has a text of its own, different from that of the archive, and the
        // create button is back with it.
        QCOMPARE(f.page->frame()->emptyState()->title(), u"Henüz güvenlik firması yok"_s);
        QVERIFY(f.page->frame()->header()->actionButton()->isVisible());
    }

    void archive_confirmed_deletesThenReloads_dismissed_sendsNothing()
    {
        ContractsPageFixture f;
        f.page->archiveContract(u"sc-1"_s);
        // The dialog opens after the call has returned, so its button is polled for. Its
        // disappearance is awaited in the same way before the requests are looked at.
        QTRY_VERIFY(f.dialogChild<QAbstractButton>(u"cancelArchive"_s));
        f.dialogChild<QAbstractButton>(u"cancelArchive"_s)->click();
        QTRY_VERIFY(!f.dialogChild<QAbstractButton>(u"cancelArchive"_s));
        // Lets any request in progress finish. Without it, the empty DELETE list could simply mean
        // that the request had not arrived yet.
        QVERIFY(f.repo.settle());
        QVERIFY(f.sent("DELETE", kContractList + u"/sc-1"_s).isEmpty());
        // Still only the first load: a cancelled dialog does not refresh the list.
        QCOMPARE(f.listLoads(), 1);

        f.page->archiveContract(u"sc-1"_s);
        QTRY_VERIFY(f.dialogChild<QAbstractButton>(u"confirmArchive"_s));
        f.dialogChild<QAbstractButton>(u"confirmArchive"_s)->click();
        // The path names the contract and the query the tenant.
        QTRY_COMPARE(f.sent("DELETE", kContractList + u"/sc-1"_s).size(), 1);
        QCOMPARE(f.sent("DELETE", kContractList + u"/sc-1"_s).first().query,
                 (QueryPairs{{u"tenant_id"_s, kContractsPageCompany}}));
        // The reload comes after the delete was answered and is the second load of the live list.
        QTRY_COMPARE(f.listLoads(), 2);
    }

    void failedArchiveOrRestore_showsTheServicesMessage()
    {
        ContractsPageFixture f;
        // This route is narrower than the {id}/{action} route of the fixture and was registered
        // later; for a restore it has to win, otherwise the action would succeed.
        f.repo.answer("POST", kContractList + u"/{id}/restore"_s,
                      QJsonObject{{u"detail"_s, u"Sözleşme bulunamadı."_s}}, 404);
        f.page->restoreContract(u"sc-1"_s);
        // The "detail" text of the answer is shown as it is, in the page's own line for failed
        // actions.
        QTRY_COMPARE(f.page->actionError()->message(),
                     std::optional<QString>(u"Sözleşme bulunamadı."_s));
        // A failed action changes nothing, so the list is not loaded again.
        QCOMPARE(f.listLoads(), 1);
    }

    void create_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("refusal"); // empty: sent
        QTest::addColumn<QJsonValue>("sentFee");
        QTest::addColumn<QJsonValue>("contact");
        // Undefined is what QJsonObject::value gives for a missing key. A row that expects it
        // therefore demands that the key is absent, which a null would not satisfy.
        const QJsonValue none(QJsonValue::Undefined);
        QTest::newRow("fee 0 refused")
            << u"Atlas"_s << u"0"_s << QString() << u"Geçerli bir hizmet dönem bedeli girin."_s
            << none << none;
        // A client name needs more than one letter, whereas a contact's first name of one letter
        // is accepted in the last row.
        QTest::newRow("one-letter client refused")
            << u"a"_s << u"100"_s << QString() << u"Bu alan zorunludur."_s << none << none;
        // "1.234,5" is Turkish notation: the dot groups thousands and the comma starts the
        // decimals, so "1234.50" is sent. The first name consists of two spaces and counts as
        // empty, so no contact is sent.
        QTest::newRow("grouped fee, no contact") << u"Atlas"_s << u"1.234,5"_s << u"  "_s
                                                 << QString() << QJsonValue(u"1234.50"_s) << none;
        QTest::newRow("one-letter contact sent")
            << u"Atlas"_s << u"250"_s << u"A"_s << QString() << QJsonValue(u"250.00"_s)
            << QJsonValue(QJsonObject{{u"first_name"_s, u"A"_s},
                                      {u"last_name"_s, QJsonValue::Null},
                                      {u"title"_s, QJsonValue::Null},
                                      {u"phone_e164"_s, u"+905321112233"_s},
                                      {u"email"_s, QJsonValue::Null},
                                      {u"is_primary"_s, true}});
    }
    void create()
    {
        QFETCH(QString, client);
        QFETCH(QString, fee);
        QFETCH(QString, firstName);
        QFETCH(QString, refusal);
        QFETCH(QJsonValue, sentFee);
        QFETCH(QJsonValue, contact);
        ContractsPageFixture f;
        f.repo.answer("POST", kContractList, serviceContract(u"sc-new"_s), 201);
        f.page->createContract();
        ContractForm* form = nullptr;
        // QTRY_VERIFY evaluates its expression again at each attempt, so the assignment inside
        // repeats the search until the dialog exists. The inner parentheses mark the assignment as
        // intended.
        QTRY_VERIFY((form = f.window.findChild<ContractForm*>()));
        form->findChild<AppTextField*>(u"contractClient"_s)->setText(client);
        form->findChild<AppTextField*>(u"contractLocation"_s)->setText(u"Merkez depo"_s);
        form->findChild<AppTextField*>(u"contractFee"_s)->setText(fee);
        form->findChild<AppTextField*>(u"contactFirstName"_s)->setText(firstName);
        // Filled in for every row. "0532 111 22 33" has to be sent as "+905321112233", and in the
        // row without a first name the phone alone must not create a contact.
        form->findChild<AppTextField*>(u"contactPhone"_s)->setText(u"0532 111 22 33"_s);
        form->setStartDate(QDate(2026, 3, 1));
        form->save();
        if (!refusal.isEmpty()) {
            // A refused form stays on the client: once everything has settled, no POST may have
            // been recorded.
            QVERIFY(f.repo.settle());
            QVERIFY(f.sent("POST", kContractList).isEmpty());
            // A refusal may appear in the form's common error line or under the client field,
            // depending on the rule that was broken; either place is accepted.
            const bool shown = form->submission()->errorLine()->message() == std::optional(refusal)
                               || form->findChild<AppTextField*>(u"contractClient"_s)->errorText()
                                      == std::optional(refusal);
            QVERIFY2(shown, qPrintable(refusal));
            return;
        }
        QTRY_COMPARE(f.sent("POST", kContractList).size(), 1);
        const QJsonObject body = bodyOf(f.sent("POST", kContractList).first());
        QCOMPARE(body.value(u"services"_s),
                 QJsonValue(QJsonArray{
                     QJsonObject{{u"service_type"_s, u"SECURITY"_s}, {u"period_fee"_s, sentFee}}}));
        // In the rows without a contact this compares with Undefined, so the key itself has to be
        // missing from the body.
        QCOMPARE(body.value(u"primary_contact"_s), contact);
        QCOMPARE(body.value(u"start_date"_s), QJsonValue(u"2026-03-01"_s));
        // The test touches neither the billing day nor the cycle; these are the values the form
        // starts with.
        QCOMPARE(body.value(u"billing_day"_s), QJsonValue(1));
        QCOMPARE(body.value(u"billing_cycle"_s), QJsonValue(u"MONTHLY"_s));
        // After a success the dialog closes first and the list is then loaded a second time, which
        // brings in the new contract.
        QTRY_VERIFY(!f.window.findChild<ContractForm*>());
        QTRY_COMPARE(f.listLoads(), 2);
    }

    // The rows come from a shared table with the columns "typed" and "sent".
    void create_feeTypedKeyByKey_isSentAsMeant_data() { typed_amounts::addRows(); }
    void create_feeTypedKeyByKey_isSentAsMeant()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        ContractsPageFixture f;
        f.repo.answer("POST", kContractList, serviceContract(u"sc-new"_s), 201);
        f.page->createContract();
        ContractForm* form = nullptr;
        QTRY_VERIFY((form = f.window.findChild<ContractForm*>()));
        form->findChild<AppTextField*>(u"contractClient"_s)->setText(u"Atlas"_s);
        form->findChild<AppTextField*>(u"contractLocation"_s)->setText(u"Merkez depo"_s);
        // Sends the text as single keys, where setText would replace it in one go. The field
        // therefore handles every unfinished amount on the way, and the final value must still be
        // the one meant.
        typed_amounts::typeInto(form->findChild<AppTextField*>(u"contractFee"_s), typed);
        form->save();
        QTRY_COMPARE(f.sent("POST", kContractList).size(), 1);
        const QJsonObject body = bodyOf(f.sent("POST", kContractList).first());
        QCOMPARE(body.value(u"services"_s),
                 QJsonValue(QJsonArray{
                     QJsonObject{{u"service_type"_s, u"SECURITY"_s}, {u"period_fee"_s, sent}}}));
    }

    void customReceivable_withoutARange_isRefused_withOne_sendsItsMonth()
    {
        QJsonObject custom = serviceContract();
        // With the CUSTOM cycle a receivable covers a date range, so the form has no month to
        // choose and refuses to save until a range is set.
        custom.insert(u"billing_cycle"_s, u"CUSTOM"_s);
        ContractsPageFixture f({custom});
        QVERIFY(f.open());
        ContractActionForm* form = f.runAction(ContractAction::Receivables);
        QVERIFY(form);
        QVERIFY(!form->findChild<AppDropdownFormField*>(u"receivableMonth"_s));
        form->save();
        QVERIFY(f.repo.settle());
        QCOMPARE(form->submission()->errorLine()->message(),
                 std::optional<QString>(u"Önce hizmet tarih aralığını seçin."_s));
        QVERIFY(f.sent("POST", kContractList + u"/sc-1/receivables"_s).isEmpty());

        // The range ends in October, but its first day and the due date both lie in September, so
        // month 9 is sent and the description names Eylül.
        form->setRange(DateRange{QDate(2026, 9, 15), QDate(2026, 10, 14)});
        form->setDate(QDate(2026, 9, 20));
        form->save();
        QTRY_COMPARE(f.sent("POST", kContractList + u"/sc-1/receivables"_s).size(), 1);
        const QJsonObject body = contractsPageActionBody(f, u"receivables"_s);
        QCOMPARE(body.value(u"year"_s), QJsonValue(2026));
        QCOMPARE(body.value(u"month"_s), QJsonValue(9));
        QCOMPARE(body.value(u"period_start"_s), QJsonValue(u"2026-09-15"_s));
        QCOMPARE(body.value(u"period_end"_s), QJsonValue(u"2026-10-14"_s));
        QCOMPARE(body.value(u"due_date"_s), QJsonValue(u"2026-09-20"_s));
        // The period fee of the page's service was offered as the amount.
        QCOMPARE(body.value(u"amount"_s), QJsonValue(u"288000.00"_s));
        // The description is not typed by the test; it is made from the month and year being
        // billed.
        QCOMPARE(body.value(u"description"_s), QJsonValue(u"Eylül 2026 hizmet bedeli"_s));
    }

    void monthlyReceivable_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("sentYear");
        QTest::newRow("a year") << u"2026"_s << 2026;
        // Text that is not a number falls back to the year of the page's clock, 2027 here.
        QTest::newRow("20x6: the page's year") << u"20x6"_s << 2027;
    }
    void monthlyReceivable()
    {
        QFETCH(QString, year);
        QFETCH(int, sentYear);
        ContractsPageFixture f;
        // The clock is set before the contract is opened. Its year differs from the 2026 of the
        // first row, so the two rows tell a typed year from the fallback.
        f.pages.now = QDateTime(QDate(2027, 2, 3), QTime(10, 0));
        QVERIFY(f.open());
        ContractActionForm* form = f.runAction(ContractAction::Receivables);
        QVERIFY(form);
        auto* month = form->findChild<AppDropdownFormField*>(u"receivableMonth"_s);
        month->setValue(std::optional(9));
        form->findChild<AppTextField*>(u"receivableYear"_s)->setText(year);
        form->save();
        QTRY_COMPARE(f.sent("POST", kContractList + u"/sc-1/receivables"_s).size(), 1);
        const QJsonObject body = contractsPageActionBody(f, u"receivables"_s);
        QCOMPARE(body.value(u"year"_s), QJsonValue(sentYear));
        QCOMPARE(body.value(u"month"_s), QJsonValue(9));
        // A receivable chosen by month carries no range; the key is left out and not sent as null.
        QVERIFY(!body.contains(u"period_start"_s));
        QCOMPARE(body.value(u"description"_s),
                 QJsonValue(u"Eylül "_s + QString::number(sentYear) + u" hizmet bedeli"_s));
    }

    void payment_withoutAnOpenReceivable_isAGeneralOne()
    {
        QJsonObject settled = serviceContract();
        QJsonObject receivable = contractReceivable();
        // The only receivable has nothing left to pay, so it must not be offered.
        receivable.insert(u"remaining_amount"_s, u"0.00"_s);
        settled.insert(u"receivables"_s, QJsonArray{receivable});
        ContractsPageFixture f({settled});
        QVERIFY(f.open());
        ContractActionForm* form = f.runAction(ContractAction::Payments);
        QVERIFY(form);
        auto* choice = form->findChild<AppDropdownFormField*>(u"paymentReceivable"_s);
        // Only the general entry remains in the list, and it is already selected.
        QCOMPARE(choice->count(), 1);
        QCOMPARE(choice->currentText(), u"Genel ödeme / avans"_s);
        // "1.000" is a thousand with a grouping dot, not one with three decimals, so "1000.00" is
        // sent.
        form->findChild<AppTextField*>(u"paymentAmount"_s)->setText(u"1.000"_s);
        form->save();
        QTRY_COMPARE(f.sent("POST", kContractList + u"/sc-1/payments"_s).size(), 1);
        const QJsonObject body = contractsPageActionBody(f, u"payments"_s);
        // A general payment still sends the key, with null as its value. The bank transfer below
        // is the form's initial choice, as the test picks no method.
        QCOMPARE(body.value(u"receivable_id"_s), QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value(u"amount"_s), QJsonValue(u"1000.00"_s));
        QCOMPARE(body.value(u"method"_s), QJsonValue(u"BANK_TRANSFER"_s));
    }

    void payment_startsOnTheFirstOpenReceivable()
    {
        ContractsPageFixture f;
        QVERIFY(f.open());
        ContractActionForm* form = f.runAction(ContractAction::Payments);
        auto* choice = form->findChild<AppDropdownFormField*>(u"paymentReceivable"_s);
        // Two entries: the general payment and the fixture's one open receivable. The open one is
        // selected in advance, so an ordinary payment goes against a debt without a further
        // choice.
        QCOMPARE(choice->count(), 2);
        QCOMPARE(choice->currentText(), u"Kasım 2026 · ₺48.500,00 açık"_s);
    }

    void staff_waitsForTheEmployees_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("offersEmployee");
        QTest::newRow("loaded") << 200 << true;
        QTest::newRow("failed") << 422 << false;
    }
    void staff_waitsForTheEmployees()
    {
        QFETCH(int, status);
        QFETCH(bool, offersEmployee);
        // The last argument keeps the fixture from answering the employees, so the delayed reply
        // below is the one the page gets.
        ContractsPageFixture f({serviceContract()}, u"SECURITY"_s, false);
        // The reply is delayed so that the page can be observed while the employees are still
        // loading. The failing row answers with a "detail" text that must turn up later.
        f.repo.service().replyLater(
            "GET", kContractEmployees,
            status == 200
                ? QJsonValue(QJsonArray{company_operations_fixtures::employee(u"emp-7"_s)})
                : QJsonValue(QJsonObject{{u"detail"_s, u"Personel listesi alınamadı."_s}}),
            status, 300);
        // Calls the page directly because the fixture's open() would wait for the employees, and
        // the disabled button could then not be seen.
        f.page->openContract(u"sc-1"_s);
        ContractDetailsView* view = f.page->details();
        QVERIFY(view);
        auto* add = view->findChild<ActionButton*>(u"staffSectionAdd"_s);
        QVERIFY(add);
        QVERIFY(!add->isEnabled());
        // The button becomes usable once the request is over, whether it succeeded or failed; a
        // failure must not leave it disabled for good.
        QTRY_VERIFY(add->isEnabled());
        if (!offersEmployee) {
            QTRY_VERIFY(!f.window.findChildren<SnackBar*>().isEmpty());
            QCOMPARE(f.window.findChildren<SnackBar*>().last()->text(),
                     u"Personel listesi alınamadı."_s);
        }
        ContractActionForm* form = f.runAction(ContractAction::Staff);
        QVERIFY(form);
        // Without employees the form opens all the same, but has no field to choose one from.
        QCOMPARE(form->findChild<AppDropdownFormField*>(u"staffEmployee"_s) != nullptr,
                 offersEmployee);
        // Saved as it opened: with employees loaded, the first one and the page's service are
        // already chosen, which the body below confirms.
        form->save();
        if (offersEmployee) {
            QTRY_COMPARE(f.sent("POST", kContractList + u"/sc-1/staff"_s).size(), 1);
            const QJsonObject body = contractsPageActionBody(f, u"staff"_s);
            QCOMPARE(body.value(u"employee_id"_s), QJsonValue(u"emp-7"_s));
            QCOMPARE(body.value(u"service_type"_s), QJsonValue(u"SECURITY"_s));
        } else {
            QVERIFY(f.repo.settle());
            // The form itself refuses and points to the page where employees are added; no request
            // goes out.
            QCOMPARE(
                form->submission()->errorLine()->message(),
                std::optional<QString>(u"Önce Personel & Özlük sayfasından çalışan ekleyin."_s));
            QVERIFY(f.sent("POST", kContractList + u"/sc-1/staff"_s).isEmpty());
        }
    }

    void view_rangeKeepsBothEnds_allTimeFiguresStay_staffUnfiltered()
    {
        QJsonObject contract = serviceContract();
        // The four entries lie on either side of the range's two ends: due on 30 September and 1
        // October, paid on 1 September and 31 August. Only the first of each pair belongs to it.
        QJsonObject onLastDay = contractReceivable();
        onLastDay.insert(u"id"_s, u"r-last"_s);
        onLastDay.insert(u"due_date"_s, u"2026-09-30"_s);
        onLastDay.insert(u"amount"_s, u"100.00"_s);
        QJsonObject after = contractReceivable();
        after.insert(u"id"_s, u"r-after"_s);
        after.insert(u"due_date"_s, u"2026-10-01"_s);
        QJsonObject onFirstDay = contractPayment();
        onFirstDay.insert(u"id"_s, u"p-first"_s);
        onFirstDay.insert(u"paid_on"_s, u"2026-09-01"_s);
        onFirstDay.insert(u"amount"_s, u"40.00"_s);
        QJsonObject before = contractPayment();
        before.insert(u"id"_s, u"p-before"_s);
        before.insert(u"paid_on"_s, u"2026-08-31"_s);
        contract.insert(u"receivables"_s, QJsonArray{onLastDay, after});
        contract.insert(u"payments"_s, QJsonArray{onFirstDay, before});
        ContractsPageFixture f({contract});
        ContractDetailsView* view = f.open();
        QVERIFY(view);
        // Read before a range is set, so that the comparison at the end does not depend on the
        // amount in the fixture.
        const QString totalBefore =
            view->findChild<TenantMetricCard*>(u"contractTotalReceivable"_s)->value();
        view->setRange(DateRange{QDate(2026, 9, 1), QDate(2026, 9, 30)});
        QVERIFY(view->findChild<QWidget*>(u"receivableRow-r-last"_s));
        QVERIFY(!view->findChild<QWidget*>(u"receivableRow-r-after"_s));
        QVERIFY(view->findChild<QWidget*>(u"paymentRow-p-first"_s));
        QVERIFY(!view->findChild<QWidget*>(u"paymentRow-p-before"_s));
        // Staff assignments are not filtered by the range.
        QVERIFY(view->findChild<QWidget*>(u"staffRow-s-1"_s));
        // The line adds up only the rows inside the range: the 100 due on its last day and the 40
        // paid on its first. The all-time card checked next has to keep its old value.
        QCOMPARE(f.text(view, u"rangeTotals"_s),
                 u"Seçili aralık · Vadesi gelen alacak: ₺100,00 · Yapılan tahsilat: ₺40,00"_s);
        QCOMPARE(view->findChild<TenantMetricCard*>(u"contractTotalReceivable"_s)->value(),
                 totalBefore);

        // No receivable falls into January 2027, and the section then shows the same text as for a
        // contract that has none.
        view->setRange(DateRange{QDate(2027, 1, 1), QDate(2027, 1, 31)});
        QCOMPARE(view->findChild<TenantSection*>(u"receivablesSection"_s)
                     ->findChild<QLabel*>(u"sectionEmptyText"_s)
                     ->text(),
                 u"Henüz dönem alacağı oluşturulmadı."_s);
    }

    void view_showsTheContract()
    {
        ContractsPageFixture f;
        ContractDetailsView* view = f.open();
        QVERIFY(view);
        // The details take the place of the list: the page's frame is hidden while a contract is
        // open.
        QVERIFY(!f.page->frame()->isVisible());
        QCOMPARE(f.text(view, u"contractTitle"_s), u"Lale Bahçesi Sitesi Yönetimi"_s);
        QCOMPARE(f.text(view, u"contractLocationLine"_s), u"Lale Bahçesi Sitesi · Güvenlik"_s);
        // The label names the billing period of the fixture's contract, here a year, and the value
        // is shown with its kuruş, unlike the rounded figures above the list.
        QCOMPARE(view->findChild<TenantMetricCard*>(u"contractPeriodFee"_s)->label(),
                 u"Yıllık bedel"_s);
        QCOMPARE(view->findChild<TenantMetricCard*>(u"contractPeriodFee"_s)->value(),
                 u"₺288.000,00"_s);
        QCOMPARE(
            f.text(view->findChild<QWidget*>(u"receivableRow-r-1"_s), u"receivableRemaining"_s),
            u"₺48.500,00 açık"_s);
    }

    void back_afterAnAction_reloads_withoutOne_doesNot()
    {
        ContractsPageFixture f;
        QVERIFY(f.open());
        f.page->details()->goBack();
        // The view is not required to be gone when goBack() returns, so its end is polled for.
        QTRY_VERIFY(!f.page->details());
        QVERIFY(f.page->frame()->isVisible());
        QVERIFY(f.repo.settle());
        // Nothing was changed, so going back shows the list already loaded.
        QCOMPARE(f.listLoads(), 1);

        // Builds the answer to the next action: the same contract with a second contact and
        // another status. The new row can appear in the view only if it takes over the contract
        // from the answer.
        QJsonObject changed = serviceContract();
        QJsonArray contacts = changed.value(u"contacts"_s).toArray();
        QJsonObject added = contractContact();
        added.insert(u"id"_s, u"c-2"_s);
        added.insert(u"first_name"_s, u"Deniz"_s);
        added.insert(u"is_primary"_s, false);
        contacts.append(added);
        changed.insert(u"contacts"_s, contacts);
        changed.insert(u"status"_s, u"PAUSED"_s);
        *f.changed = changed;
        ContractDetailsView* view = f.open();
        QVERIFY(view);
        ContractActionForm* form = f.runAction(ContractAction::Contacts);
        QVERIFY(form);
        // The spaces around the name are removed before sending; the body checked below holds
        // "Deniz" alone.
        form->findChild<AppTextField*>(u"contactFirstName"_s)->setText(u" Deniz "_s);
        form->save();
        QTRY_VERIFY(view->findChild<QWidget*>(u"contactRow-c-2"_s));
        // This mark decides what happens on the way back: once an action has succeeded, the list
        // is out of date and has to be loaded again.
        QVERIFY(view->isChanged());
        QCOMPARE(contractsPageActionBody(f, u"contacts"_s),
                 (QJsonObject{{u"first_name"_s, u"Deniz"_s},
                              {u"last_name"_s, QJsonValue::Null},
                              {u"email"_s, QJsonValue::Null},
                              {u"is_primary"_s, false}}));
        view->goBack();
        QTRY_COMPARE(f.listLoads(), 2);
    }

    void anotherServiceType_closesTheOpenContract_andLoads()
    {
        ContractsPageFixture f;
        QVERIFY(f.open());
        // New arguments reach a page that is still showing a contract of the old service. The
        // details close within the call, without polling, and the list for the new type is then
        // requested.
        f.page->setArguments({{&f.repo.client(), kContractsPageCompany}, u"CLEANING"_s});
        QVERIFY(!f.page->details());
        QVERIFY(f.page->frame()->isVisible());
        QTRY_COMPARE(f.listLoads(), 2);
        QCOMPARE(f.sent("GET", kContractList).last().query,
                 (QueryPairs{{u"tenant_id"_s, kContractsPageCompany},
                             {u"service_type"_s, u"CLEANING"_s}}));
        QVERIFY(f.loadSettled());
        QVERIFY(f.cardIds().isEmpty()); // the fixture's contract sells security only
    }
};

// Registered with a different macro from the two test classes before it, which use the variant for
// tests without a GUI; this one needs widgets and a window.
VELMORA_TEST(TestServiceContractsPage)
#include "tst_service_contracts_page.moc"
