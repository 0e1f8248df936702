/*
 * Checks how four models decode the JSON of the service, as one table of rows run by a single test
 * function. Each model starts from a complete record, and a row changes or removes one key of it,
 * so that a failure can be put down to that key. The rows say whether the record decodes, fails as
 * a whole, or gives a certain value in one field.
 */
#include "features/tenant/company_operations/data/employee_option_model.h"
#include "features/tenant/record_centre/data/decision_item.h"
#include "features/tenant/record_centre/data/payroll_period_item.h"
#include "features/tenant/record_centre/data/support_document.h"
#include "model_table.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// An explicit null, which differs in JSON from a key that is absent; optional keys are tried in
// both forms.
const QJsonValue kRecordCentreNull(QJsonValue::Null);

// The second line is an empty object, so a count of 2 shows that lines are counted without being
// decoded. Month 12 is the upper edge of the valid range.
QJsonObject recordCentrePeriod()
{
    return {{u"id"_s, u"pp-1"_s},
            {u"year"_s, 2026},
            {u"month"_s, 12},
            {u"status"_s, u"DRAFT"_s},
            {u"lines"_s, QJsonArray{QJsonObject{{u"employee_id"_s, u"emp-1"_s}}, QJsonObject{}}}};
}

// The time is 22:30 UTC on 7 December, already 01:30 on the 8th in Istanbul. The expected day is
// the 7th, so the day has to be taken from the text and not from a converted time.
QJsonObject recordCentreDecisionRecord()
{
    return {{u"id"_s, u"dc-1"_s},
            {u"decision_number"_s, u"2026/19"_s},
            {u"title"_s, u"Otopark aydınlatması"_s},
            {u"body"_s, u"LED armatür"_s},
            {u"decided_on"_s, u"2026-12-07T22:30:00Z"_s},
            {u"status"_s, u"DRAFT"_s},
            {u"participants"_s, u"Deniz Yılmaz"_s}};
}

// Every key here is required, unlike in the other two records, which have one optional key each.
QJsonObject recordCentreDocumentRecord()
{
    return {{u"id"_s, u"sd-1"_s},
            {u"title"_s, u"Kira sözleşmesi"_s},
            {u"category"_s, u"CONTRACT"_s},
            {u"document_date"_s, u"2026-12-01"_s},
            {u"original_filename"_s, u"kira.pdf"_s},
            {u"content_type"_s, u"application/pdf"_s},
            {u"size_bytes"_s, 512}};
}

} // namespace

