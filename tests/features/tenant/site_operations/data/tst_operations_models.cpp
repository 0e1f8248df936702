/*
 * Pins how the operations records are read from JSON: which keys must be there, which may be
 * missing or null, and what the derived labels, flags and amounts come out as. Slots that begin
 * with addDecodeColumn() fill a table through chained ModelTable calls, and the slot of the same
 * name runs runDecodeCheck() on each row. The inputs are fixture records changed one or two keys
 * at a time by with() and without(). Models that need the current time are given the fixed kNow,
 * so a fallback to "now" can be compared exactly. The last two tests call the models directly.
 */
#include "../../model_fixtures.h"
#include "features/tenant/site_operations/data/announcement_model.h"
#include "features/tenant/site_operations/data/bank_account_model.h"
#include "features/tenant/site_operations/data/cashbook_summary_model.h"
#include "features/tenant/site_operations/data/operations_summary_model.h"
#include "features/tenant/site_operations/data/service_request_model.h"
#include "model_table.h"
#include "test_registry.h"
#include "test_values.h"

#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::fixtures;
namespace fixtures = velmora::testing::fixtures;
using namespace Qt::StringLiterals;

using OptionalText = std::optional<QString>;
using OptionalInstant = std::optional<QDateTime>;

namespace {

using namespace velmora::test_values;

// The model's table, reading with the fixed "now" (kNow) where the model takes one.
template <typename T> ModelTable<T> operationsTable(const QString& model)
{
    // Asked at compile time: if T::fromJson accepts kNow as a second argument, the reader binds
    // it, otherwise ModelTable gets the name alone. The branch not taken is discarded for that T,
    // so a model whose fromJson takes only the JSON still compiles.
    if constexpr (requires(const QJsonObject& json) { T::fromJson(json, kNow); })
        return ModelTable<T>(model,
                             [](const QJsonObject& json) { return T::fromJson(json, kNow); });
    else
        return ModelTable<T>(model);
}

// The operations key rules: a required key fails the record when it is missing or of another
// type (a number where a text belongs), an optional one may be missing or null.
template <typename T>
void operationsKeyRules(const QString& model, const QJsonObject& valid, const QStringList& required,
                        const QStringList& optional)
{
    // The number 7 stands for "another type", which works because the required keys passed in hold
    // texts or, for the cash book, an array. A required key that holds a number would not have its
    // type tested by this step.
    operationsTable<T>(model)
        .decodes(u"complete"_s, valid)
        .failsWithout(valid, required)
        .failsWith(valid, required, 7)
        .decodesWithout(valid, optional)
        .decodesWith(valid, optional, kNull);
}

// Binds kNow for requests. requestFields_data() keeps the result in a variable, because it adds
// rows in several statements and from a loop.
ModelTable<ServiceRequestModel> requestTable()
{
    return ModelTable<ServiceRequestModel>(u"ServiceRequestModel"_s, [](const QJsonObject& json) {
        return ServiceRequestModel::fromJson(json, kNow);
    });
}

// `value` under `key`, or the key left out when the value is undefined.
QJsonObject operationsWithValue(const QJsonObject& json, const QString& key,
                                const QJsonValue& value)
{
    // JSON null is not undefined: kNull is put into the record as a null under the key, so "null"
    // and "left out" stay two different inputs.
    return value.isUndefined() ? without(json, key) : with(json, key, value);
}

// How many messages came with the request, and the count the service gave.
std::pair<qsizetype, int> messagesAndCount(const ServiceRequestModel& request)
{
    // Both figures go into one pair so that a single row can show them disagreeing, as in (0, 5)
    // for no messages and a given count of five. Expected pairs must be written with the same two
    // types.
    return {request.messages.size(), request.messageCount};
}

} // namespace

