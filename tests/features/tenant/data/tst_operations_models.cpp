/*
 * Checks how service requests, announcements, bank and cash accounts and their summaries are
 * decoded from JSON, and the display texts derived from them. operationsModels() lists a valid
 * record and its keys for each model, and the first test expands that list into rows for missing,
 * null and mistyped keys. The later tests look at values: defaults, local time, labels, contact
 * text, IBAN groups and lenient totals. Models that fall back to the current time get the fixed
 * kNow wherever a test compares such an instant.
 */
#include "core/network/http_error.h"
#include "features/tenant/data/announcement_model.h"
#include "features/tenant/data/bank_account_model.h"
#include "features/tenant/data/cashbook_summary_model.h"
#include "features/tenant/data/operations_summary_model.h"
#include "features/tenant/data/service_request_model.h"
#include "model_fixtures.h"
#include "test_registry.h"

#include <functional>
#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing::fixtures;
namespace fixtures = velmora::testing::fixtures;
using namespace Qt::StringLiterals;

using Decoder = std::function<void(const QJsonObject&)>;
using OptionalText = std::optional<QString>;
// Lets a decoding function be a table column, so that one test can run over unrelated model types.
Q_DECLARE_METATYPE(Decoder)

namespace {

// A fixed moment standing in for "now" when a record leaves an instant out.
const QDateTime kNow(QDate(2026, 12, 14), QTime(11, 45), Qt::LocalTime);

// Hides the model type behind a common signature and drops the decoded value: the rows that use it
// ask only whether fromJson() throws. No moment is passed, so a missing instant takes the real
// current time, which does not matter here.
template <typename T> Decoder decoderOf()
{
    return [](const QJsonObject& json) { T::fromJson(json); };
}

// One model's entry in the key table. It yields one row for the complete record and two for each
// key: RequestMessageModel with three required and two optional keys gives 1 + 6 + 4 = 11 rows.
struct ModelCase {
    // Goes into the row tags through %s, hence a plain C string; the entries use literals, which
    // outlive the list.
    const char* name;
    Decoder decode;
    // Must decode as it stands, because every other row of the model is a copy of it with one key
    // changed.
    QJsonObject valid;
    // Removing one of these keys or setting it to the number 7 must fail the record, so a key that
    // accepts a number does not belong here.
    QStringList required;
    // Removing one of these keys or setting it to null must still decode. Wrong types are not
    // derived from this list and need rows of their own.
    QStringList optional;
};

// A new model joins the rule check by adding an entry here. The operations summary has an empty
// required list, so it gets no failing rows from the table.
QList<ModelCase> operationsModels()
{
    return {
        {"ServiceRequestModel",
         decoderOf<ServiceRequestModel>(),
         serviceRequest(),
         {u"id"_s, u"reference_no"_s, u"property_id"_s, u"property_name"_s, u"title"_s,
          u"description"_s, u"category"_s, u"priority"_s, u"status"_s, u"reporter_name"_s},
         {u"unit_id"_s, u"unit_label"_s, u"person_id"_s, u"reporter_role"_s, u"reporter_phone"_s,
          u"reporter_email"_s, u"assigned_to_name"_s, u"resolution_note"_s, u"resolved_at"_s,
          u"created_at"_s, u"last_activity_at"_s, u"message_count"_s, u"messages"_s}},
        {"RequestMessageModel",
         decoderOf<RequestMessageModel>(),
         message(),
         {u"id"_s, u"author_name"_s, u"body"_s},
         {u"is_internal"_s, u"created_at"_s}},
        {"AnnouncementModel",
         decoderOf<AnnouncementModel>(),
         announcement(),
         {u"id"_s, u"title"_s, u"body"_s, u"category"_s},
         {u"property_id"_s, u"property_name"_s, u"is_pinned"_s, u"published_at"_s, u"expires_at"_s,
          u"is_expired"_s, u"is_archived"_s, u"author_name"_s}},
        {"BankAccountModel",
         decoderOf<BankAccountModel>(),
         bankAccount(),
         {u"id"_s, u"bank_name"_s, u"account_holder"_s, u"iban"_s},
         {u"property_id"_s, u"property_name"_s, u"description"_s, u"display_order"_s,
          u"is_active"_s}},
        {"CashAccountModel",
         decoderOf<CashAccountModel>(),
         cashAccount(),
         {u"id"_s, u"name"_s, u"account_type"_s},
         {u"property_id"_s, u"property_name"_s, u"opening_balance"_s, u"balance"_s,
          u"is_active"_s}},
        {"CashbookSummaryModel",
         decoderOf<CashbookSummaryModel>(),
         cashbook(),
         {u"accounts"_s},
         {u"total_balance"_s, u"income_this_month"_s, u"expense_this_month"_s}},
        {"OperationsSummaryModel",
         decoderOf<OperationsSummaryModel>(),
         {{u"open_request_count"_s, 3},
          {u"urgent_request_count"_s, 1},
          {u"active_announcement_count"_s, 4},
          {u"bank_account_count"_s, 2}},
         {},
         {u"open_request_count"_s, u"urgent_request_count"_s, u"active_announcement_count"_s,
          u"bank_account_count"_s}},
    };
}

// Decodes the fixture request with a single key replaced, for tests in which one field decides the
// outcome. The fixed moment keeps the result independent of the clock.
ServiceRequestModel requestWith(const QString& key, const QJsonValue& value)
{
    return ServiceRequestModel::fromJson(with(serviceRequest(), key, value), kNow);
}

} // namespace