// The record centre's records as the service sends them: which keys they require, how lists and
// days read, and what fails the whole record.
class TestRecordCentreModels : public QObject {
    Q_OBJECT

private slots:
    void decoding_data()
    {
        // The column has to exist before the first row is added.
        addDecodeColumn();
        // Months 0 and 13 fail, while 1 and the 12 of the complete record pass, which marks both
        // edges. The year 1e9 would still fit a 32-bit int, whose limit is about 2.1e9, so it must
        // be refused by its range and not by overflow. Absent and null lines both count as 0.
        ModelTable<PayrollPeriodItem>(u"PayrollPeriodItem"_s)
            .decodes(u"complete"_s, recordCentrePeriod())
            .failsWithout(recordCentrePeriod(), {u"id"_s, u"year"_s, u"month"_s, u"status"_s})
            .fails(u"year as text"_s, with(recordCentrePeriod(), u"year"_s, u"2026"_s))
            .fails(u"month with a fraction"_s, with(recordCentrePeriod(), u"month"_s, 1.5))
            .fails(u"month 0"_s, with(recordCentrePeriod(), u"month"_s, 0))
            .fails(u"month 13"_s, with(recordCentrePeriod(), u"month"_s, 13))
            .fails(u"negative year"_s, with(recordCentrePeriod(), u"year"_s, -2026))
            .fails(u"year 0"_s, with(recordCentrePeriod(), u"year"_s, 0))
            .fails(u"year beyond four digits"_s, with(recordCentrePeriod(), u"year"_s, 1e9))
            .reads(u"month 1"_s, with(recordCentrePeriod(), u"month"_s, 1),
                   &PayrollPeriodItem::month, 1)
            .reads(
                u"lines counted as they came"_s, recordCentrePeriod(),
                [](const PayrollPeriodItem& period) { return period.lineCount; }, qsizetype(2))
            .reads(
                u"no lines is an empty list"_s, without(recordCentrePeriod(), u"lines"_s),
                [](const PayrollPeriodItem& period) { return period.lineCount; }, qsizetype(0))
            .reads(
                u"null lines is an empty list"_s,
                with(recordCentrePeriod(), u"lines"_s, kRecordCentreNull),
                [](const PayrollPeriodItem& period) { return period.lineCount; }, qsizetype(0));

        // Midnight of 5 March at +03:00 is 21:00 on 4 March in UTC, yet the 5th is expected: the
        // offset must not move the day. The day alone is not enough either, as a good day followed
        // by a word in place of the time fails. Participants may be absent or null, but a number
        // fails the record.
        ModelTable<DecisionItem>(u"DecisionItem"_s)
            .decodes(u"complete"_s, recordCentreDecisionRecord())
            .failsWithout(recordCentreDecisionRecord(), {u"id"_s, u"decision_number"_s, u"title"_s,
                                                         u"body"_s, u"decided_on"_s, u"status"_s})
            .decodesWithout(recordCentreDecisionRecord(), {u"participants"_s})
            .fails(u"a day that is none"_s,
                   with(recordCentreDecisionRecord(), u"decided_on"_s, u"07.12.2026"_s))
            .fails(u"participants as a number"_s,
                   with(recordCentreDecisionRecord(), u"participants"_s, 3))
            .reads(u"the day as written"_s, recordCentreDecisionRecord(), &DecisionItem::decidedDay,
                   QDate(2026, 12, 7))
            .reads(
                u"local midnight of Istanbul: the day it names"_s,
                with(recordCentreDecisionRecord(), u"decided_on"_s, u"2026-03-05T00:00:00+03:00"_s),
                &DecisionItem::decidedDay, QDate(2026, 3, 5))
            .fails(u"a day followed by no time"_s,
                   with(recordCentreDecisionRecord(), u"decided_on"_s, u"2026-03-05Tsabah"_s))
            .reads(u"a plain day"_s,
                   with(recordCentreDecisionRecord(), u"decided_on"_s, u"2026-11-05"_s),
                   &DecisionItem::decidedDay, QDate(2026, 11, 5))
            .reads(u"null participants"_s,
                   with(recordCentreDecisionRecord(), u"participants"_s, kRecordCentreNull),
                   &DecisionItem::participants, std::optional<QString>());

        // The picture row changes only the content type and keeps the file name kira.pdf, so being
        // a PDF is decided by the type and not by the name's ending. A size must be a whole number
        // and not negative.
        ModelTable<SupportDocument>(u"SupportDocument"_s)
            .decodes(u"complete"_s, recordCentreDocumentRecord())
            .failsWithout(recordCentreDocumentRecord(),
                          {u"id"_s, u"title"_s, u"category"_s, u"document_date"_s,
                           u"original_filename"_s, u"content_type"_s, u"size_bytes"_s})
            .fails(u"file name as a number"_s,
                   with(recordCentreDocumentRecord(), u"original_filename"_s, 1))
            .fails(u"size with a fraction"_s,
                   with(recordCentreDocumentRecord(), u"size_bytes"_s, 1.5))
            .fails(u"negative size"_s, with(recordCentreDocumentRecord(), u"size_bytes"_s, -1))
            .reads(u"a PDF"_s, recordCentreDocumentRecord(), &SupportDocument::isPdf, true)
            .reads(u"a picture"_s,
                   with(recordCentreDocumentRecord(), u"content_type"_s, u"image/png"_s),
                   &SupportDocument::isPdf, false);

        // Both keys are required: a choice needs the id to be saved with and the name to be shown.
        ModelTable<EmployeeOptionModel>(u"EmployeeOptionModel"_s)
            .reads(u"name"_s, {{u"id"_s, u"emp-1"_s}, {u"full_name"_s, u"Hasan Kaya"_s}},
                   &EmployeeOptionModel::fullName, u"Hasan Kaya"_s)
            .failsWithout({{u"id"_s, u"emp-1"_s}, {u"full_name"_s, u"Hasan Kaya"_s}},
                          {u"id"_s, u"full_name"_s});
    }
    // QtTest calls this once for every row that decoding_data added.
    void decoding() { runDecodeCheck(); }
};

VELMORA_TEST(TestRecordCentreModels)
#include "tst_record_centre_models.moc"
