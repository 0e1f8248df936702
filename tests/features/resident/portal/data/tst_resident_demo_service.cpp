/*
 * Runs the resident repository against a demo service and checks its answers, often by signing in
 * as the management and reading the same record from the other side. The fixture holds one client,
 * and who is signed in on it at the moment of a call decides what comes back, so the order of
 * signIn() calls matters throughout. Each test starts on a new fixture with the resident signed
 * in. The expected ids, counts and balances are those of the fixture's starting data, before the
 * test itself changes anything.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "demo_service_fixture.h"
#include "features/resident/portal/data/resident_repository.h"
#include "features/tenant/dues/data/dues_repository.h"
#include "features/tenant/site_operations/data/operations_repository.h"
#include "repository_fixture.h"
#include "test_registry.h"
#include "test_values.h"

#include <algorithm>
#include <functional>
#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

using ResidentDemoCall = std::function<QFuture<void>(ResidentRepository&)>;
// Lets the call be a column type in a QTest data table. The macro has to stand at global scope,
// outside the namespace below.
Q_DECLARE_METATYPE(ResidentDemoCall)

namespace {

using namespace velmora::test_values;

// The account init() signs in, and the one ownerBalanceOf() returns to.
const QString kResidentEmail = u"sakin@velmora.test"_s;
const QString kOwnerEmail = u"yonetim@velmora.test"_s;

// Just the idempotency key varies, so two calls with the same key describe exactly the same
// declaration. The fixed bank reference is what the declaration test later searches the
// management's list for.
PaymentDeclaration residentDemoDeclaration(const QString& key)
{
    return {.unitId = u"u-lale-a-5"_s,
            .amount = lira(125000),
            .paidAt = QDateTime(QDate(2026, 12, 14), QTime(9, 30), QTimeZone::utc()),
            .bankReference = u"FAST-55012877"_s,
            .payerFirstName = u"Mehmet"_s,
            .payerLastName = u"Demir"_s,
            .idempotencyKey = key};
}

// A change of the rejected December payment of the resident's Gül Sitesi unit.
EditRequestDraft residentDemoEdit(const QString& unitId)
{
    // The unit is left to the caller, so a test can make it the one thing about the edit that the
    // service objects to.
    return {.keptReceiptIds = {},
            .proposedUnitId = unitId,
            .proposedAmount = lira(90000),
            .proposedPaidAt = QDateTime(QDate(2026, 12, 2), QTime(8, 15), QTimeZone::utc()),
            .proposedBankReference = u"EFT-20261202-1177"_s,
            .proposedPayerFirstName = u"Mehmet"_s,
            .proposedPayerLastName = u"Demir"_s,
            .note = u"Ödeme Lale Bahçesi'ndeki dairem içindi."_s};
}

// Gives the same bytes on each call, so a test can compare a downloaded receipt with a second call
// instead of keeping the upload.
FileUpload residentDemoPdf()
{
    return {.bytes = QByteArray("%PDF-1.4\n% aralık aidatı dekontu\n"),
            .fileName = u"dekont-aralik.pdf"_s,
            .contentType = u"application/pdf"_s};
}

} // namespace

// The resident portal's resources of the stand-in seen through the client's resident
// repository: the resident sees what the management's own screens show for the same units, and
// nothing of anyone else's.
class TestResidentDemoService : public QObject {
    Q_OBJECT

private:
    // Holds a value only between init() and cleanup(). The repositories made below point at its
    // client, so they must not outlive the test function.
    std::optional<DemoServiceFixture> m_demo;

    // Makes a new repository on the shared client at each call. It does not fix the user: the same
    // call made after another signIn() asks as that user. The company is left empty here, while
    // the scope test fills it in.
    ResidentRepository residents()
    {
        return ResidentRepository({.client = &m_demo->client(), .company = {}});
    }
    // Call this with the owner signed in; the helper itself does not switch accounts.
    DuesRepository ownerDues() { return DuesRepository({&m_demo->client(), kMarmara}); }

    // Reads a unit's balance as the management sees it, then signs the resident back in so the
    // caller can go on with residents(). It always ends as the resident, whoever was signed in
    // before.
    Money ownerBalanceOf(const QString& unitId)
    {
        m_demo->signIn(kOwnerEmail);
        const auto all = await(ownerDues().listBalances(false));
        m_demo->signIn(kResidentEmail);
        const auto row = std::find_if(all.cbegin(), all.cend(), [&](const auto& balance) {
            return balance.unitId == unitId;
        });
        // A missing unit gives -1 kuruş instead of zero. The Gül unit's balance is zero, so a zero
        // here would let a unit missing from the list pass as a match.
        return row == all.cend() ? Money::fromKurus(-1) : row->balance;
    }

private slots:
    // QTest runs this before each test function and before each row of a data-driven one, so
    // payments or requests made in one test are not there in the next.
    void init()
    {
        m_demo.emplace();
        m_demo->signIn(kResidentEmail);
    }
    void cleanup() { m_demo.reset(); }

    void overview_showsTheResidentsUnitsWithTheManagementsBalances()
    {
        // Kept in a variable for the whole test, because lale and gul below are references into
        // its unit list.
        const auto overview = await(residents().overview());

        QCOMPARE(overview.tenantId, kMarmara);
        QCOMPARE(overview.displayName, u"Mehmet Demir"_s);
        QCOMPARE(overview.units.size(), 2);
        const auto& lale = overview.units.at(0);
        const auto& gul = overview.units.at(1);
        QCOMPARE(lale.unitId, u"u-lale-a-5"_s);
        QCOMPARE(lale.label(), u"A Blok · No 5"_s);
        QCOMPARE(lale.propertyName, u"Lale Bahçesi Sitesi"_s);
        QCOMPARE(lale.relation, u"Ev sahibi oturuyor"_s);
        QCOMPARE(lale.propertyAddress,
                 std::optional(u"Fikirtepe Mah. Dumlupınar Cad. No: 24, Kadıköy, İstanbul"_s));
        QCOMPARE(gul.unitId, u"u-gul-3"_s);
        QCOMPARE(gul.relation, u"Ev sahibi"_s);
        QCOMPARE(lale.balance, lira(125000));
        QCOMPARE(gul.balance, Money());
        // ownerBalanceOf() changes accounts twice, but overview was read before that and stays as
        // it was. The resident is signed in again by the time the announcements are asked for.
        QCOMPARE(lale.balance, ownerBalanceOf(u"u-lale-a-5"_s));
        QCOMPARE(gul.balance, ownerBalanceOf(u"u-gul-3"_s));
        QCOMPARE(overview.totalBalance, lale.balance + gul.balance);
        // The due date is optional, so a unit without one passes. When there is one it is compared
        // with the clock at run time, not with a fixed date.
        if (lale.nextDueAt)
            QVERIFY(*lale.nextDueAt > QDateTime::currentDateTime());

        // Both of the company's accounts: the one for all sites and Lale Bahçesi's own.
        QCOMPARE(overview.bankAccounts.size(), 2);
        QCOMPARE(overview.bankAccounts.at(0).id, u"ba-101"_s);
        QCOMPARE(overview.bankAccounts.at(1).id, u"ba-102"_s);
        QCOMPARE(overview.pendingPaymentCount, 1);
        QVERIFY(overview.openRequestCount >= 1);
        // Makes sure the loop over the latest announcements has something to check.
        QVERIFY(!overview.latestAnnouncements.isEmpty());
        // The count and the latest are those the announcements page lists: the first unit's
        // property's and those of every property.
        const auto shown = await(residents().announcements(lale.propertyId));
        QCOMPARE(overview.activeAnnouncementCount, shown.size());
        for (const auto& announcement : overview.latestAnnouncements) {
            QVERIFY2(std::any_of(shown.cbegin(), shown.cend(),
                                 [&](const auto& listed) { return listed.id == announcement.id; }),
                     qPrintable(announcement.title));
            QVERIFY(!announcement.isArchived);
            // An announcement without a property id is meant for every property, so an empty id is
            // accepted next to the resident's two properties.
            QVERIFY(!announcement.propertyId || *announcement.propertyId == u"p-lale"
                    || *announcement.propertyId == u"p-gul");
        }
        // Asking for one property must not bring in the other's: an announcement is either for
        // every property or for p-gul.
        const auto gulOnly = await(residents().announcements(u"p-gul"_s));
        for (const auto& announcement : gulOnly)
            QVERIFY(!announcement.propertyId || *announcement.propertyId == u"p-gul");
    }

    // Someone without units gets an overview with empty values, not an error.
    void overview_ofAStaffMember_hasNoUnits()
    {
        m_demo->signIn(kOwnerEmail);
        const auto overview = await(residents().overview());
        QVERIFY(overview.units.isEmpty());
        QCOMPARE(overview.totalBalance, Money());
        QCOMPARE(overview.pendingPaymentCount, 0);
    }

    // The resident is signed in but the repository names another company, and the whole scope is
    // refused with 403. Compare othersRecords_areNotFound(), where a foreign record within the
    // resident's own scope gives 404.
    void scope_ofACompanyNotTheCallers_isRefused()
    {
        const auto failure = awaitFailure<HttpError>(
            ResidentRepository({.client = &m_demo->client(), .company = kBogazici}).overview());
        QCOMPARE(failure.status(), 403);
    }

    void statement_isTheManagementsNewestFirst_andFollowsACollectionAtOnce()
    {
        const auto before = await(residents().statement(u"u-lale-a-5"_s));
        QVERIFY(before.privacyNote && !before.privacyNote->isEmpty());
        // With two lines or more, the order check below compares at least one pair. Equal times
        // are allowed, as the test is >= and not >.
        QVERIFY(before.lines.size() >= 2);
        for (qsizetype i = 1; i < before.lines.size(); ++i)
            QVERIFY(before.lines.at(i - 1).occurredAt >= before.lines.at(i).occurredAt);

        m_demo->signIn(kOwnerEmail);
        const auto owners = await(ownerDues().unitStatement(u"u-lale-a-5"_s));
        QCOMPARE(owners.balance, before.balance);
        QCOMPARE(owners.lines.size(), before.lines.size());
        // The two sides list the same lines in opposite order: the management's last line is the
        // resident's first, which is the newest.
        QCOMPARE(owners.lines.last().id, before.lines.first().id);
        // The await() matters: the collection must be recorded before the resident reads the
        // statement again. From the opening balance of lira(125000), which the overview test
        // checks, taking in lira(50000) leaves lira(75000).
        await(ownerDues().recordCollection({.unitId = u"u-lale-a-5"_s,
                                            .amount = lira(50000),
                                            .method = u"CASH"_s,
                                            .occurredOn = QDate::currentDate(),
                                            .bankReference = {},
                                            .note = {},
                                            .cashAccountId = std::nullopt,
                                            .idempotencyKey = u"collection-resident-test"_s}));

        m_demo->signIn(kResidentEmail);
        const auto after = await(residents().statement(u"u-lale-a-5"_s));
        QCOMPARE(after.balance, before.balance - lira(50000));
        QCOMPARE(after.lines.size(), before.lines.size() + 1);
        // A collection appears as a negative amount. It is looked for by amount and not by
        // position, so the check does not depend on where today's date falls among the other
        // lines.
        QVERIFY(std::any_of(after.lines.cbegin(), after.lines.cend(),
                            [](const auto& line) { return line.amount == -lira(50000); }));
        for (qsizetype i = 1; i < after.lines.size(); ++i)
            QVERIFY(after.lines.at(i - 1).occurredAt >= after.lines.at(i).occurredAt);
        // units.first() is the same Lale unit, so the overview must follow the collection as the
        // statement does.
        QCOMPARE(await(residents().overview()).units.first().balance, after.balance);
    }

    void declaration_reachesTheManagement_andGoesToReviewWithItsReceipt()
    {
        const QString key = u"resident-u-lale-a-5-1765700000000000"_s;
        // The key is reused for the second call below. It is what marks that call as a repeat, and
        // the service answers it with the first payment's id.
        const QString paymentId = await(residents().declarePayment(residentDemoDeclaration(key)));
        // Sent again after a lost answer: the same declaration, nothing made twice.
        QCOMPARE(await(residents().declarePayment(residentDemoDeclaration(key))), paymentId);
        const auto own = await(residents().payments());
        QCOMPARE(std::count_if(own.cbegin(), own.cend(),
                               [&](const auto& payment) { return payment.id == paymentId; }),
                 1);
        // The new declaration comes first in the list. It has no receipt yet, so it starts as
        // PENDING_RECEIPT.
        QCOMPARE(own.first().id, paymentId);
        QCOMPARE(own.first().status, u"PENDING_RECEIPT"_s);
        QCOMPARE(own.first().amount, lira(125000));
        // One pending payment was there from the start, as the overview test shows, and this
        // declaration makes two. The repeated call must not make it three.
        QCOMPARE(await(residents().overview()).pendingPaymentCount, 2);

        m_demo->signIn(kOwnerEmail);
        // The bank reference from residentDemoDeclaration() picks out this one payment in the
        // management's list.
        auto listed = await(ownerDues().listPayments({false, u"FAST-55012877"_s, {}}));
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().id, paymentId);
        QCOMPARE(listed.first().status, u"PENDING_RECEIPT"_s);

        m_demo->signIn(kResidentEmail);
        // Uploading the receipt is what moves the payment from PENDING_RECEIPT to PENDING_REVIEW;
        // no other call is made between the two listings.
        await(residents().uploadReceipt(paymentId, residentDemoPdf()));
        m_demo->signIn(kOwnerEmail);
        listed = await(ownerDues().listPayments({false, u"FAST-55012877"_s, {}}));
        QCOMPARE(listed.first().status, u"PENDING_REVIEW"_s);
        QCOMPARE(listed.first().receipts.size(), 1);
        // The id is taken from the management's listing and then used by the resident, which shows
        // that both sides name the same stored file.
        const QString receiptId = listed.first().receipts.first().id;

        m_demo->signIn(kResidentEmail);
        const auto file = await(residents().receiptById(paymentId, receiptId));
        QCOMPARE(file.bytes, residentDemoPdf().bytes);
        QCOMPARE(file.contentType, u"application/pdf"_s);
    }

    void seededDeclarations_showEveryTileState()
    {
        const auto own = await(residents().payments());
        QStringList ids;
        for (const auto& payment : own)
            ids.append(payment.id);
        // The exact order matters beyond this line, since the checks below pick the payments by
        // position: 0 is under review, 1 rejected, 2 approved.
        QCOMPARE(ids, (QStringList{u"pay-2001"_s, u"pay-2010"_s, u"pay-2009"_s}));
        const auto& pending = own.at(0);
        // The flag and the nested request must agree, as the two are separate fields of the
        // payment.
        QVERIFY(pending.hasPendingEditRequest && pending.pendingEditRequest);
        const auto& rejected = own.at(1);
        QCOMPARE(rejected.status, u"REJECTED"_s);
        QCOMPARE(
            rejected.rejectionReason,
            std::optional<QString>(u"Aralık aidatı kiracınız tarafından ofiste nakit ödendi."_s));
        QVERIFY(rejected.latestEditRequest && rejected.latestEditRequest->isRejected());
        const auto& approved = own.at(2);
        QCOMPARE(approved.status, u"APPROVED"_s);
        QVERIFY(approved.latestEditRequest && approved.latestEditRequest->isApproved());
        // The approved change left one archived version, which keeps the amount from before it.
        QCOMPARE(approved.archivedVersions.size(), 1);
        QCOMPARE(approved.archivedVersions.first().amount, lira(120000));
        const auto& version = approved.archivedVersions.first();
        // An archived file is addressed by three ids: the payment, the version within it and the
        // file within that version.
        const auto old =
            await(residents().archiveMedia(approved.id, version.id, version.media.first().id));
        QVERIFY(old.bytes.startsWith("%PDF"));
        // The approved declaration is an existing collection: no balance moved.
        QCOMPARE(await(residents().overview()).units.first().balance, lira(125000));
    }

    void editRequest_whileOneIsUnderReview_isRefused_elseTakesItsFiles()
    {
        // pay-2001 already has a request under review, as seededDeclarations_showEveryTileState()
        // checks, so a second one conflicts and gives 409.
        const auto pending = awaitFailure<HttpError>(residents().createEditRequest(
            u"pay-2001"_s, {.keptReceiptIds = {u"rc-2001-1"_s},
                            .proposedUnitId = u"u-lale-a-5"_s,
                            .proposedAmount = lira(125000),
                            .proposedPaidAt = QDateTime::currentDateTime(),
                            .proposedBankReference = {},
                            .proposedPayerFirstName = {},
                            .proposedPayerLastName = {},
                            .note = {}}));
        QCOMPARE(pending.status(), 409);
        // The body is searched as raw bytes, so the fragment keeps to plain ASCII letters and
        // needs no decoding.
        QVERIFY(pending.body().contains("incelemede bir d"));

        // pay-2009 also has an earlier edit request, but that one is approved. A decided request
        // does not block a new one; a pending one does.
        const auto edit = await(residents().createEditRequest(
            u"pay-2009"_s, {.keptReceiptIds = {},
                            .proposedUnitId = u"u-lale-a-5"_s,
                            .proposedAmount = lira(125000),
                            .proposedPaidAt = QDateTime::currentDateTime(),
                            .proposedBankReference = u"FAST-98191198"_s,
                            .proposedPayerFirstName = u"Mehmet"_s,
                            .proposedPayerLastName = u"Demir"_s,
                            .note = u"Dekontu yeniden ekliyorum."_s}));
        QCOMPARE(edit.status, u"PENDING"_s);
        // No receipts were kept, so the request starts without files. The upload below adds the
        // first, and the payment read back afterwards shows one.
        QVERIFY(edit.media.isEmpty());
        // The length is given explicitly: one byte, the three letters PNG, then four control bytes
        // make 8.
        const auto media =
            await(residents().uploadEditRequestMedia(u"pay-2009"_s, edit.id,
                                                     {.bytes = QByteArray("\x89PNG\r\n\x1a\n", 8),
                                                      .fileName = u"ekran.png"_s,
                                                      .contentType = u"image/png"_s}));
        QCOMPARE(media.contentType, u"image/png"_s);
        const auto payments = await(residents().payments());
        const auto approved = std::find_if(payments.cbegin(), payments.cend(),
                                           [](const auto& p) { return p.id == u"pay-2009"; });
        QVERIFY(approved->hasPendingEditRequest);
        QCOMPARE(approved->pendingEditRequest->media.size(), 1);
    }

    void editRequest_proposingTheResidentsOwnOtherUnit_isTaken()
    {
        // Posts through the client directly, so the test can check the 201 status itself and spell
        // out the JSON keys and value formats, such as the amount as the string 900.00.
        const ApiResponse answer = await(
            m_demo->client().post(u"/finance/payments/pay-2010/edit-requests"_s,
                                  QJsonObject{{u"proposed_unit_id"_s, u"u-lale-a-5"_s},
                                              {u"proposed_amount"_s, u"900.00"_s},
                                              {u"proposed_paid_at"_s, u"2026-12-02T08:15:00Z"_s},
                                              {u"kept_receipt_ids"_s, QJsonArray()}}));
        QCOMPARE(answer.status, 201);

        const auto payments = await(residents().payments());
        const auto moved = std::find_if(payments.cbegin(), payments.cend(),
                                        [](const auto& p) { return p.id == u"pay-2010"; });
        // The iterator is checked first; && stops there if the payment is missing, so the end is
        // not dereferenced.
        QVERIFY(moved != payments.cend() && moved->pendingEditRequest);
        QCOMPARE(moved->pendingEditRequest->proposedUnitId, u"u-lale-a-5"_s);
    }

    void othersRecords_areNotFound_data()
    {
        // The calls return different types, so each row is reduced to a QFuture<void> to fit one
        // column. settled() does this for the calls with a result; uploadReceipt() and
        // addRequestMessage() are passed on as they are.
        QTest::addColumn<ResidentDemoCall>("call");
        QTest::addColumn<QString>("detail");
        using Call = ResidentDemoCall;
        QTest::newRow("statement of a Boğaziçi unit")
            << Call([](auto& r) { return settled(r.statement(u"u-camlik-v6"_s)); })
            << u"Bağımsız bölüm bulunamadı."_s;
        QTest::newRow("statement of a neighbour's unit")
            << Call([](auto& r) { return settled(r.statement(u"u-lale-b-4"_s)); })
            << u"Bağımsız bölüm bulunamadı."_s;
        // Changes just the unit of an otherwise normal declaration, so the unit is what the
        // refusal is about.
        QTest::newRow("declaration for a Boğaziçi unit") << Call([](auto& r) {
            PaymentDeclaration declaration = residentDemoDeclaration(u"k-1"_s);
            declaration.unitId = u"u-camlik-v6"_s;
            return settled(r.declarePayment(declaration));
        }) << u"Bağımsız bölüm bulunamadı."_s;
        // pay-2010 is the resident's own payment, so the expected text speaks of the unit and not
        // of the payment. The same payment moved to u-lale-a-5 is accepted in the test above.
        QTest::newRow("an edit request moving a payment to a neighbour's unit")
            << Call([](auto& r) {
                   return settled(
                       r.createEditRequest(u"pay-2010"_s, residentDemoEdit(u"u-lale-b-4"_s)));
               })
            << u"Bağımsız bölüm bulunamadı."_s;
        QTest::newRow("a neighbour's receipt")
            << Call([](auto& r) { return settled(r.receiptById(u"pay-2002"_s, u"rc-2002-1"_s)); })
            << u"Ödeme bildirimi bulunamadı."_s;
        // Writing is covered as well as reading: the upload is answered with the same text as the
        // download of a neighbour's receipt.
        QTest::newRow("a receipt for a neighbour's payment")
            << Call([](auto& r) { return r.uploadReceipt(u"pay-2003"_s, residentDemoPdf()); })
            << u"Ödeme bildirimi bulunamadı."_s;
        QTest::newRow("a neighbour's request")
            << Call([](auto& r) { return settled(r.request(u"sr-0142"_s)); })
            << u"Talep bulunamadı."_s;
        QTest::newRow("a message on a neighbour's request")
            << Call([](auto& r) { return r.addRequestMessage(u"sr-0142"_s, u"Merhaba"_s); })
            << u"Talep bulunamadı."_s;
    }
    void othersRecords_areNotFound()
    {
        QFETCH(ResidentDemoCall, call);
        QFETCH(QString, detail);
        // A named variable is needed because the call takes a non-const reference, which a
        // temporary from residents() could not bind to.
        auto repository = residents();
        const auto failure = awaitFailure<HttpError>(call(repository));
        QCOMPARE(failure.status(), 404);
        // A body that is not a JSON object becomes an empty one, so detail reads as an empty
        // string and the comparison fails with a readable message.
        QCOMPARE(failure.jsonObjectBody().value_or(QJsonObject()).value(u"detail").toString(),
                 detail);
    }

    void requests_hideTheStaffsNotes_andANewOneGetsTheNextNumber()
    {
        const auto parking = await(residents().request(u"sr-0139"_s));
        // The count must match the messages the resident can see, so a hidden staff note may not
        // show up in the number either.
        QCOMPARE(parking.messageCount, 2);
        QCOMPARE(parking.messages.size(), 2);
        for (const auto& message : parking.messages)
            QVERIFY(message.body != u"Malzeme siparişi verildi.");
        const auto all = await(residents().requests());
        QVERIFY(std::all_of(all.cbegin(), all.cend(), [](const auto& request) {
            return request.reporterName == u"Mehmet Demir";
        }));

        // The title has a space at both ends, and the answer below must come back without them.
        const auto created = await(residents().createRequest({.unitId = u"u-gul-3"_s,
                                                              .title = u" Çatı akıntısı "_s,
                                                              .description = u"Yağmurda tavan "
                                                                             u"damlıyor."_s,
                                                              .category = u"FAULT"_s,
                                                              .priority = u"HIGH"_s}));
        // The year comes from the clock, so a run in 2026 expects TLP-2026-0143. The number 0143
        // is fixed and holds because init() gives the test new data in which no other request has
        // been created.
        QCOMPARE(created.referenceNo, u"TLP-%1-0143"_s.arg(QDate::currentDate().year()));
        QCOMPARE(created.title, u"Çatı akıntısı"_s);
        await(residents().addRequestMessage(created.id, u" Fotoğraf ekleyebilirim. "_s));

        // The management sees it on the unit, with the message, never as an internal note.
        m_demo->signIn(kOwnerEmail);
        // Asks for closed requests too and sets no status, so the new request is found whatever
        // state it is in.
        const auto onUnit = await(
            OperationsRepository({&m_demo->client(), kMarmara})
                .listRequests({.unitId = u"u-gul-3"_s, .status = std::nullopt, .onlyOpen = false}));
        const auto found = std::find_if(onUnit.cbegin(), onUnit.cend(),
                                        [&](const auto& r) { return r.id == created.id; });
        QVERIFY(found != onUnit.cend());
        // One message is the one added above; the request's description does not count as a
        // message.
        QCOMPARE(found->messageCount, 1);
    }
};

// The .moc include below has to stay, because the Q_OBJECT class is declared in a .cpp file. QTest
// finds the private slots through the code it brings in.
VELMORA_TEST(TestResidentDemoService)

#include "tst_resident_demo_service.moc"