class TestOperationsModels : public QObject {
    Q_OBJECT

private slots:
    void record_readsOrFailsAsAWhole_data()
    {
        QTest::addColumn<Decoder>("decode");
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("fails");

        for (const auto& model : operationsModels()) {
            // The control row: if it fails, the fixture itself is broken and the other rows of
            // that model say nothing.
            QTest::addRow("%s complete", model.name) << model.decode << model.valid << false;
            for (const auto& key : model.required) {
                // qPrintable() points into a temporary that lives until the end of the statement;
                // that is long enough because addRow() formats the tag at once.
                QTest::addRow("%s without %s", model.name, qPrintable(key))
                    << model.decode << without(model.valid, key) << true;
                // The number 7 is the wrong type for each required key in the table: they are
                // text, except accounts, which is an array.
                QTest::addRow("%s with %s as a number", model.name, qPrintable(key))
                    << model.decode << with(model.valid, key, 7) << true;
            }
            for (const auto& key : model.optional) {
                QTest::addRow("%s without optional %s", model.name, qPrintable(key))
                    << model.decode << without(model.valid, key) << false;
                // Null must behave like a missing key; this row and the one before differ only in
                // that.
                QTest::addRow("%s with null %s", model.name, qPrintable(key))
                    << model.decode << with(model.valid, key, QJsonValue::Null) << false;
            }
        }

        // The rows from here on cover what the key table cannot express: optional keys with a
        // wrong type, broken nested records and lenient money.
        const auto readRequest = decoderOf<ServiceRequestModel>();
        // An instant has to be text. A number is refused and not read as a timestamp, and neither
        // it nor unreadable text falls back to the current time as a missing key does.
        QTest::newRow("created at as a number")
            << readRequest << with(serviceRequest(), u"created_at"_s, 1733040000) << true;
        QTest::newRow("created at that is no instant")
            << readRequest << with(serviceRequest(), u"created_at"_s, u"bugün"_s) << true;
        // An optional key is still typed: unit_id may be absent or null, but a number under it
        // fails the request.
        QTest::newRow("kept-out unit id of another type")
            << readRequest << with(serviceRequest(), u"unit_id"_s, 12) << true;
        QTest::newRow("message count as text")
            << readRequest << with(serviceRequest(), u"message_count"_s, u"1"_s) << true;
        // A failure inside a nested record reaches the outer one: a single message without its
        // author fails the whole request instead of being skipped.
        QTest::newRow("message without author")
            << readRequest
            << with(serviceRequest(), u"messages"_s,
                    QJsonArray{without(message(), u"author_name"_s)})
            << true;
        QTest::newRow("messages as an object")
            << readRequest << with(serviceRequest(), u"messages"_s, message()) << true;
        QTest::newRow("announcement expiry that is no instant")
            << decoderOf<AnnouncementModel>() << with(announcement(), u"expires_at"_s, u"yarın"_s)
            << true;
        QTest::newRow("bank display order as text")
            << decoderOf<BankAccountModel>() << with(bankAccount(), u"display_order"_s, u"1"_s)
            << true;
        QTest::newRow("cash account kept-out active flag as text")
            << decoderOf<CashAccountModel>() << with(cashAccount(), u"is_active"_s, u"evet"_s)
            << true;
        // Balances are the exception to strict types: neither "?" nor true fails the account,
        // whereas the flag in the row above does when it is text.
        QTest::newRow("cash account with junk balances reads")
            << decoderOf<CashAccountModel>()
            << with(with(cashAccount(), u"balance"_s, u"?"_s), u"opening_balance"_s, true) << false;
        // Accounts nest like messages do, so one account without an id fails the whole cash book.
        QTest::newRow("cash book with a broken account")
            << decoderOf<CashbookSummaryModel>()
            << with(cashbook(), u"accounts"_s, QJsonArray{without(cashAccount(), u"id"_s)}) << true;
        // The other counts are absent, which is allowed, so the text value alone must be what
        // fails this record.
        QTest::newRow("summary kept-out announcement count as text")
            << decoderOf<OperationsSummaryModel>()
            << QJsonObject{{u"active_announcement_count"_s, u"4"_s}} << true;
    }
    void record_readsOrFailsAsAWhole()
    {
        QFETCH(Decoder, decode);
        QFETCH(QJsonObject, json);
        QFETCH(bool, fails);
        bool failed = false;
        // Catches DecodeError alone. Any other exception leaves the slot and is reported by Qt
        // Test, so it cannot pass for an expected failure.
        try {
            decode(json);
        } catch (const DecodeError&) {
            failed = true;
        }
        // Compares in both directions: a broken record that reads is as wrong as a valid one that
        // fails.
        QCOMPARE(failed, fails);
    }