// Qt Test joins slots by name: `x_data()` fills the rows first, then `x()` runs once for each of
// them. Rename both halves of a pair together, or the test no longer finds its rows.
class TestOperationsModels : public QObject {
    Q_OBJECT

private slots:
    // Works in two halves: operationsKeyRules() covers the missing, null and mistyped keys of each
    // model, then single rows add what those rules do not reach, namely wrong types under optional
    // keys and faults inside nested records.
    void recordRules_data()
    {
        // Has to come before the first row, since Qt Test wants the columns of a table declared
        // before rows are added.
        addDecodeColumn();
        // The conversation is optional as a whole: a request without messages and message_count
        // still decodes. The instants created_at and last_activity_at may be absent too, and
        // requestFields_data() checks what they read as then.
        operationsKeyRules<ServiceRequestModel>(
            u"ServiceRequestModel"_s, serviceRequest(),
            {u"id"_s, u"reference_no"_s, u"property_id"_s, u"property_name"_s, u"title"_s,
             u"description"_s, u"category"_s, u"priority"_s, u"status"_s, u"reporter_name"_s},
            {u"unit_id"_s, u"unit_label"_s, u"person_id"_s, u"reporter_role"_s, u"reporter_phone"_s,
             u"reporter_email"_s, u"assigned_to_name"_s, u"resolution_note"_s, u"resolved_at"_s,
             u"created_at"_s, u"last_activity_at"_s, u"message_count"_s, u"messages"_s});
        // A message has the same duties alone as inside a request: the row "message without
        // author" below shows that a nested one fails its request.
        operationsKeyRules<RequestMessageModel>(u"RequestMessageModel"_s, message(),
                                                {u"id"_s, u"author_name"_s, u"body"_s},
                                                {u"is_internal"_s, u"created_at"_s});
        operationsKeyRules<AnnouncementModel>(
            u"AnnouncementModel"_s, announcement(), {u"id"_s, u"title"_s, u"body"_s, u"category"_s},
            {u"property_id"_s, u"property_name"_s, u"is_pinned"_s, u"published_at"_s,
             u"expires_at"_s, u"is_expired"_s, u"is_archived"_s, u"author_name"_s});
        // For iban only presence and type matter here. A short text such as `TR3` decodes as well,
        // as the grouping rows further down rely on.
        operationsKeyRules<BankAccountModel>(
            u"BankAccountModel"_s, bankAccount(),
            {u"id"_s, u"bank_name"_s, u"account_holder"_s, u"iban"_s},
            {u"property_id"_s, u"property_name"_s, u"description"_s, u"display_order"_s,
             u"is_active"_s});
        operationsKeyRules<CashAccountModel>(u"CashAccountModel"_s, cashAccount(),
                                             {u"id"_s, u"name"_s, u"account_type"_s},
                                             {u"property_id"_s, u"property_name"_s,
                                              u"opening_balance"_s, u"balance"_s, u"is_active"_s});
        // Only the list of accounts is required. A missing total is no failure, and
        // cashbook_totalIsMoneyThatNeverFails() checks that it reads as zero.
        operationsKeyRules<CashbookSummaryModel>(
            u"CashbookSummaryModel"_s, cashbook(), {u"accounts"_s},
            {u"total_balance"_s, u"income_this_month"_s, u"expense_this_month"_s});
        // With no required keys, the two failing steps have nothing to work on. A service that
        // leaves out a figure therefore still gives a readable summary.
        operationsKeyRules<OperationsSummaryModel>(
            u"OperationsSummaryModel"_s,
            {{u"open_request_count"_s, 3},
             {u"urgent_request_count"_s, 1},
             {u"active_announcement_count"_s, 4},
             {u"bank_account_count"_s, 2}},
            {},
            {u"open_request_count"_s, u"urgent_request_count"_s, u"active_announcement_count"_s,
             u"bank_account_count"_s});

        // Optional means absent or null, not of whatever type: a number under created_at, a number
        // under unit_id or a text under message_count fails the record. One broken message fails
        // the request it belongs to instead of being dropped from the list.
        operationsTable<ServiceRequestModel>(u"ServiceRequestModel"_s)
            .fails(u"created at as a number"_s, with(serviceRequest(), u"created_at"_s, 1733040000))
            .fails(u"created at that is no instant"_s,
                   with(serviceRequest(), u"created_at"_s, u"bugün"_s))
            .fails(u"kept-out unit id of another type"_s, with(serviceRequest(), u"unit_id"_s, 12))
            .fails(u"message count as text"_s, with(serviceRequest(), u"message_count"_s, u"1"_s))
            .fails(u"message without author"_s,
                   with(serviceRequest(), u"messages"_s,
                        QJsonArray{without(message(), u"author_name"_s)}))
            .fails(u"messages as an object"_s, with(serviceRequest(), u"messages"_s, message()));
        operationsTable<AnnouncementModel>(u"AnnouncementModel"_s)
            .fails(u"expiry that is no instant"_s,
                   with(announcement(), u"expires_at"_s, u"yarın"_s));
        // The models from here on are read without a clock, so the table is built from the name
        // alone.
        ModelTable<BankAccountModel>(u"BankAccountModel"_s)
            .fails(u"display order as text"_s, with(bankAccount(), u"display_order"_s, u"1"_s));
        // Money is the exception to the type rule. The text `?` under balance and a boolean under
        // opening_balance still decode, while a text under is_active fails the account.
        ModelTable<CashAccountModel>(u"CashAccountModel"_s)
            .fails(u"kept-out active flag as text"_s,
                   with(cashAccount(), u"is_active"_s, u"evet"_s))
            .decodes(u"junk balances read"_s,
                     with(with(cashAccount(), u"balance"_s, u"?"_s), u"opening_balance"_s, true));
        // One account without its id fails the whole cash book; it is not skipped.
        ModelTable<CashbookSummaryModel>(u"CashbookSummaryModel"_s)
            .fails(u"a broken account"_s,
                   with(cashbook(), u"accounts"_s, QJsonArray{without(cashAccount(), u"id"_s)}));
        ModelTable<OperationsSummaryModel>(u"OperationsSummaryModel"_s)
            .fails(u"kept-out announcement count as text"_s,
                   QJsonObject{{u"active_announcement_count"_s, u"4"_s}});
    }
    void recordRules() { runDecodeCheck(); }

