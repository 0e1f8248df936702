/*
 * Carries typed office records through the rules' drafts and the repository into a demo service,
 * then checks what that service stores or refuses. A test takes a repository on the signed-in
 * fixture's client, makes a draft from form text, awaits the write and reads the lists again to
 * see its effect. Refused writes are awaited as HttpError and judged by their status and, in most
 * cases, the message shown to the tenant. The fixture is the shared state: it must exist and be
 * signed in before a repository is made, and it is thrown away after each test.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "demo_service_fixture.h"
#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/office_expenses/domain/company_record_drafts.h"
#include "features/tenant/office_expenses/domain/office_expense_rules.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"
#include "test_values.h"

#include <algorithm>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;
namespace recordDemoRules = velmora::company_record_rules;

// Linear search by id that hands back a copy. The copy matters because callers pass the list
// straight from await, and that temporary list is gone once the statement ends. An id that is not
// in the list gives nullopt, so callers verify the result before they dereference it.
template <typename T> std::optional<T> recordDemoFind(const QList<T>& records, const QString& id)
{
    const auto it = std::find_if(records.cbegin(), records.cend(),
                                 [&](const T& record) { return record.id == id; });
    // The optional is spelled out in the second branch because the two arms of the conditional
    // need a common type, and nullopt and a plain T have none.
    return it == records.cend() ? std::nullopt : std::optional<T>(*it);
}

} // namespace

// The stand-in's writes of the office records, through the client's repository and the drafts
// the record dialog makes.
class TestCompanyRecordDemoService : public QObject {
    Q_OBJECT

private:
    // Optional so that the service can be built and destroyed around each test instead of once for
    // the whole class. It holds a value only between init and cleanup.
    std::optional<DemoServiceFixture> m_demo;

    // Points the repository at the fixture's client and the kMarmara tenant. The client is passed
    // by address, so a repository from here must not be used after cleanup has reset the fixture.
    CompanyOperationsRepository marmara()
    {
        return CompanyOperationsRepository({&m_demo->client(), kMarmara});
    }

private slots:
    // Qt Test calls this before every test function and every data row, so bills or vehicles
    // written by one case cannot change the counts another case expects.
    void init()
    {
        m_demo.emplace();
        // Has to follow emplace, since it works on the fixture that was just built, and to come
        // before the first repository call of the test.
        m_demo->signIn(u"yonetim@velmora.test"_s);
    }
    // Qt Test runs this after a failed test too, so the next init starts from an empty optional
    // either way.
    void cleanup() { m_demo.reset(); }

    // Follows one office through both occupancy types. The first entry leaves rented unset but
    // still has a rent of 9.000 typed in; the draft must drop that rent instead of storing it on
    // an owned office.
    void office_createdOwned_thenEditedRented()
    {
        CompanyOperationsRepository repository = marmara();
        const CompanyOfficeModel created = await(
            repository.createOffice(recordDemoRules::officeDraft({.name = u"Moda ofis"_s,
                                                                  .addressLine = u"Moda Cad. 12"_s,
                                                                  .city = u"İstanbul"_s,
                                                                  .monthlyRent = u"9.000"_s})));
        QCOMPARE(created.occupancyType, u"OWNED"_s);
        QVERIFY(!created.monthlyRent);
        // The edit passes the model that the create returned together with a full new draft, so
        // name, address and city are typed again even though only the rent fields change.
        await(repository.updateOffice(
            created, recordDemoRules::officeDraft({.name = u"Moda ofis"_s,
                                                   .addressLine = u"Moda Cad. 12"_s,
                                                   .city = u"İstanbul"_s,
                                                   .rented = true,
                                                   .monthlyRent = u"9000"_s,
                                                   .paymentDay = u"5"_s})));
        // Reads the office back from the list, so the check covers what was stored and not just
        // what the update call answered.
        const auto edited = recordDemoFind(await(repository.offices()), created.id);
        QVERIFY(edited);
        QCOMPARE(edited->occupancyType, u"RENTED"_s);
        // Money counts in kurus: 9000 lira typed becomes 9000 × 100 = 900000.
        QCOMPARE(edited->monthlyRent, std::optional(Money::fromKurus(900000)));
        // The model holds the payment day as text, hence "5" here, although the request body
        // carries it as a number.
        QCOMPARE(edited->rentPaymentDay, std::optional(u"5"_s));
    }

    // A paid bill touches two lists: its subscription's bill figures and the company expenses.
    // Both are read before and after the write, and the test compares the difference, so it does
    // not depend on how many records the demo data starts with.
    void paidBill_raisesTheCountAndBooksItsExpense()
    {
        CompanyOperationsRepository repository = marmara();
        // Copied out of the temporary list, which keeps the old bill count for comparison after
        // the service has moved on.
        const OfficeSubscriptionModel before = await(repository.subscriptions()).first();
        const int expenses = int(await(repository.expenses(false)).size());
        await(repository.createBill(
            before.id,
            recordDemoRules::billDraft(
                {.year = 2026,
                 .month = 11,
                 .invoiceDate = QDate(2026, 11, 5),
                 .dueDate = QDate(2026, 11, 15),
                 .net = u"1000"_s,
                 .tax = u"200"_s,
                 .total = u"1200"_s,
                 .payment = {.paid = true, .paidOn = QDate(2026, 11, 6), .method = u"CARD"_s}})));
        const auto after = recordDemoFind(await(repository.subscriptions()), before.id);
        QVERIFY(after);
        QCOMPARE(after->billCount, before.billCount + 1);
        // The last bill amount is the total and not the net: 1000 + 200 = 1200 lira, which is
        // 120000 kurus.
        QCOMPARE(after->lastBillAmount, std::optional(Money::fromKurus(120000)));
        const QList<CompanyExpenseModel> now = await(repository.expenses(false));
        // The expected growth depends on the subscription. A paid bill adds one expense when the
        // subscription names an office and none when it is company-wide, so the test follows
        // whichever kind comes first in the list.
        QCOMPARE(now.size(), expenses + (before.officeName ? 1 : 0));
    }

    // What the stand-in stores from a write is what its lists serve: the details read it back
    // with every value, each list oldest first.
    void writtenRecords_readBackInTheDetails_oldestFirst()
    {
        CompanyOperationsRepository repository = marmara();
        // March is chosen so that the bill must be sorted in ahead of the July one already there;
        // a list that merely appended would put it last and fail the index checks below.
        await(repository.createBill(
            u"sub-m-1"_s,
            recordDemoRules::billDraft(
                {.year = 2026,
                 .month = 3,
                 .invoiceDate = QDate(2026, 3, 5),
                 .dueDate = QDate(2026, 3, 20),
                 .net = u"1000"_s,
                 .tax = u"200"_s,
                 .total = u"1200"_s,
                 .consumption = u"412"_s,
                 .unit = u"kWh"_s,
                 .payment = {.paid = true, .paidOn = QDate(2026, 3, 18), .method = u"CARD"_s}})));
        // Dated January, before the September purchase already in the history, for the same
        // ordering check. The figures agree with each other: 40 × 45,50 = 1820.
        await(repository.createFuel(
            u"veh-m-1"_s,
            recordDemoRules::fuelDraft({.purchasedAt = QDateTime(QDate(2026, 1, 10), QTime(9, 0)),
                                        .station = u"Opet Kadıköy"_s,
                                        .fuelType = u"Dizel"_s,
                                        .litres = u"40"_s,
                                        .unitPrice = u"45,50"_s,
                                        .total = u"1820"_s,
                                        .kilometre = u"44000"_s})));
        // Parts and labour are entered apart but come back as one amount: 1000 + 250 = 1250.
        await(repository.createMaintenance(
            u"veh-m-1"_s, recordDemoRules::maintenanceDraft({.kind = u"PERIODIC_MAINTENANCE"_s,
                                                             .servicedOn = QDate(2026, 1, 15),
                                                             .description = u"Fren kontrolü"_s,
                                                             .parts = u"1000"_s,
                                                             .labour = u"250"_s,
                                                             .kilometre = u"44100"_s,
                                                             .nextKilometre = u"59100"_s,
                                                             .nextDate = QDate(2027, 1, 15)})));
        // No end date is given, which is why the details below expect a dash for it. The June 2025
        // start puts this contract ahead of the vendor's other one.
        await(repository.createVendorContract(
            recordDemoRules::vendorContractDraft({.vendorId = u"vnd-m-1"_s,
                                                  .officeId = u"of-m-merkez"_s,
                                                  .title = u"Temizlik sözleşmesi"_s,
                                                  .serviceType = u"Ofis temizliği"_s,
                                                  .fee = u"2500"_s,
                                                  .paymentDay = u"10"_s,
                                                  .startsOn = QDate(2025, 6, 1)})));

        // Only the id is filled in on this model, so the rows checked below can come from nowhere
        // but the bills list.
        OfficeSubscriptionModel subscription;
        subscription.id = u"sub-m-1"_s;
        const auto bills =
            office_expense_rules::subscriptionDetail(subscription, await(repository.bills()));
        // Stops the test before at(1) and at(2) if the result is empty or too short, since at() on
        // a missing index would abort the whole run.
        QVERIFY(bills && bills->size() > 2);
        // Compares the section as a whole, so an added, lost or reordered row fails too. The typed
        // consumption of 412 is shown as 412.0, and the invoice number that was not entered stays
        // as a row without a value.
        QCOMPARE(bills->at(1), (OfficeDetailSection{u"Mart 2026"_s,
                                                    {{u"Fatura tarihi"_s, u"05.03.2026"_s},
                                                     {u"Son ödeme"_s, u"20.03.2026"_s},
                                                     {u"Net / vergi"_s, u"₺1.000,00 / ₺200,00"_s},
                                                     {u"Toplam"_s, u"₺1.200,00"_s},
                                                     {u"Tüketim"_s, u"412.0 kWh"_s},
                                                     {u"Ödeme"_s, u"Ödendi · 18.03.2026"_s},
                                                     {u"Fatura numarası"_s, std::nullopt}}}));
        QCOMPARE(bills->at(2).title, u"Temmuz 2026"_s);

        const VehicleHistory history = await(repository.vehicleHistory(u"veh-m-1"_s));
        // Wrapped in an optional only so that the arrow syntax matches the bills and contracts
        // checks; vehicleDetail itself returns the sections directly.
        const auto vehicle =
            std::optional(office_expense_rules::vehicleDetail(CompanyVehicleModel(), history));
        // Serves as an offset. One section comes first, then one for each fuel purchase, then the
        // maintenance ones, so the oldest maintenance sits at 1 + fuel.
        const qsizetype fuel = history.fuel.size();
        QCOMPARE(vehicle->at(1).title, u"Yakıt · 10.01.2026"_s);
        QCOMPARE(vehicle->at(1).rows.at(0).second, std::optional(u"Opet Kadıköy"_s));
        // Litres are shown with three decimals, so 40 typed reads back as 40.000 with a point,
        // while the price beside it uses the Turkish comma.
        QCOMPARE(vehicle->at(1).rows.at(2).second, std::optional(u"40.000 L × ₺45,50"_s));
        QCOMPARE(vehicle->at(2).title, u"Yakıt · 12.09.2026"_s);
        // The next service date from the draft is not among these rows; only the next kilometre is
        // shown.
        QCOMPARE(vehicle->at(1 + fuel),
                 (OfficeDetailSection{u"Bakım · 15.01.2026"_s,
                                      {{u"İşlem"_s, u"Periyodik bakım"_s},
                                       {u"Açıklama"_s, u"Fren kontrolü"_s},
                                       {u"Tutar"_s, u"₺1.250,00"_s},
                                       {u"Kilometre"_s, u"44100 km"_s},
                                       {u"Sonraki bakım"_s, u"59100 km"_s}}}));

        VendorModel vendor;
        vendor.id = u"vnd-m-1"_s;
        const auto contracts =
            office_expense_rules::vendorDetail(vendor, await(repository.vendorContracts()));
        // Two means the contract written above plus the one this vendor already had; contracts of
        // other vendors must not slip in.
        QVERIFY(contracts && contracts->size() == 2);
        QCOMPARE(contracts->at(0), (OfficeDetailSection{u"Temizlik sözleşmesi"_s,
                                                        {{u"Hizmet"_s, u"Ofis temizliği"_s},
                                                         {u"Ofis"_s, u"Merkez ofis"_s},
                                                         {u"Dönemsel ücret"_s, u"₺2.500,00"_s},
                                                         {u"Başlangıç"_s, u"01.06.2025"_s},
                                                         {u"Bitiş"_s, u"—"_s},
                                                         {u"Ödeme günü"_s, u"10"_s}}}));
        QCOMPARE(contracts->at(1).title, u"Kira sözleşmesi"_s);
    }

    // Each row breaks one rule only. PHONE may go without an office, so the missing provider is
    // what fails there; the electricity row has a provider, so the missing office is.
    void subscription_withoutProviderOrNeededOffice_isRefused_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("type");
        QTest::newRow("no provider") << QString() << u"PHONE"_s;
        QTest::newRow("electricity without office") << u"Enerjisa"_s << u"ELECTRICITY"_s;
    }
    void subscription_withoutProviderOrNeededOffice_isRefused()
    {
        QFETCH(QString, provider);
        QFETCH(QString, type);
        // The entry never sets an office. awaitFailure expects the call to fail with the named
        // error type and returns that error for inspection.
        const auto error = awaitFailure<HttpError>(marmara().createSubscription(
            recordDemoRules::subscriptionDraft({.type = type,
                                                .name = u"Yeni hat"_s,
                                                .provider = provider,
                                                .startsOn = QDate(2026, 12, 1)})));
        QCOMPARE(error.status(), 422);
    }

    // Checks two refusals in turn. The first uses an expense that is already paid in the demo
    // data, the second one that the service made itself from a paid bill.
    void generatedExpense_cannotBeEdited_andAPaidOneNotPaidAgain()
    {
        CompanyOperationsRepository repository = marmara();
        const QList<CompanyExpenseModel> expenses = await(repository.expenses(false));
        const auto paid = std::find_if(expenses.cbegin(), expenses.cend(),
                                       [](const auto& e) { return e.paymentStatus == u"PAID"; });
        // Guards the dereference of the iterator below and would show at once if the demo data no
        // longer held a paid expense.
        QVERIFY(paid != expenses.cend());
        const auto twice = awaitFailure<HttpError>(
            repository.payExpense(paid->id, ExpensePayment{QDate(2026, 12, 1), u"CASH"_s}));
        QCOMPARE(twice.status(), 409);
        QCOMPARE(tenantApiMessage(twice), u"Gider zaten ödenmiş."_s);

        // Paying a bill is what makes the service book an expense of its own. Net 100 and tax 0
        // keep the total at 100, so the bill itself gives no ground for refusal.
        await(repository.createBill(
            await(repository.subscriptions()).first().id,
            recordDemoRules::billDraft(
                {.year = 2026,
                 .month = 10,
                 .invoiceDate = QDate(2026, 10, 5),
                 .dueDate = QDate(2026, 10, 15),
                 .net = u"100"_s,
                 .tax = u"0"_s,
                 .total = u"100"_s,
                 .payment = {.paid = true, .paidOn = QDate(2026, 10, 6), .method = u"CARD"_s}})));
        const QList<CompanyExpenseModel> after = await(repository.expenses(false));
        // Takes the first expense that is not manual, in list order. It need not be the one from
        // the bill above, since the refusal applies to any generated expense.
        const auto generated =
            std::find_if(after.cbegin(), after.cend(), [](const auto& e) { return !e.isManual(); });
        QVERIFY(generated != after.cend());
        // The draft is complete and its sums agree, so the 409 can only be due to where the
        // expense came from.
        const auto refused = awaitFailure<HttpError>(repository.updateExpense(
            *generated, recordDemoRules::expenseDraft({.category = u"UTILITIES"_s,
                                                       .title = u"Elektrik"_s,
                                                       .expenseDate = QDate(2026, 10, 5),
                                                       .net = u"100"_s,
                                                       .tax = u"0"_s,
                                                       .total = u"100"_s,
                                                       .payment = {.paid = false}})));
        QCOMPARE(refused.status(), 409);
        QCOMPARE(tenantApiMessage(refused), u"Otomatik oluşan gider düzenlenemez."_s);
    }

    // Borrows a plate from the list instead of naming one, so the clash holds whatever vehicles
    // the demo data has. The oil target of 20000 lies above the current 12000, which leaves the
    // plate as the only thing wrong.
    void vehicle_usedPlate_isRefused()
    {
        CompanyOperationsRepository repository = marmara();
        const QString plate = await(repository.vehicles()).first().plate;
        const auto error = awaitFailure<HttpError>(repository.createVehicle(
            recordDemoRules::vehicleDraft({.plate = plate,
                                           .brand = u"Fiat"_s,
                                           .model = u"Doblo"_s,
                                           .nextOilChange = u"20000"_s,
                                           .currentKilometre = u"12000"_s})));
        QCOMPARE(error.status(), 409);
        QCOMPARE(tenantApiMessage(error), u"Bu plaka ile kayıtlı bir araç var."_s);
    }

    // The vehicle starts with a target of 50000 and an interval of 10000. Service at 61000 km
    // skips the next target, 60000, because that is already passed, and lands on 70000.
    void oilChange_movesTheVehiclesTarget()
    {
        CompanyOperationsRepository repository = marmara();
        const CompanyVehicleModel vehicle = await(repository.createVehicle(
            recordDemoRules::vehicleDraft({.plate = u"34 TEST 01"_s,
                                           .brand = u"Fiat"_s,
                                           .model = u"Egea"_s,
                                           .nextOilChange = u"50000"_s,
                                           .interval = 10000,
                                           .currentKilometre = u"44000"_s})));
        await(repository.createMaintenance(
            vehicle.id, recordDemoRules::maintenanceDraft({.kind = u"OIL_CHANGE"_s,
                                                           .servicedOn = QDate(2026, 12, 1),
                                                           .description = u"Yağ değişti"_s,
                                                           .parts = u"1000"_s,
                                                           .labour = u"250"_s,
                                                           .kilometre = u"61000"_s})));
        // The model returned by createVehicle still holds the old target, so the vehicle has to be
        // fetched again.
        const auto after = recordDemoFind(await(repository.vehicles()), vehicle.id);
        QVERIFY(after);
        QCOMPARE(after->oilChangeDueKm, std::optional(70000));
        // The service reading also becomes the vehicle's current kilometre, up from 44000.
        QCOMPARE(after->currentKilometer, 61000);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
VELMORA_GUILESS_TEST(TestCompanyRecordDemoService)
#include "tst_company_record_demo_service.moc"