    void request_readsItsFieldsInLocalTime()
    {
        const auto request = ServiceRequestModel::fromJson(serviceRequest(), kNow);
        QCOMPARE(request.referenceNo, u"TLP-2026-0042"_s);
        QCOMPARE(request.unitLabel, OptionalText(u"A Blok / 12"_s));
        QCOMPARE(request.priority, u"URGENT"_s);
        QCOMPARE(request.reporterEmail, OptionalText());
        QCOMPARE(request.resolvedAt, std::optional<QDateTime>());
        // Equality of two QDateTime values compares the instant and not the time zone, so the
        // expected value can be in UTC. The conversion to local time therefore needs the separate
        // timeSpec() check.
        const QDateTime created(QDate(2026, 12, 1), QTime(7, 30), QTimeZone::utc());
        QCOMPARE(request.createdAt, created);
        QCOMPARE(request.createdAt.timeSpec(), Qt::LocalTime);
        QCOMPARE(request.messageCount, 1);
        QCOMPARE(request.messages.size(), 1);
        QCOMPARE(request.messages.first().authorName, u"Ayşe Yılmaz"_s);
        QCOMPARE(request.messages.first().createdAt.timeSpec(), Qt::LocalTime);
    }

    void request_withoutInstants_readsNow()
    {
        // Both instants are removed together, which shows that each falls back to the given moment
        // by itself.
        const auto request = ServiceRequestModel::fromJson(
            without(without(serviceRequest(), u"created_at"_s), u"last_activity_at"_s), kNow);
        QCOMPARE(request.createdAt, kNow);
        QCOMPARE(request.lastActivityAt, kNow);
        // The local variable hides the fixture function of the same name, even inside its own
        // initializer, so the call has to be qualified with the namespace.
        const auto message =
            RequestMessageModel::fromJson(without(fixtures::message(), u"created_at"_s), kNow);
        QCOMPARE(message.createdAt, kNow);

        // Without an injected moment the reading time is the current local time.
        const QDateTime before = QDateTime::currentDateTime();
        // Here the key is null rather than missing, and no moment is passed. The exact time is
        // unknown, so the result is checked to lie between one clock reading taken before the call
        // and one taken after it.
        const auto live = ServiceRequestModel::fromJson(
            with(serviceRequest(), u"created_at"_s, QJsonValue::Null));
        QVERIFY(live.createdAt >= before);
        QVERIFY(live.createdAt <= QDateTime::currentDateTime());
    }