    void requestFields_data()
    {
        addDecodeColumn();
        using Request = ServiceRequestModel;
        // QDateTime compares points in time, not zones, so the creation row holds whatever zone
        // the model keeps. That is why a row of its own asks for timeSpec() and expects local
        // time.
        const QDateTime created(QDate(2026, 12, 1), QTime(7, 30), QTimeZone::utc());
        // Both instants are taken out together, so createdAt and lastActivityAt each have to read
        // kNow, the time handed to fromJson.
        const auto withoutInstants =
            without(without(serviceRequest(), u"created_at"_s), u"last_activity_at"_s);
        auto requests = requestTable();
        // A null text or instant is expected as an empty optional, not as an empty value. The
        // message rows use value(0), which gives a default message when the list is empty, so a
        // lost message shows up as a failed row and not as an index out of range.
        requests.reads(u"reference"_s, serviceRequest(), &Request::referenceNo, u"TLP-2026-0042"_s)
            .reads(u"unit label"_s, serviceRequest(), &Request::unitLabel,
                   OptionalText(u"A Blok / 12"_s))
            .reads(u"priority"_s, serviceRequest(), &Request::priority, u"URGENT"_s)
            .reads(u"null reporter e-mail"_s, serviceRequest(), &Request::reporterEmail,
                   OptionalText())
            .reads(u"null resolution time"_s, serviceRequest(), &Request::resolvedAt,
                   OptionalInstant())
            .reads(u"creation instant"_s, serviceRequest(), &Request::createdAt, created)
            .reads(
                u"creation in local time"_s, serviceRequest(),
                [](const Request& r) { return r.createdAt.timeSpec(); }, Qt::LocalTime)
            .reads(u"messages and their count"_s, serviceRequest(), messagesAndCount,
                   std::pair<qsizetype, int>(1, 1))
            .reads(
                u"message author"_s, serviceRequest(),
                [](const Request& r) { return r.messages.value(0).authorName; }, u"Ayşe Yılmaz"_s)
            .reads(
                u"message in local time"_s, serviceRequest(),
                [](const Request& r) { return r.messages.value(0).createdAt.timeSpec(); },
                Qt::LocalTime)
            .reads(u"missing creation reads now"_s, withoutInstants, &Request::createdAt, kNow)
            .reads(u"missing last activity reads now"_s, withoutInstants, &Request::lastActivityAt,
                   kNow);
        // A message read on its own falls back to the time it is given, just as the request does,
        // so fromJson gets kNow here as well.
        ModelTable<RequestMessageModel>(
            u"RequestMessageModel"_s,
            [](const QJsonObject& json) { return RequestMessageModel::fromJson(json, kNow); })
            .reads(u"missing creation reads now"_s, without(message(), u"created_at"_s),
                   &RequestMessageModel::createdAt, kNow);

        // The messages and their count are read as given, never reconciled.
        const QJsonObject bare =
            without(without(serviceRequest(), u"messages"_s), u"message_count"_s);
        // `bare` holds neither key, so what ends up in the record is decided by the two arguments
        // alone: (kMissing, 5) leaves just the count, while (kNull, kMissing) leaves messages as
        // null and no count.
        const auto withMessages = [&bare](const QJsonValue& messages, const QJsonValue& count) {
            return operationsWithValue(operationsWithValue(bare, u"messages"_s, messages),
                                       u"message_count"_s, count);
        };
        // Two messages beside a count of 0 read as (2, 0), and no messages beside a count of 5 as
        // (0, 5): neither figure is worked out from the other. Code that shows a number has to
        // choose which one it means.
        requests
            .reads(u"no messages, count given"_s, withMessages(kMissing, 5), messagesAndCount,
                   std::pair<qsizetype, int>(0, 5))
            .reads(u"null messages, no count"_s, withMessages(kNull, kMissing), messagesAndCount,
                   std::pair<qsizetype, int>(0, 0))
            .reads(u"two messages, count says zero"_s,
                   withMessages(QJsonArray{message(), message()}, 0), messagesAndCount,
                   std::pair<qsizetype, int>(2, 0));

        // Open only while open or in progress, compared exactly.
        const auto inStatus = [](const QString& status) {
            return with(serviceRequest(), u"status"_s, status);
        };
        // A status unknown to the model still decodes and simply counts as not open, as `WAITING`
        // does. A further status that should count as open has to be added to isOpen, in exactly
        // the spelling the service sends.
        requests.reads(u"open"_s, inStatus(u"OPEN"_s), &Request::isOpen, true)
            .reads(u"in progress"_s, inStatus(u"IN_PROGRESS"_s), &Request::isOpen, true)
            .reads(u"resolved"_s, inStatus(u"RESOLVED"_s), &Request::isOpen, false)
            .reads(u"closed"_s, inStatus(u"CLOSED"_s), &Request::isOpen, false)
            .reads(u"rejected"_s, inStatus(u"REJECTED"_s), &Request::isOpen, false)
            .reads(u"open in lower case"_s, inStatus(u"open"_s), &Request::isOpen, false)
            .reads(u"unknown status"_s, inStatus(u"WAITING"_s), &Request::isOpen, false);

        // The reporter's role label, the summary and the location line.
        struct Reporter {
            // Begins the names of three rows, so it should differ from reporter to reporter.
            QString name;
            QJsonValue role;
            QJsonValue unitLabel;
            // Empty both for a null role and for a role the model has no label for.
            OptionalText roleLabel;
            // The name, followed by the role label in brackets only if there is one.
            QString summary;
            // Property, unit if given, then the summary behind its prefix, joined by ` · `. A null
            // unit takes its separator away with it.
            QString location;
        };
        const QJsonValue unitSeven(u"B Blok / 7"_s);
        // The reporter's name and the property are not set here; they come from serviceRequest(),
        // so a change to that fixture must be carried into these texts. For `JANITOR` the brackets
        // are gone altogether: the raw role is not shown in place of a label.
        const Reporter reporters[] = {
            {u"owner"_s, u"OWNER"_s, unitSeven, u"Ev sahibi"_s, u"Elif Şahin (Ev sahibi)"_s,
             u"Lale Sitesi · B Blok / 7 · Oluşturan: Elif Şahin (Ev sahibi)"_s},
            {u"owner living there"_s, u"OWNER_OCCUPIED"_s, unitSeven, u"Ev sahibi oturuyor"_s,
             u"Elif Şahin (Ev sahibi oturuyor)"_s,
             u"Lale Sitesi · B Blok / 7 · Oluşturan: Elif Şahin (Ev sahibi oturuyor)"_s},
            {u"tenant"_s, u"TENANT"_s, unitSeven, u"Kiracı"_s, u"Elif Şahin (Kiracı)"_s,
             u"Lale Sitesi · B Blok / 7 · Oluşturan: Elif Şahin (Kiracı)"_s},
            {u"staff without a unit"_s, u"STAFF"_s, kNull, u"Yönetim"_s, u"Elif Şahin (Yönetim)"_s,
             u"Lale Sitesi · Oluşturan: Elif Şahin (Yönetim)"_s},
            {u"resident"_s, u"RESIDENT"_s, unitSeven, u"Sakin"_s, u"Elif Şahin (Sakin)"_s,
             u"Lale Sitesi · B Blok / 7 · Oluşturan: Elif Şahin (Sakin)"_s},
            {u"role outside the table"_s, u"JANITOR"_s, unitSeven, std::nullopt, u"Elif Şahin"_s,
             u"Lale Sitesi · B Blok / 7 · Oluşturan: Elif Şahin"_s},
            {u"no role, no unit"_s, kNull, kNull, std::nullopt, u"Elif Şahin"_s,
             u"Lale Sitesi · Oluşturan: Elif Şahin"_s},
        };
        // Seven reporters with three readings each give 21 rows. The same record serves all three,
        // which keeps label, summary and location line consistent with one another.
        for (const auto& reporter : reporters) {
            const auto json = with(with(serviceRequest(), u"reporter_role"_s, reporter.role),
                                   u"unit_label"_s, reporter.unitLabel);
            requests
                .reads(reporter.name + u": role label"_s, json, &Request::reporterRoleLabel,
                       reporter.roleLabel)
                .reads(reporter.name + u": summary"_s, json, &Request::reporterSummary,
                       reporter.summary)
                .reads(reporter.name + u": location"_s, json, &Request::locationAndReporterLabel,
                       reporter.location);
        }

        // The contact line: phone and e-mail trimmed, blanks left out.
        const auto contact = [](const QJsonValue& phone, const QJsonValue& email) {
            return with(with(serviceRequest(), u"reporter_phone"_s, phone), u"reporter_email"_s,
                        email);
        };
        // Blankness is judged after trimming: an e-mail of three spaces becomes empty and is left
        // out together with the separator, so the phone stands alone. With neither part the result
        // is an empty text and not an optional.
        requests
            .reads(u"contact of both, trimmed"_s,
                   contact(u" +905321234567 "_s, u" elif@example.com"_s),
                   &Request::reporterContactSummary, u"+905321234567 · elif@example.com"_s)
            .reads(u"contact of a phone and a blank e-mail"_s,
                   contact(u"+905321234567"_s, u"   "_s), &Request::reporterContactSummary,
                   u"+905321234567"_s)
            .reads(u"contact of only an e-mail"_s, contact(kNull, u"elif@example.com"_s),
                   &Request::reporterContactSummary, u"elif@example.com"_s)
            .reads(u"contact of neither"_s, contact(kNull, kNull), &Request::reporterContactSummary,
                   QString())
            .reads(u"contact of both blank"_s, contact(u""_s, u" "_s),
                   &Request::reporterContactSummary, QString());
    }
    void requestFields() { runDecodeCheck(); }

