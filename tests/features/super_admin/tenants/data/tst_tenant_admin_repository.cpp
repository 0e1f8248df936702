/*
 * Pins down the requests TenantAdminRepository sends and how it reads the answers, against the
 * scripted service of a RepositoryFixture. A table pairs calls with the request each must produce,
 * and one test function runs every row. The other tests script an answer first, make the call, and
 * look at the returned value, the error type or the recorded multipart body. The input helpers
 * hold values as a user might type them and tenantCreationBody holds the cleaned form, so an input
 * and its expected body have to be changed together.
 */
#include "await.h"
#include "core/network/http_error.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "repository_fixture.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Several texts carry blanks around them or consist of nothing else, and tenantCreationBody shows
// what becomes of them: trimmed, null or left out. Tidying the values up would leave the create
// rows passing even if the repository stopped trimming.
TenantCreationInput tenantCreationInput()
{
    TenantCreationInput input;
    input.name = u"  Ege Site Yönetimi  "_s;
    input.tenantType = TenantType::IndependentSite;
    input.taxNumber = u"   "_s;
    input.address = u" İzmir "_s;
    input.firstName = u" Ali "_s;
    input.middleName = u""_s;
    input.lastName = u"Veli"_s;
    input.ownerEmail = u" ali@example.com "_s;
    input.ownerPhoneNumber = u"+905321112233"_s;
    // A password of blanks counts as none: the expected body has no initial_password key at all,
    // whereas the blank tax number is sent as null.
    input.initialPassword = u"   "_s;
    input.serviceType = ServiceType::Saas;
    input.billingCycle = BillingCycle::Yearly;
    input.unitQuota = 10;
    // 1250 kuruş is 12.50, so the body must carry the number 12.5.
    input.unitPrice = Money::fromKurus(1250);
    input.unitPriceCurrency = SaleCurrency::Usd;
    input.discountPercent = 10;
    return input;
}

// The JSON expected for tenantCreationInput. The tax number and the middle name stay in as null,
// while the password and the white-label configuration are absent because the input gives neither;
// the second create row adds them to this same body.
QJsonObject tenantCreationBody()
{
    // The amount goes under unit_price_tl even though the currency beside it is USD, so the key
    // does not tell the currency. The input sets only the billing cycle, yet subscription_plan is
    // expected as well, with a value of its own: MONTHLY next to YEARLY.
    return {{u"name"_s, u"Ege Site Yönetimi"_s},
            {u"tenant_type"_s, u"INDEPENDENT_SITE"_s},
            {u"tax_number"_s, QJsonValue::Null},
            {u"address"_s, u"İzmir"_s},
            {u"first_name"_s, u"Ali"_s},
            {u"middle_name"_s, QJsonValue::Null},
            {u"last_name"_s, u"Veli"_s},
            {u"owner_email"_s, u"ali@example.com"_s},
            {u"owner_phone_number"_s, u"+905321112233"_s},
            {u"service_type"_s, u"SAAS"_s},
            {u"billing_cycle"_s, u"YEARLY"_s},
            {u"subscription_plan"_s, u"MONTHLY"_s},
            {u"unit_quota"_s, 10},
            {u"unit_price_tl"_s, 12.5},
            {u"unit_price_currency"_s, u"USD"_s},
            {u"discount_percent"_s, 10}};
}

// The payment both record-payment rows start from. The tenant id ends up in the path and not in
// the body, and the 150000 kuruş are sent as 1500.
ManualPaymentInput manualPaymentInput()
{
    ManualPaymentInput input;
    input.tenantId = u"t-ege"_s;
    input.amount = Money::fromKurus(150000);
    input.currency = SaleCurrency::Eur;
    input.period = u" Mart 2026 "_s;
    // The blanks around this value are expected on the wire unchanged, unlike those of the period,
    // the method and the description, which are trimmed.
    input.paymentType = u" SUBSCRIPTION "_s;
    input.paymentMethod = u" Havale "_s;
    input.description = u" Kısmi ödeme "_s;
    return input;
}