    void request_messagesAndCountAreNotReconciled_data()
    {
        QTest::addColumn<QJsonValue>("messages");
        QTest::addColumn<QJsonValue>("count");
        QTest::addColumn<int>("expectedMessages");
        QTest::addColumn<int>("expectedCount");
        // Marks a key to leave out, as opposed to one that holds null; the columns are QJsonValue
        // so that a row can express both.
        const QJsonValue missing(QJsonValue::Undefined);
        QTest::newRow("no messages, count given") << missing << QJsonValue(5) << 0 << 5;
        QTest::newRow("null messages, no count")
            << QJsonValue(QJsonValue::Null) << missing << 0 << 0;
        // Neither value is derived from the other: two messages with a count of 0 stay two and 0,
        // and a count of 5 without messages stays 5.
        QTest::newRow("two messages, count says zero")
            << QJsonValue(QJsonArray{message(), message()}) << QJsonValue(0) << 2 << 0;
    }
    void request_messagesAndCountAreNotReconciled()
    {
        QFETCH(QJsonValue, messages);
        QFETCH(QJsonValue, count);
        QFETCH(int, expectedMessages);
        QFETCH(int, expectedCount);
        // Both keys leave the fixture record first. Otherwise a row with an undefined value would
        // test the fixture's own message and count, not their absence.
        QJsonObject json = without(without(serviceRequest(), u"messages"_s), u"message_count"_s);
        if (!messages.isUndefined())
            json.insert(u"messages"_s, messages);
        if (!count.isUndefined())
            json.insert(u"message_count"_s, count);
        const auto request = ServiceRequestModel::fromJson(json, kNow);
        QCOMPARE(request.messages.size(), expectedMessages);
        QCOMPARE(request.messageCount, expectedCount);
    }