    void accountAndAnnouncementFields_data()
    {
        addDecodeColumn();
        using Announcement = AnnouncementModel;
        // Holds just the four required keys, so whatever the "bare" rows read from it is a
        // default.
        const QJsonObject bare{{u"id"_s, u"an-2"_s},
                               {u"title"_s, u"Genel kurul"_s},
                               {u"body"_s, u"Toplantı 20 Aralık'ta."_s},
                               {u"category"_s, u"MEETING"_s}};
        // The two instants fall back differently: a missing publication time reads as kNow, while
        // a missing expiry stays empty, and such an announcement is not expired.
        ModelTable<Announcement>(
            u"AnnouncementModel"_s,
            [](const QJsonObject& json) { return Announcement::fromJson(json, kNow); })
            .reads(u"pinned"_s, announcement(), &Announcement::isPinned, true)
            .reads(u"property"_s, announcement(), &Announcement::propertyId, OptionalText(u"p-1"_s))
            .reads(u"expiry"_s, announcement(), &Announcement::expiresAt,
                   OptionalInstant(QDateTime(QDate(2026, 12, 20), QTime(21, 0), QTimeZone::utc())))
            .reads(u"bare: no property"_s, bare, &Announcement::propertyId, OptionalText())
            .reads(u"bare: not pinned"_s, bare, &Announcement::isPinned, false)
            .reads(u"bare: not expired"_s, bare, &Announcement::isExpired, false)
            .reads(u"bare: not archived"_s, bare, &Announcement::isArchived, false)
            .reads(u"bare: published now"_s, bare, &Announcement::publishedAt, kNow)
            .reads(u"bare: no expiry"_s, bare, &Announcement::expiresAt, OptionalInstant());

        // The fixture account is inactive with order 2, whereas the defaults are active and 0. As
        // the values differ, these rows can tell a default from a value that was read.
        const auto bareAccount =
            without(without(bankAccount(), u"is_active"_s), u"display_order"_s);
        const auto withIban = [](const QString& iban) {
            return with(bankAccount(), u"iban"_s, iban);
        };
        // 26 characters make 6 × 4 + 2, and eight make two full groups with no space at the end.
        // Spaces already in the text are not removed first: `TR33 0006` is cut into `TR33`, ` 000`
        // and `6`, which joined by spaces gives two blanks in a row.
        ModelTable<BankAccountModel>(u"BankAccountModel"_s)
            .reads(u"active when not said"_s, bareAccount, &BankAccountModel::isActive, true)
            .reads(u"first when not said"_s, bareAccount, &BankAccountModel::displayOrder, 0)
            .reads(u"active as given"_s, bankAccount(), &BankAccountModel::isActive, false)
            .reads(u"order as given"_s, bankAccount(), &BankAccountModel::displayOrder, 2)
            // The IBAN grouped by four.
            .reads(u"26 characters: six groups of four and one of two"_s,
                   withIban(u"TR330006100519786457841326"_s), &BankAccountModel::formattedIban,
                   u"TR33 0006 1005 1978 6457 8413 26"_s)
            .reads(u"exactly eight"_s, withIban(u"ABCDEFGH"_s), &BankAccountModel::formattedIban,
                   u"ABCD EFGH"_s)
            .reads(u"shorter than a group"_s, withIban(u"TR3"_s), &BankAccountModel::formattedIban,
                   u"TR3"_s)
            .reads(u"spaces count as characters"_s, withIban(u"TR33 0006"_s),
                   &BankAccountModel::formattedIban, u"TR33  000 6"_s)
            .reads(u"empty"_s, withIban(QString()), &BankAccountModel::formattedIban, QString());
    }
    void accountAndAnnouncementFields() { runDecodeCheck(); }