// The parts of a multipart body: (name, file name, content) in the order sent.
struct TenantAdminFormPart {
    QString name;
    // Empty when the part's headers have no filename, as for a plain form field.
    QString fileName;
    // The raw bytes, kept undecoded because file parts hold binary content.
    QByteArray data;
};

// Cuts the recorded body at each boundary line, then splits every piece at its first blank line
// into headers and content. It understands just enough of the multipart format for bodies that end
// with the closing boundary; a body without the boundary gives an empty list.
QList<TenantAdminFormPart> tenantAdminFormParts(const devservice::RecordedRequest& request)
{
    const QByteArray type = request.header("Content-Type");
    // The 9 is the length of "boundary=". Everything after it is taken, so the boundary has to be
    // the last parameter of the header. Quotes are removed because the value may be quoted:
    // boundary="abc" gives the delimiter --abc.
    const QByteArray boundary = "--" + type.mid(type.indexOf("boundary=") + 9).replace("\"", "");
    QList<TenantAdminFormPart> parts;
    qsizetype at = request.body.indexOf(boundary);
    while (at >= 0) {
        const qsizetype start = at + boundary.size();
        // Two dashes straight after a boundary mark the closing one, and no part follows it.
        if (request.body.mid(start, 2) == "--")
            break;
        // Searching from behind the current boundary finds the following one; starting at the
        // boundary itself would find the same place again and the loop would not move on.
        const qsizetype next = request.body.indexOf(boundary, start);
        const QByteArray chunk = request.body.mid(start, next - start);
        // The first blank line ends the headers. Later ones belong to the content, which may well
        // contain the same four bytes.
        const qsizetype split = chunk.indexOf("\r\n\r\n");
        const QByteArray head = chunk.left(split);
        TenantAdminFormPart part;
        // Reads the quoted value of one header parameter, or an empty string when it is missing.
        // The 2 added to the key's length skips the equals sign and the opening quote: for
        // filename the value begins 10 characters after the match.
        const auto quoted = [&head](const QByteArray& key) {
            const qsizetype from = head.indexOf(QByteArray(key + "=\""));
            if (from < 0)
                return QString();
            const qsizetype begin = from + key.size() + 2;
            return QString::fromUtf8(head.mid(begin, head.indexOf('"', begin) - begin));
        };
        // The text name=" also occurs inside filename=", so the first match is the right one only
        // because the name stands before the file name in the header.
        part.name = quoted("name");
        part.fileName = quoted("filename");
        part.data = chunk.mid(split + 4);
        part.data.chop(2); // the line break before the next boundary
        parts.append(part);
        at = next;
    }
    return parts;
}

} // namespace

