/*
 * Checks how the unit, overview and payment records of a resident are read from JSON: which keys
 * may be missing, which values are refused, and what a missing value falls back to. Rows start
 * from a fixture that decodes and then drop or replace keys, so a failure points to that change.
 * Qt Test pairs a slot with the _data slot of the same name, runs the data slot first and then
 * calls the check once per row. Where a record needs the current time, the tests pass kNow, which
 * keeps fallback times exact.
 */
#include "features/resident/portal/data/resident_overview_model.h"
#include "features/resident/portal/data/resident_payment_model.h"
#include "features/resident/portal/data/resident_unit_model.h"
#include "model_table.h"
#include "resident_fixtures.h"
#include "test_registry.h"
#include "test_values.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::resident_fixtures;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// Gives ModelTable a reader that takes the JSON object alone, the same shape as the two readers
// below that also have to supply a clock.
ResidentUnitModel readResidentUnit(const QJsonObject& json)
{
    return ResidentUnitModel::fromJson(json);
}

// Passes kNow as the current time, so a payment without paid_at or created_at can be compared with
// kNow exactly instead of with a moving clock.
ResidentPaymentModel readResidentPaymentNow(const QJsonObject& json)
{
    return ResidentPaymentModel::fromJson(json, kNow);
}

// The wire keys of the three counts, kept together so that each boundary value in the overview
// table is tried on the same set.
const QStringList kResidentOverviewCounts{u"open_request_count"_s, u"active_announcement_count"_s,
                                          u"pending_payment_count"_s};

ResidentOverviewModel readResidentOverviewNow(const QJsonObject& json)
{
    return ResidentOverviewModel::fromJson(json, kNow);
}

// Starts from a complete payment and overwrites the three keys the display name is built from. An
// undefined value makes QJsonObject::insert() drop the key, so one helper covers present, null and
// absent names.
QJsonObject residentPaymentNamed(const QJsonValue& first, const QJsonValue& last,
                                 const QJsonValue& submitter)
{
    QJsonObject json = residentPayment();
    json.insert(u"payer_first_name"_s, first);
    json.insert(u"payer_last_name"_s, last);
    json.insert(u"submitted_by"_s, submitter);
    return json;
}

} // namespace

// Has no fields: each slot builds its records afresh from the fixtures, so a slot can be run alone
// or in another order.
class TestResidentModels : public QObject {
    Q_OBJECT

private slots:
    // The amount rule: numbers and point-notation texts read; anything else reads 0, never
    // failing the record.
    void amount_readsNumbersAndPointTextsElseZero_data()
    {
        // Columns come before rows, and the values of a row must follow their order and exact
        // types, because QFETCH looks a value up by column name and type.
        QTest::addColumn<QJsonValue>("wire");
        QTest::addColumn<Money>("expected");
        // lira() counts in hundredths: 1250 on the wire equals lira(125000), and 1250.5 equals
        // lira(125050).
        QTest::newRow("integer") << QJsonValue(1250) << lira(125000);
        QTest::newRow("fraction") << QJsonValue(1250.5) << lira(125050);
        QTest::newRow("point text") << QJsonValue(u"1250.50"_s) << lira(125050);
        QTest::newRow("text with blanks around") << QJsonValue(u" 7 "_s) << lira(700);
        // A comma makes the whole text unreadable. Reading "1.250,50" only as far as the comma
        // would give 1.25, a plausible but wrong amount, so 0 is expected instead.
        QTest::newRow("grouped with a decimal comma") << QJsonValue(u"1.250,50"_s) << lira(0);
        QTest::newRow("decimal comma") << QJsonValue(u"12,5"_s) << lira(0);
        QTest::newRow("boolean") << QJsonValue(true) << lira(0);
        QTest::newRow("word") << QJsonValue(u"bin"_s) << lira(0);
        QTest::newRow("null") << kNull << lira(0);
        QTest::newRow("missing") << kMissing << lira(0);
    }
    void amount_readsNumbersAndPointTextsElseZero()
    {
        QFETCH(QJsonValue, wire);
        QFETCH(Money, expected);
        QJsonObject unit = residentUnit();
        QJsonObject payment = residentPayment();
        QJsonObject overview = residentOverview();
        // Absence is a case of its own: the key is taken out rather than written as null, which
        // has a separate row.
        if (wire.isUndefined()) {
            unit.remove(u"balance"_s);
            payment.remove(u"amount"_s);
            overview.remove(u"total_balance"_s);
        } else {
            unit.insert(u"balance"_s, wire);
            payment.insert(u"amount"_s, wire);
            overview.insert(u"total_balance"_s, wire);
        }
        // The same wire value goes through three records, under balance, amount and total_balance,
        // so the amount rule cannot drift apart between them.
        QCOMPARE(ResidentUnitModel::fromJson(unit).balance, expected);
        QCOMPARE(ResidentPaymentModel::fromJson(payment, kNow).amount, expected);
        QCOMPARE(ResidentOverviewModel::fromJson(overview, kNow).totalBalance, expected);
    }