    // A total that is neither a number nor numeric text counts as zero and does not fail the cash
    // book.
    void cashbook_totalIsMoneyThatNeverFails_data()
    {
        QTest::addColumn<QJsonValue>("total");
        QTest::addColumn<qint64>("expected"); // kuruş
        // At 100 kuruş to the lira, 1250.4 gives 125040, and number and text must agree on it.
        QTest::newRow("number") << QJsonValue(1250.4) << qint64(125040);
        QTest::newRow("numeric text") << QJsonValue(u"1250.40"_s) << qint64(125040);
        QTest::newRow("negative text") << QJsonValue(u"-75.5"_s) << qint64(-7550);
        // A decimal comma is not understood: the whole text reads as zero, not as 1250.
        QTest::newRow("text with a comma") << QJsonValue(u"1250,40"_s) << qint64(0);
        QTest::newRow("junk") << QJsonValue(u"bin iki yüz"_s) << qint64(0);
        // True is not taken for the number 1.
        QTest::newRow("boolean") << QJsonValue(true) << qint64(0);
        QTest::newRow("object") << QJsonValue(QJsonObject{{u"amount"_s, 5}}) << qint64(0);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << qint64(0);
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << qint64(0);
    }
    void cashbook_totalIsMoneyThatNeverFails()
    {
        QFETCH(QJsonValue, total);
        QFETCH(qint64, expected);
        QJsonObject json = without(cashbook(), u"total_balance"_s);
        // The "missing" row carries an undefined value and leaves the record as without() returned
        // it.
        if (!total.isUndefined())
            json.insert(u"total_balance"_s, total);
        const auto summary = CashbookSummaryModel::fromJson(json);
        QCOMPARE(summary.totalBalance.kurus(), expected);
        // The accounts are checked in each row too, since a bad total must not cost the rest of
        // the record.
        QCOMPARE(summary.accounts.size(), 1);
        QCOMPARE(summary.accounts.first().name, u"Site kasası"_s);
    }

    // Covers models that were never read from JSON as well as one read from a partial record.
    void summaries_emptyValuesAreZero()
    {
        const CashbookSummaryModel emptyBook;
        QVERIFY(emptyBook.totalBalance.isZero());
        QVERIFY(emptyBook.accounts.isEmpty());
        const OperationsSummaryModel emptyFigures;
        QCOMPARE(emptyFigures.openRequestCount, 0);
        QCOMPARE(emptyFigures.urgentRequestCount, 0);
        QCOMPARE(emptyFigures.bankAccountCount, 0);

        // Two of the figures are given, so the urgent count has to fall back to 0 while the others
        // keep 3 and 2.
        const auto read = OperationsSummaryModel::fromJson(
            {{u"open_request_count"_s, 3}, {u"bank_account_count"_s, 2}});
        QCOMPARE(read.openRequestCount, 3);
        QCOMPARE(read.urgentRequestCount, 0);
        QCOMPARE(read.bankAccountCount, 2);
    }
};

// The .moc include after this line is needed because a class with Q_OBJECT is defined in a .cpp:
// its generated code has to be compiled here, after the class.
VELMORA_GUILESS_TEST(TestOperationsModels)
#include "tst_operations_models.moc"