// The console's requests below /tenants: paths with their ids encoded, the bodies with their
// trims and omissions, and the answers read, empty ones included.
class TestTenantAdminRepository : public QObject {
    Q_OBJECT

private slots:
    // One row for each kind of call, with the method, path, query and body it must put on the
    // wire. The column type is QFuture<void>, so calls with a result go through settled, while the
    // two deletes hand their future back directly.
    void calls_putTheirRequestOnTheWire_data()
    {
        QTest::addColumn<std::function<QFuture<void>(TenantAdminRepository&)>>("call");
        QTest::addColumn<ExpectedRequest>("expected");
        using Call = std::function<QFuture<void>(TenantAdminRepository&)>;
        // The lambda is wrapped in Call explicitly because Qt Test compares the type of each value
        // with its column; a bare lambda has a type of its own and would be rejected.
        QTest::newRow("list") << Call([](TenantAdminRepository& r) {
            return settled(r.listTenants());
        }) << ExpectedRequest{"GET", u"/tenants"_s, {}};
        // A slash in the id must not open a new path segment, so t/1 has to travel as t%2F1.
        QTest::newRow("detail, id encoded")
            << Call([](TenantAdminRepository& r) { return settled(r.getTenantDetail(u"t/1"_s)); })
            << ExpectedRequest{"GET", u"/tenants/t%2F1"_s, {}};
        QTest::newRow("create: blanks left out or null") << Call([](TenantAdminRepository& r) {
            return settled(r.createTenant(tenantCreationInput()));
        }) << ExpectedRequest{"POST", u"/tenants"_s, {}, tenantCreationBody()};
        // The counterpart of the row before: a password with content is trimmed and sent, a real
        // tax number takes the place of the null, and a configuration adds its own object.
        QTest::newRow("create: a password and a white-label configuration")
            << Call([](TenantAdminRepository& r) {
                   auto input = tenantCreationInput();
                   input.initialPassword = u" Gecici.2026 "_s;
                   input.taxNumber = u" 1234567890 "_s;
                   input.whiteLabelConfig = WhiteLabelConfigModel();
                   return settled(r.createTenant(input));
               })
            << ExpectedRequest{"POST", u"/tenants"_s, {}, [] {
                                   // Starts from the shared body so that only the differences are
                                   // spelled out. Inserting tax_number overwrites the null already
                                   // there; the other two keys are new.
                                   QJsonObject body = tenantCreationBody();
                                   body.insert(u"initial_password"_s, u"Gecici.2026"_s);
                                   body.insert(u"tax_number"_s, u"1234567890"_s);
                                   // The model's own toJson gives the expected object, so this row
                                   // checks where the configuration is placed and not how its
                                   // fields are written.
                                   body.insert(u"white_label_config"_s,
                                               WhiteLabelConfigModel().toJson());
                                   return body;
                               }()};
        // The empty braces stand for a default configuration. The caller passes nothing but that,
        // and service_type must still be in the body as WHITE_LABEL.
        QTest::newRow("update the white-label configuration")
            << Call([](TenantAdminRepository& r) { return settled(r.updateTenant(u"t-1"_s, {})); })
            << ExpectedRequest{
                   "PUT",
                   u"/tenants/t-1"_s,
                   {},
                   QJsonObject{{u"service_type"_s, u"WHITE_LABEL"_s},
                               {u"white_label_config"_s, WhiteLabelConfigModel().toJson()}}};
        QTest::newRow("archive") << Call([](TenantAdminRepository& r) {
            return r.deleteTenant(u"t-1"_s);
        }) << ExpectedRequest{"DELETE", u"/tenants/t-1"_s, {}};
        QTest::newRow("lock") << Call([](TenantAdminRepository& r) {
            return settled(r.toggleLockTenant(u"t-1"_s));
        }) << ExpectedRequest{"PATCH", u"/tenants/t-1/toggle-lock"_s, {}};
        QTest::newRow("quota warning") << Call([](TenantAdminRepository& r) {
            return settled(r.dismissQuotaWarning(u"t-1"_s));
        }) << ExpectedRequest{"POST", u"/tenants/t-1/dismiss-quota-warning"_s, {}};
        QTest::newRow("reissue") << Call([](TenantAdminRepository& r) {
            return settled(r.reissueOwnerTemporaryPassword(u"t-1"_s));
        }) << ExpectedRequest{"POST", u"/tenants/t-1/owner/reissue-temporary-password"_s, {}};
        // A payment that belongs to no installment leaves the installment_id key out; it is not
        // sent as null, as the empty fields of a new tenant are.
        QTest::newRow("payment without an installment")
            << Call([](TenantAdminRepository& r) {
                   return settled(r.recordPayment(manualPaymentInput()));
               })
            << ExpectedRequest{"POST",
                               u"/tenants/t-ege/record-payment"_s,
                               {},
                               QJsonObject{{u"amount_tl"_s, 1500},
                                           {u"period"_s, u"Mart 2026"_s},
                                           {u"payment_type"_s, u" SUBSCRIPTION "_s},
                                           {u"currency"_s, u"EUR"_s},
                                           {u"payment_method"_s, u"Havale"_s},
                                           {u"description"_s, u"Kısmi ödeme"_s}}};
        // Setting the installment adds one key and must leave the rest of the body as in the row
        // before.
        QTest::newRow("payment of an installment")
            << Call([](TenantAdminRepository& r) {
                   auto input = manualPaymentInput();
                   input.installmentId = u"i-2"_s;
                   return settled(r.recordPayment(input));
               })
            << ExpectedRequest{"POST",
                               u"/tenants/t-ege/record-payment"_s,
                               {},
                               QJsonObject{{u"amount_tl"_s, 1500},
                                           {u"period"_s, u"Mart 2026"_s},
                                           {u"payment_type"_s, u" SUBSCRIPTION "_s},
                                           {u"currency"_s, u"EUR"_s},
                                           {u"payment_method"_s, u"Havale"_s},
                                           {u"installment_id"_s, u"i-2"_s},
                                           {u"description"_s, u"Kısmi ödeme"_s}}};
        QTest::newRow("plan: the first day in UTC")
            << Call([](TenantAdminRepository& r) {
                   InstallmentPlanInput input;
                   input.tenantId = u"t-ege"_s;
                   input.feeItemCode = u"SETUP_FEE"_s;
                   input.currency = SaleCurrency::Usd;
                   // 3'000'050 kuruş is 30000.50, which the body must carry as the number 30000.5.
                   input.principal = Money::fromKurus(3'000'050);
                   input.installmentCount = 6;
                   input.interestMethod = InterestMethod::MonthlySimple;
                   input.interestRatePercent = 1.5;
                   // Midnight on 1 April at three hours east of UTC is 21:00 on 31 March in UTC,
                   // so the date on the wire falls on the day before. The fixed offset, 3 * 3600
                   // seconds, keeps the row independent of the zone of the machine running it.
                   input.firstDueDate =
                       QDateTime(QDate(2026, 4, 1), QTime(0, 0), Qt::OffsetFromUTC, 3 * 3600);
                   input.interval = InstallmentInterval::Days30;
                   return settled(r.createInstallmentPlan(input));
               })
            << ExpectedRequest{"POST",
                               u"/tenants/t-ege/installment-plans"_s,
                               {},
                               QJsonObject{{u"fee_item_code"_s, u"SETUP_FEE"_s},
                                           {u"currency"_s, u"USD"_s},
                                           {u"principal_amount"_s, 30000.5},
                                           {u"installment_count"_s, 6},
                                           {u"interest_method"_s, u"MONTHLY_SIMPLE"_s},
                                           {u"interest_rate_percent"_s, 1.5},
                                           {u"first_due_date"_s, u"2026-03-31T21:00:00.000Z"_s},
                                           {u"interval"_s, u"DAYS_30"_s}}};
        QTest::newRow("media list") << Call([](TenantAdminRepository& r) {
            return settled(r.listWhiteLabelMedia(u"t-1"_s));
        }) << ExpectedRequest{"GET", u"/tenants/t-1/white-label/media"_s, {}};
        // The blank description is sent as an empty string instead of being dropped, so all three
        // keys are in the body whatever was typed.
        QTest::newRow("media change: all three, trimmed")
            << Call([](TenantAdminRepository& r) {
                   // This call takes the tenant's id first and the medium's second, while the
                   // delete, fetch, bind and unbind calls take them the other way round. All of
                   // them are strings, so a swap compiles and shows only in the path.
                   return settled(r.updateWhiteLabelMedia(
                       u"t-1"_s, u"m-1"_s, WhiteLabelMediaCategory::Banner, u" Yaz "_s, u"  "_s));
               })
            << ExpectedRequest{"PATCH",
                               u"/tenants/t-1/white-label/media/m-1"_s,
                               {},
                               QJsonObject{{u"category"_s, u"BANNER"_s},
                                           {u"title"_s, u"Yaz"_s},
                                           {u"description"_s, u""_s}}};
        QTest::newRow("media delete") << Call([](TenantAdminRepository& r) {
            return r.deleteWhiteLabelMedia(u"m-1"_s, u"t-1"_s);
        }) << ExpectedRequest{"DELETE", u"/tenants/t-1/white-label/media/m-1"_s, {}};
        // The download parameter is in the query even when the caller leaves the argument out, as
        // the text false.
        QTest::newRow("media bytes: download false by default")
            << Call([](TenantAdminRepository& r) {
                   return settled(r.fetchWhiteLabelMediaBytes(u"m-1"_s, u"t-1"_s));
               })
            << ExpectedRequest{"GET",
                               u"/tenants/t-1/white-label/media/m-1/file"_s,
                               {{u"download"_s, u"false"_s}}};
        QTest::newRow("media bytes: as a download")
            << Call([](TenantAdminRepository& r) {
                   return settled(r.fetchWhiteLabelMediaBytes(u"m-1"_s, u"t-1"_s, true));
               })
            << ExpectedRequest{"GET",
                               u"/tenants/t-1/white-label/media/m-1/file"_s,
                               {{u"download"_s, u"true"_s}}};
        QTest::newRow("bind") << Call([](TenantAdminRepository& r) {
            return settled(r.bindWhiteLabelMedia(u"m-1"_s, u"t-1"_s));
        }) << ExpectedRequest{"POST", u"/tenants/t-1/white-label/media/m-1/bind"_s, {}};
        QTest::newRow("unbind") << Call([](TenantAdminRepository& r) {
            return settled(r.unbindWhiteLabelMedia(u"m-1"_s, u"t-1"_s));
        }) << ExpectedRequest{"POST", u"/tenants/t-1/white-label/media/m-1/unbind"_s, {}};
    }
    // Scripts one route for the row, makes the call and checks that the expected request is the
    // only one sent. The same empty answer serves every row because the request is tested here,
    // not the result.
    void calls_putTheirRequestOnTheWire()
    {
        QFETCH(std::function<QFuture<void>(TenantAdminRepository&)>, call);
        QFETCH(ExpectedRequest, expected);
        RepositoryFixture bench;
        // The encoded id is one segment of the route.
        bench.answerRaw(expected.method, QString(expected.path).replace(u"t%2F1"_s, u"{id}"_s),
                        QByteArray());
        TenantAdminRepository repository(bench.client());
        // The request goes out asynchronously, so the call has to finish before the recorded
        // requests are compared.
        await(call(repository));
        bench.verifyOnlyRequest(expected);
    }