    void records_decode_data()
    {
        // The column must exist before the tables below add rows that fill it; the paired slot
        // then checks each row through runDecodeCheck().
        addDecodeColumn();
        // A unit needs its identifying keys, while address, resident names and amounts may be
        // missing. The due date is optional too, but a present one must be ISO text: "31.12.2026"
        // and the number 20261231 fail the record instead of reading as no date. The expected
        // value for the +03:00 date is converted with toLocalTime(), and a day alone means local
        // midnight, so both rows hold in whatever time zone the tests run.
        ModelTable<ResidentUnitModel>(u"ResidentUnitModel"_s, readResidentUnit)
            .decodes(u"complete"_s, residentUnit())
            .failsWithout(residentUnit(), {u"unit_id"_s, u"unit_number"_s, u"block_name"_s,
                                           u"property_id"_s, u"property_name"_s, u"relation"_s})
            .decodesWithout(residentUnit(),
                            {u"property_address"_s, u"resident_first_name"_s,
                             u"resident_last_name"_s, u"balance"_s, u"overdue_amount"_s})
            .failsWith(residentUnit(), {u"relation"_s, u"property_address"_s}, 5)
            .reads(u"label of block and number"_s, residentUnit(), &ResidentUnitModel::label,
                   u"A Blok · No 5"_s)
            .reads(u"label of B and 7"_s,
                   with(with(residentUnit(), u"block_name"_s, u"B"_s), u"unit_number"_s, u"7"_s),
                   &ResidentUnitModel::label, u"B · No 7"_s)
            .reads(u"relation as it came"_s, residentUnit(), &ResidentUnitModel::relation,
                   u"Ev sahibi oturuyor"_s)
            .reads(u"no next due date"_s, without(residentUnit(), u"next_due_at"_s),
                   &ResidentUnitModel::nextDueAt, std::optional<QDateTime>())
            .reads(u"next due date with an offset, in local time"_s, residentUnit(),
                   &ResidentUnitModel::nextDueAt,
                   std::optional<QDateTime>(
                       QDateTime::fromString(u"2027-01-10T00:00:00+03:00"_s, Qt::ISODate)
                           .toLocalTime()))
            .reads(u"a day alone is local midnight"_s,
                   with(residentUnit(), u"next_due_at"_s, u"2027-01-10"_s),
                   &ResidentUnitModel::nextDueAt,
                   std::optional<QDateTime>(QDateTime(QDate(2027, 1, 10), QTime(0, 0))))
            .fails(u"next due date in Turkish notation"_s,
                   with(residentUnit(), u"next_due_at"_s, u"31.12.2026"_s))
            .fails(u"next due date as a number"_s,
                   with(residentUnit(), u"next_due_at"_s, 20261231));

        // The three lists must be present, and units must be an array, not an object. Counts are
        // held to the range of a 32-bit int: -2147483648 and 2147483647 decode, while 2147483648,
        // one past the end, fails, as do 2.5 and 1e308. Null is accepted, like a missing count.
        ModelTable<ResidentOverviewModel>(u"ResidentOverviewModel"_s, readResidentOverviewNow)
            .decodes(u"complete"_s, residentOverview())
            .failsWithout(residentOverview(), {u"tenant_id"_s, u"display_name"_s, u"units"_s,
                                               u"bank_accounts"_s, u"latest_announcements"_s})
            .failsWith(residentOverview(), {u"units"_s}, QJsonObject{})
            .reads(
                u"absent counts read 0"_s,
                without(without(without(residentOverview(), u"open_request_count"_s),
                                u"active_announcement_count"_s),
                        u"pending_payment_count"_s),
                [](const ResidentOverviewModel& o) {
                    return o.openRequestCount + o.activeAnnouncementCount + o.pendingPaymentCount;
                },
                0)
            .reads(
                u"counts as sent"_s, residentOverview(),
                [](const ResidentOverviewModel& o) {
                    // Comparing a list instead of a sum ties each count to its own key: 2, 4 and 1
                    // would still add up to 7 if two of them were swapped.
                    return QList<int>{o.openRequestCount, o.activeAnnouncementCount,
                                      o.pendingPaymentCount};
                },
                QList<int>{2, 4, 1})
            .fails(u"a count as text"_s, with(residentOverview(), u"open_request_count"_s, u"2"_s))
            // A count is any whole number, a negative one included; a fraction, or one no whole
            // number of the reader holds, is as unreadable as text.
            .reads(
                u"negative counts as sent"_s,
                with(with(with(residentOverview(), u"open_request_count"_s, -3),
                          u"active_announcement_count"_s, -1),
                     u"pending_payment_count"_s, -2),
                [](const ResidentOverviewModel& o) {
                    // Three different negative numbers, so a count read from the wrong key shows
                    // up as well as one clamped to 0.
                    return QList<int>{o.openRequestCount, o.activeAnnouncementCount,
                                      o.pendingPaymentCount};
                },
                QList<int>{-3, -1, -2})
            .decodesWith(residentOverview(), kResidentOverviewCounts, -2147483648.0)
            .failsWith(residentOverview(), kResidentOverviewCounts, 2.5)
            .failsWith(residentOverview(), kResidentOverviewCounts, 2147483648.0)
            .failsWith(residentOverview(), kResidentOverviewCounts, 1e308)
            .decodesWith(residentOverview(), kResidentOverviewCounts, 0)
            .decodesWith(residentOverview(), kResidentOverviewCounts, 2147483647)
            .decodesWith(residentOverview(), kResidentOverviewCounts, kNull)
            .reads(
                u"units in order"_s,
                with(residentOverview(), u"units"_s,
                     QJsonArray{residentUnit(u"u-2"_s), residentUnit(u"u-1"_s)}),
                [](const ResidentOverviewModel& o) {
                    // u-2 is sent before u-1, so a reader that sorted the units by id would fail
                    // here.
                    return QStringList{o.units.at(0).unitId, o.units.at(1).unitId};
                },
                QStringList{u"u-2"_s, u"u-1"_s})
            .fails(u"a unit that breaks its rules"_s,
                   with(residentOverview(), u"units"_s,
                        QJsonArray{without(residentUnit(), u"relation"_s)}));

        // Times and flags follow the same pattern: absence has a fallback, a wrong value does not.
        // A missing paid_at reads as the time passed in, but the text "dün" fails the record; a
        // missing pending flag reads false, but the text "true" is refused because only a JSON
        // boolean will do.
        ModelTable<ResidentPaymentModel>(u"ResidentPaymentModel"_s, readResidentPaymentNow)
            .decodes(u"complete"_s, residentPayment())
            .failsWithout(residentPayment(),
                          {u"id"_s, u"unit_id"_s, u"unit_label"_s, u"method"_s, u"status"_s})
            .failsWith(residentPayment(), {u"has_receipt"_s, u"has_pending_edit_request"_s},
                       u"true"_s)
            .reads(
                u"no receipts read as none"_s, without(residentPayment(), u"receipts"_s),
                [](const ResidentPaymentModel& p) { return p.receipts.size(); }, 0)
            .reads(u"absent payment time reads now"_s, without(residentPayment(), u"paid_at"_s),
                   &ResidentPaymentModel::paidAt, kNow)
            .reads(u"absent creation time reads now"_s, without(residentPayment(), u"created_at"_s),
                   &ResidentPaymentModel::createdAt, kNow)
            .reads(u"absent pending flag reads false"_s,
                   without(residentPayment(), u"has_pending_edit_request"_s),
                   &ResidentPaymentModel::hasPendingEditRequest, false)
            .reads(
                u"no pending edit request"_s,
                with(residentPayment(), u"pending_edit_request"_s, kNull),
                [](const ResidentPaymentModel& p) { return p.pendingEditRequest.has_value(); },
                false)
            .reads(
                u"latest edit request read"_s,
                with(residentPayment(), u"latest_edit_request"_s,
                     residentEditRequest(u"APPROVED"_s)),
                [](const ResidentPaymentModel& p) { return p.latestEditRequest->status; },
                u"APPROVED"_s)
            .fails(u"a payment time that does not read"_s,
                   with(residentPayment(), u"paid_at"_s, u"dün"_s));
    }
    void records_decode() { runDecodeCheck(); }