    void request_isOpenOnlyWhileOpenOrInProgress_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("open");
        // The match is exact: "open" in lower case and a status outside the list are not open.
        // Such a status does not fail the record either, because the key only has to be text.
        QTest::newRow("open") << u"OPEN"_s << true;
        QTest::newRow("in progress") << u"IN_PROGRESS"_s << true;
        QTest::newRow("resolved") << u"RESOLVED"_s << false;
        QTest::newRow("closed") << u"CLOSED"_s << false;
        QTest::newRow("rejected") << u"REJECTED"_s << false;
        QTest::newRow("lower case") << u"open"_s << false;
        QTest::newRow("unknown") << u"WAITING"_s << false;
    }
    void request_isOpenOnlyWhileOpenOrInProgress()
    {
        QFETCH(QString, status);
        QFETCH(bool, open);
        QCOMPARE(requestWith(u"status"_s, status).isOpen(), open);
    }

    // Three labels that build on each other: the role label, the name with that label in
    // parentheses, and the location line that ends with the second.
    void request_reporterLabels_data()
    {
        QTest::addColumn<QJsonValue>("role");
        QTest::addColumn<QJsonValue>("unitLabel");
        QTest::addColumn<OptionalText>("roleLabel");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("location");
        // A null unit or role stands for "not given"; the rows need it beside text, hence the
        // QJsonValue columns.
        const QJsonValue none(QJsonValue::Null);
        const QJsonValue unit(u"B Blok / 7"_s);
        QTest::newRow("owner") << QJsonValue(u"OWNER"_s) << unit << OptionalText(u"Ev sahibi"_s)
                               << u"Elif Şahin (Ev sahibi)"_s
                               << u"Lale Sitesi · B Blok / 7 · Oluşturan: Elif Şahin (Ev sahibi)"_s;
        QTest::newRow("owner living there")
            << QJsonValue(u"OWNER_OCCUPIED"_s) << unit << OptionalText(u"Ev sahibi oturuyor"_s)
            << u"Elif Şahin (Ev sahibi oturuyor)"_s
            << u"Lale Sitesi · B Blok / 7 · Oluşturan: Elif Şahin (Ev sahibi oturuyor)"_s;
        QTest::newRow("tenant") << QJsonValue(u"TENANT"_s) << unit << OptionalText(u"Kiracı"_s)
                                << u"Elif Şahin (Kiracı)"_s
                                << u"Lale Sitesi · B Blok / 7 · Oluşturan: Elif Şahin (Kiracı)"_s;
        // Without a unit its part disappears together with its separator, so the line goes from
        // the property straight to the reporter and shows no doubled dot.
        QTest::newRow("staff without a unit")
            << QJsonValue(u"STAFF"_s) << none << OptionalText(u"Yönetim"_s)
            << u"Elif Şahin (Yönetim)"_s << u"Lale Sitesi · Oluşturan: Elif Şahin (Yönetim)"_s;
        QTest::newRow("resident") << QJsonValue(u"RESIDENT"_s) << unit << OptionalText(u"Sakin"_s)
                                  << u"Elif Şahin (Sakin)"_s
                                  << u"Lale Sitesi · B Blok / 7 · Oluşturan: Elif Şahin (Sakin)"_s;
        // An unknown role is no decoding error. It gives no role label, and the name then stands
        // alone without empty parentheses.
        QTest::newRow("role outside the table")
            << QJsonValue(u"JANITOR"_s) << unit << OptionalText() << u"Elif Şahin"_s
            << u"Lale Sitesi · B Blok / 7 · Oluşturan: Elif Şahin"_s;
        QTest::newRow("no role, no unit") << none << none << OptionalText() << u"Elif Şahin"_s
                                          << u"Lale Sitesi · Oluşturan: Elif Şahin"_s;
    }
    void request_reporterLabels()
    {
        QFETCH(QJsonValue, role);
        QFETCH(QJsonValue, unitLabel);
        QFETCH(OptionalText, roleLabel);
        QFETCH(QString, summary);
        QFETCH(QString, location);
        // Both keys are replaced in one record because the location line depends on the role and
        // the unit together.
        const auto request = ServiceRequestModel::fromJson(
            with(with(serviceRequest(), u"reporter_role"_s, role), u"unit_label"_s, unitLabel),
            kNow);
        QCOMPARE(request.reporterRoleLabel(), roleLabel);
        QCOMPARE(request.reporterSummary(), summary);
        QCOMPARE(request.locationAndReporterLabel(), location);
    }

    void request_contactSummary_data()
    {
        QTest::addColumn<QJsonValue>("phone");
        QTest::addColumn<QJsonValue>("email");
        QTest::addColumn<QString>("expected");
        const QJsonValue none(QJsonValue::Null);
        // Each part is trimmed before joining, and a part that is blank after trimming counts as
        // absent. The separator appears only between two remaining parts.
        QTest::newRow("both, trimmed")
            << QJsonValue(u" +905321234567 "_s) << QJsonValue(u" elif@example.com"_s)
            << u"+905321234567 · elif@example.com"_s;
        QTest::newRow("phone and blank e-mail")
            << QJsonValue(u"+905321234567"_s) << QJsonValue(u"   "_s) << u"+905321234567"_s;
        QTest::newRow("only e-mail")
            << none << QJsonValue(u"elif@example.com"_s) << u"elif@example.com"_s;
        // With nothing to show the result is an empty string, unlike the role label, which is an
        // empty optional.
        QTest::newRow("neither") << none << none << QString();
        QTest::newRow("both blank") << QJsonValue(u""_s) << QJsonValue(u" "_s) << QString();
    }
    void request_contactSummary()
    {
        QFETCH(QJsonValue, phone);
        QFETCH(QJsonValue, email);
        QFETCH(QString, expected);
        const auto request = ServiceRequestModel::fromJson(
            with(with(serviceRequest(), u"reporter_phone"_s, phone), u"reporter_email"_s, email),
            kNow);
        QCOMPARE(request.reporterContactSummary(), expected);
    }

    void announcement_readsDefaults()
    {
        const auto full = AnnouncementModel::fromJson(announcement(), kNow);
        QVERIFY(full.isPinned);
        QCOMPARE(full.propertyId, OptionalText(u"p-1"_s));
        // Equality compares the instant, so 21:00 UTC matches whatever zone the model holds it in.
        QCOMPARE(full.expiresAt,
                 std::optional(QDateTime(QDate(2026, 12, 20), QTime(21, 0), QTimeZone::utc())));

        // Holds the four required keys and nothing else, so every other field checked below shows
        // its default.
        QJsonObject bare{{u"id"_s, u"an-2"_s},
                         {u"title"_s, u"Genel kurul"_s},
                         {u"body"_s, u"Toplantı 20 Aralık'ta."_s},
                         {u"category"_s, u"MEETING"_s}};
        const auto minimal = AnnouncementModel::fromJson(bare, kNow);
        QCOMPARE(minimal.propertyId, OptionalText());
        QVERIFY(!minimal.isPinned);
        QVERIFY(!minimal.isExpired);
        QVERIFY(!minimal.isArchived);
        // The two missing instants differ: a publication time falls back to the given moment,
        // while a missing expiry stays empty, since a made-up one would give the announcement an
        // end.
        QCOMPARE(minimal.publishedAt, kNow);
        QCOMPARE(minimal.expiresAt, std::optional<QDateTime>());
    }

    void bankAccount_defaultsToActiveAndFirst()
    {
        const auto bare = BankAccountModel::fromJson(
            without(without(bankAccount(), u"is_active"_s), u"display_order"_s));
        // A missing active flag means active, in contrast to the announcement flags, which default
        // to false.
        QVERIFY(bare.isActive);
        QCOMPARE(bare.displayOrder, 0);
        // The fixture holds the opposite of both defaults, inactive and order 2, so these checks
        // would notice a model that ignored the keys.
        const auto given = BankAccountModel::fromJson(bankAccount());
        QVERIFY(!given.isActive);
        QCOMPARE(given.displayOrder, 2);
    }

    void formattedIban_groupsByFour_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<QString>("expected");
        // 26 characters split into 6 groups of 4, which use 24, and a last group of 2. No padding
        // is added.
        QTest::newRow("26 characters: six groups of four and one of two")
            << u"TR330006100519786457841326"_s << u"TR33 0006 1005 1978 6457 8413 26"_s;
        // Separators stand between groups only, so a length that divides by four leaves no space
        // at the end.
        QTest::newRow("exactly eight") << u"ABCDEFGH"_s << u"ABCD EFGH"_s;
        QTest::newRow("shorter than a group") << u"TR3"_s << u"TR3"_s;
        // Existing spaces are not stripped. The nine characters are cut into "TR33", " 000" and
        // "6", and joining them with a space gives two spaces after the first group.
        QTest::newRow("spaces count as characters") << u"TR33 0006"_s << u"TR33  000 6"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void formattedIban_groupsByFour()
    {
        QFETCH(QString, iban);
        QFETCH(QString, expected);
        // The text passes through decoding first. The empty row therefore also shows that a
        // required key has to be present and text, but may be empty.
        QCOMPARE(BankAccountModel::fromJson(with(bankAccount(), u"iban"_s, iban)).formattedIban(),
                 expected);
    }

    // The cash book total is a double in lira, not the Money type of the dues models, but follows
    // the same lenient reading: a number or a text with a decimal point counts, and anything else
    // is 0.
    void cashbook_totalIsMoneyThatNeverFails_data()
    {
        QTest::addColumn<QJsonValue>("total");
        QTest::addColumn<double>("expected");
        QTest::newRow("number") << QJsonValue(1250.4) << 1250.4;
        QTest::newRow("numeric text") << QJsonValue(u"1250.40"_s) << 1250.4;
        QTest::newRow("negative text") << QJsonValue(u"-75.5"_s) << -75.5;
        // The comma makes the whole text unreadable; it is not cut to 1250 at the comma.
        QTest::newRow("text with a comma") << QJsonValue(u"1250,40"_s) << 0.0;
        QTest::newRow("junk") << QJsonValue(u"bin iki yüz"_s) << 0.0;
        QTest::newRow("boolean") << QJsonValue(true) << 0.0;
        QTest::newRow("object") << QJsonValue(QJsonObject{{u"amount"_s, 5}}) << 0.0;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << 0.0;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 0.0;
    }
    void cashbook_totalIsMoneyThatNeverFails()
    {
        QFETCH(QJsonValue, total);
        QFETCH(double, expected);
        // The fixture's own total is removed first, so that the undefined row really tests a
        // missing key.
        QJsonObject json = without(cashbook(), u"total_balance"_s);
        if (!total.isUndefined())
            json.insert(u"total_balance"_s, total);
        const auto summary = CashbookSummaryModel::fromJson(json);
        // QCOMPARE on doubles allows a tiny relative difference, which suits 1250.4. Against an
        // expected 0.0 that tolerance vanishes and only an exact zero passes.
        QCOMPARE(summary.totalBalance, expected);
        // An unreadable total must not cost the rest of the record, so the account is checked in
        // every row.
        QCOMPARE(summary.accounts.size(), 1);
        QCOMPARE(summary.accounts.first().name, u"Site kasası"_s);
    }

    void summaries_emptyValuesAreZero()
    {
        // The values before anything is read: as the variables are const and have no initializer,
        // the zeros must come from the models' own defaults.
        const CashbookSummaryModel emptyBook;
        QCOMPARE(emptyBook.totalBalance, 0.0);
        QVERIFY(emptyBook.accounts.isEmpty());
        const OperationsSummaryModel emptyFigures;
        QCOMPARE(emptyFigures.openRequestCount, 0);
        QCOMPARE(emptyFigures.urgentRequestCount, 0);
        QCOMPARE(emptyFigures.bankAccountCount, 0);

        // Reads a partial record: the two given counts arrive and the absent urgent count is 0, so
        // a missing key does not disturb its neighbours.
        const auto read = OperationsSummaryModel::fromJson(
            {{u"open_request_count"_s, 3}, {u"bank_account_count"_s, 2}});
        QCOMPARE(read.openRequestCount, 3);
        QCOMPARE(read.urgentRequestCount, 0);
        QCOMPARE(read.bankAccountCount, 2);
    }
};

// As the class is defined in this .cpp file, its moc output is included after it.
VELMORA_GUILESS_TEST(TestOperationsModels)
#include "tst_operations_models.moc"