    // A success without a body is no error: the list reads as empty, the detail as a record of
    // default values and the file as no bytes. Compare answersOfTheWrongShape_fail, where a body
    // that is present but unusable does fail.
    void emptyAnswers_readAsEmptyRecords()
    {
        RepositoryFixture bench;
        bench.answerRaw("GET", u"/tenants"_s, QByteArray());
        bench.answerRaw("GET", u"/tenants/{id}"_s, QByteArray());
        bench.answerRaw("GET", u"/tenants/{id}/white-label/media/{m}/file"_s, QByteArray(), 200,
                        "application/octet-stream");
        const QDateTime now(QDate(2026, 3, 5), QTime(9, 0));
        // The repository gets a fixed clock, since a record without a creation date takes the
        // current time. With the real clock the comparison with now below could not be exact.
        TenantAdminRepository repository(bench.client(), [now] { return now; });
        QCOMPARE(await(repository.listTenants()).size(), 0);
        const TenantAdminModel tenant = await(repository.getTenantDetail(u"t-1"_s));
        // The quota a record gets when the answer does not state one.
        QCOMPARE(tenant.unitQuota, 100);
        QCOMPARE(tenant.createdAt, now);
        QCOMPARE(await(repository.fetchWhiteLabelMediaBytes(u"m-1"_s, u"t-1"_s)), QByteArray());
    }