    void displayName_joinsTrimmedNamesElseSubmitterElseDash_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("expected");
        // The submitter is set to "x" to prove that it is ignored once a payer name exists;
        // trimming each part first gives "Ayşe Kaya" with a single space.
        QTest::newRow("both names trimmed")
            << residentPaymentNamed(u" Ayşe "_s, u" Kaya"_s, u"x"_s) << u"Ayşe Kaya"_s;
        // A blank part must add no separator, otherwise the result would be " Kaya" with a leading
        // space.
        QTest::newRow("blank first name, last name alone")
            << residentPaymentNamed(u" "_s, u"Kaya"_s, kNull) << u"Kaya"_s;
        QTest::newRow("blank and null names: the submitter, trimmed")
            << residentPaymentNamed(u" "_s, kNull, u" Ayşe Kaya "_s) << u"Ayşe Kaya"_s;
        // Empty, null and blank texts count as no name, just like absent keys, so the dash is what
        // remains when the submitter gives nothing either.
        QTest::newRow("all empty") << residentPaymentNamed(u""_s, kNull, u"  "_s) << u"—"_s;
        QTest::newRow("all missing")
            << residentPaymentNamed(kMissing, kMissing, kMissing) << u"—"_s;
    }
    void displayName_joinsTrimmedNamesElseSubmitterElseDash()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, expected);
        // value() returns undefined for an absent key too, and removing an absent key does
        // nothing, so after this loop a name without a value is simply not in the object.
        for (const auto* key : {"payer_first_name", "payer_last_name", "submitted_by"}) {
            if (json.value(QLatin1String(key)).isUndefined())
                json.remove(QLatin1String(key));
        }
        QCOMPARE(ResidentPaymentModel::fromJson(json, kNow).displayName(), expected);
    }

    void emptyOverview_hasNothing()
    {
        // Default construction is the state before any answer has been read, so it must hold
        // neither leftovers nor uninitialised numbers.
        const ResidentOverviewModel empty;
        QVERIFY(empty.tenantId.isEmpty());
        QVERIFY(empty.displayName.isEmpty());
        // The two names are checked for being unset, whereas tenantId and displayName are plain
        // texts that start empty.
        QVERIFY(!empty.firstName && !empty.lastName);
        QVERIFY(empty.units.isEmpty() && empty.bankAccounts.isEmpty()
                && empty.latestAnnouncements.isEmpty());
        QCOMPARE(empty.totalBalance, Money());
        QCOMPARE(empty.openRequestCount + empty.activeAnnouncementCount + empty.pendingPaymentCount,
                 0);
    }
};

// Q_OBJECT is used inside a .cpp here, so the code moc generates has to be included below, after
// the class definition it refers to.
VELMORA_GUILESS_TEST(TestResidentModels)

#include "tst_resident_models.moc"