    // Bodies that must end in a DecodeError: valid JSON of the wrong kind, a field of the wrong
    // type, and no JSON at all. In the second row one bad name fails the whole list, so a broken
    // entry is not silently skipped.
    void answersOfTheWrongShape_fail_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("an object for the list") << QByteArray(R"({"items": []})");
        QTest::newRow("a name as a number") << QByteArray(R"([{"id": "t-1", "name": 5}])");
        QTest::newRow("not JSON") << QByteArray("<html>");
    }
    void answersOfTheWrongShape_fail()
    {
        QFETCH(QByteArray, body);
        RepositoryFixture bench;
        bench.answerRaw("GET", u"/tenants"_s, body);
        TenantAdminRepository repository(bench.client());
        awaitFailure<DecodeError>(repository.listTenants());
    }

    // The answer gives the tenant nothing but an id and has no owner e-mail, which makes the
    // repository fall back on the input for the address.
    void creation_readsTheResult()
    {
        RepositoryFixture bench;
        bench.answer("POST", u"/tenants"_s,
                     QJsonObject{{u"tenant"_s, QJsonObject{{u"id"_s, u"t-new"_s}}},
                                 {u"temporary_password"_s, u"Xy7!pass"_s}});
        TenantAdminRepository repository(bench.client());
        const auto result = await(repository.createTenant(tenantCreationInput()));
        QCOMPARE(result.tenant.id, u"t-new"_s);
        QCOMPARE(result.temporaryPassword, u"Xy7!pass"_s);
        // The e-mail the caller gave, as given, when the answer has none.
        QCOMPARE(result.ownerEmail, u" ali@example.com "_s);
    }

    // The upload sends three things that only their order ties together: the file parts, the list
    // of categories and the list of titles. Entry n of each list describes file n, so a draft
    // without a title must keep its place as an empty string, or later titles would move to the
    // wrong file.
    void upload_sendsAFilePartPerDraft_andTheListsInTheirOrder()
    {
        RepositoryFixture bench;
        // One record comes back for three drafts on purpose: the result must be read from the
        // answer and not be built from what was sent.
        bench.answer(
            "POST", u"/tenants/{id}/white-label/media"_s,
            QJsonObject{{u"uploaded"_s, QJsonArray{QJsonObject{{u"id"_s, u"m-1"_s},
                                                               {u"category"_s, u"LOGO"_s}}}}});
        TenantAdminRepository repository(bench.client());
        const QList<WhiteLabelUploadDraft> drafts = {
            {u"logo.png"_s, QByteArray("\x89PNG-1", 6), WhiteLabelMediaCategory::Logo,
             u" Ana logo "_s},
            {u"favicon.ico"_s, QByteArray("ICO-2"), WhiteLabelMediaCategory::Favicon, u"Simge"_s},
            {u"kurulum.pdf"_s, QByteArray("%PDF-3"), WhiteLabelMediaCategory::SetupDocument, u""_s},
        };
        const auto uploaded = await(repository.uploadWhiteLabelMediaBatch(drafts, u"t-1"_s));
        QCOMPARE(uploaded.size(), 1);
        QCOMPARE(uploaded.first().id, u"m-1"_s);

        const auto parts = tenantAdminFormParts(bench.service().last());
        QStringList fileNames;
        QList<QByteArray> contents;
        QByteArray categories;
        QByteArray titles;
        // The parts are sorted by name, so the test does not depend on whether the lists come
        // before or after the files. Within the files the order of sending is kept, and that order
        // is compared below.
        for (const auto& part : parts) {
            if (part.name == u"files") {
                fileNames.append(part.fileName);
                contents.append(part.data);
            } else if (part.name == u"categories_json") {
                categories = part.data;
            } else if (part.name == u"titles_json") {
                titles = part.data;
            }
        }
        QCOMPARE(fileNames, (QStringList{u"logo.png"_s, u"favicon.ico"_s, u"kurulum.pdf"_s}));
        QCOMPARE(contents, (QList<QByteArray>{QByteArray("\x89PNG-1", 6), "ICO-2", "%PDF-3"}));
        QCOMPARE(QJsonDocument::fromJson(categories).array(),
                 (QJsonArray{u"LOGO"_s, u"FAVICON"_s, u"SETUP_DOCUMENT"_s}));
        // The first title arrives trimmed, and the last draft's empty title still takes the third
        // place.
        QCOMPARE(QJsonDocument::fromJson(titles).array(),
                 (QJsonArray{u"Ana logo"_s, u"Simge"_s, u""_s}));
    }

    // A refusal by the service must come out of the future as an HttpError with its status intact,
    // not as a default record.
    void failures_reachTheCaller()
    {
        RepositoryFixture bench;
        bench.answer("PATCH", u"/tenants/{id}/toggle-lock"_s,
                     QJsonObject{{u"detail"_s, u"Firma bulunamadı."_s}}, 404);
        TenantAdminRepository repository(bench.client());
        QCOMPARE(awaitFailure<HttpError>(repository.toggleLockTenant(u"t-x"_s)).status(), 404);
    }
};

// The class declares Q_OBJECT in a source file, so the moc output has to be included at the end of
// that same file for the test to link.
VELMORA_TEST(TestTenantAdminRepository)
#include "tst_tenant_admin_repository.moc"
