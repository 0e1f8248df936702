/*
 * Turns each action of the record centre into one HTTP request and its answer into a typed future.
 * A call joins a base path with the encoded id and step, adds the company's query from the scope,
 * sends through the scope's client and hands the reply to a decoder. The scope is the one state
 * the calls share. Calls that change payroll, decisions or documents return no data, so a caller
 * that needs the new state has to fetch the list again.
 */
#include "features/tenant/record_centre/data/support_tools_repository.h"

#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/http_error.h"
#include "core/network/response_decoding.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace decode = response_decoding;

// Units owing at least one kuruş, overdue debts only.
constexpr Money kMinimumBalance = Money::fromKurus(1);

// Base paths of the three resources. A call on one entry appends its id and, where there is one, a
// step: period "p1" with Approve becomes "/support-tools/payroll/p1/approve".
const QString kPayroll = u"/support-tools/payroll"_s;
const QString kDecisions = u"/support-tools/decisions"_s;
const QString kDocuments = u"/support-tools/documents"_s;

// Carries all ten amounts on each save, zeros included, so the caller has to pass the complete
// line and not just the figures that changed. The net pay goes out as entered, even where it
// differs from the sum of the others.
QJsonObject payrollLineBody(const PayrollLine& line)
{
    return {{u"employee_id"_s, line.employeeId},
            {u"gross_salary"_s, line.grossSalary.toWireNumber()},
            {u"overtime"_s, line.overtime.toWireNumber()},
            {u"bonus"_s, line.bonus.toWireNumber()},
            {u"employee_ssi"_s, line.employeeSsi.toWireNumber()},
            {u"income_tax"_s, line.incomeTax.toWireNumber()},
            {u"stamp_tax"_s, line.stampTax.toWireNumber()},
            {u"other_deductions"_s, line.otherDeductions.toWireNumber()},
            {u"net_pay"_s, line.netPay.toWireNumber()},
            {u"employer_ssi"_s, line.employerSsi.toWireNumber()},
            {u"employer_cost"_s, line.employerCost.toWireNumber()}};
}

// Create and update share this body, so an edit also sends all five keys. Its draft has to start
// from the decision's current values, or blanks go out in their place.
QJsonObject decisionBody(const DecisionDraft& draft)
{
    return {{u"decision_number"_s, draft.decisionNumber.trimmed()},
            {u"title"_s, draft.title.trimmed()},
            {u"body"_s, draft.body.trimmed()},
            {u"decided_on"_s, json::dayText(draft.decidedOn)},
            {u"participants"_s, json::trimmedOrNull(draft.participants)}};
}

// Shared by voiding a decision and archiving a document. Trimming here matches validateReason,
// which counts trimmed characters: "  hata1 " passes with five and is sent as "hata1".
QJsonObject reasonBody(const QString& reason)
{
    return {{u"reason"_s, reason.trimmed()}};
}

} // namespace

SupportToolsRepository::SupportToolsRepository(CompanyScope scope)
    : m_scope(std::move(scope))
{
}

// The switch has no default, so a compiler can warn about an enumerator without a case. Void
// shares the final return with any value not handled above it; a new step therefore needs its own
// case, or it would be sent as "void".
QString SupportToolsRepository::actionSegment(PayrollAction action)
{
    switch (action) {
    case PayrollAction::Approve:
        return u"approve"_s;
    case PayrollAction::MarkPaid:
        return u"mark-paid"_s;
    case PayrollAction::Void:
        break;
    }
    return u"void"_s;
}

// Goes by the end of the name, not by the bytes. Lowering the case first lets "SCAN.PDF" count as
// a PDF, and "plan.pdf.png" is a PNG because its last suffix decides.
QString SupportToolsRepository::uploadContentType(const QString& fileName)
{
    const QString name = fileName.toLower();
    if (name.endsWith(u".pdf"))
        return u"application/pdf"_s;
    if (name.endsWith(u".png"))
        return u"image/png"_s;
    return u"image/jpeg"_s;
}

QFuture<QList<PayrollPeriodItem>> SupportToolsRepository::payroll()
{
    return decode::listOrEmptyOnNull<PayrollPeriodItem>(
        m_scope.client->get(kPayroll, m_scope.query()));
}

// Sends the month alone. The future carries no id, so the caller has to read payroll() again
// before it can save lines into the new period.
QFuture<void> SupportToolsRepository::createPayroll(int year, int month)
{
    return decode::nothing(m_scope.client->post(
        kPayroll, QJsonObject{{u"year"_s, year}, {u"month"_s, month}}, m_scope.query()));
}

// The path names the period only; which employee the line belongs to is told by `employee_id` in
// the body.
QFuture<void> SupportToolsRepository::savePayrollLine(const QString& periodId,
                                                      const PayrollLine& line)
{
    return decode::nothing(m_scope.client->put(kPayroll + u'/' + pathSegment(periodId) + u"/lines",
                                               payrollLineBody(line), m_scope.query()));
}

// Does not tie the reason to the action: whatever reason is given goes into the query, so the
// caller passes one for Void alone. This differs from voidDecision, which sends its reason in the
// body.
QFuture<void> SupportToolsRepository::transitionPayroll(const QString& periodId,
                                                        PayrollAction action,
                                                        const std::optional<QString>& reason)
{
    QueryParams extra;
    // Leaves the key out only when no reason is given; a blank one is still sent, as an empty
    // value.
    if (reason)
        extra.append({u"reason"_s, reason->trimmed()});
    return decode::nothing(
        m_scope.client->post(kPayroll + u'/' + pathSegment(periodId) + u'/' + actionSegment(action),
                             QJsonValue::Undefined, m_scope.query(extra)));
}

QFuture<QList<EmployeeOptionModel>> SupportToolsRepository::employeeOptions()
{
    return decode::listOrEmptyOnNull<EmployeeOptionModel>(
        m_scope.client->get(u"/company-operations/employee-options"_s, m_scope.query()));
}

QFuture<QList<DecisionItem>> SupportToolsRepository::decisions()
{
    return decode::listOrEmptyOnNull<DecisionItem>(
        m_scope.client->get(kDecisions, m_scope.query()));
}

QFuture<void> SupportToolsRepository::createDecision(const DecisionDraft& draft)
{
    return decode::nothing(m_scope.client->post(kDecisions, decisionBody(draft), m_scope.query()));
}

// Takes just the id from `decision`; the new content comes entirely from `draft`.
QFuture<void> SupportToolsRepository::updateDecision(const DecisionItem& decision,
                                                     const DecisionDraft& draft)
{
    return decode::nothing(m_scope.client->put(kDecisions + u'/' + pathSegment(decision.id),
                                               decisionBody(draft), m_scope.query()));
}

// Sends no decision text, so edits have to be saved with updateDecision before this call.
QFuture<void> SupportToolsRepository::finalizeDecision(const QString& decisionId)
{
    return decode::nothing(
        m_scope.client->post(kDecisions + u'/' + pathSegment(decisionId) + u"/finalize",
                             QJsonValue::Undefined, m_scope.query()));
}

QFuture<void> SupportToolsRepository::voidDecision(const QString& decisionId, const QString& reason)
{
    return decode::nothing(
        m_scope.client->post(kDecisions + u'/' + pathSegment(decisionId) + u"/void",
                             reasonBody(reason), m_scope.query()));
}

// The flag is sent in both cases, as the text "true" or "false", so the active list is asked for
// explicitly too.
QFuture<QList<SupportDocument>> SupportToolsRepository::documents(bool trash)
{
    return decode::listOrEmptyOnNull<SupportDocument>(m_scope.client->get(
        kDocuments, m_scope.query({{u"trash"_s, trash ? u"true"_s : u"false"_s}})));
}

// Sends three text parts and then the file. The text parts leave file name and content type empty;
// the file part has both, its type worked out from the name. The category goes out untrimmed,
// since it is a wire value and not typed text.
QFuture<void> SupportToolsRepository::uploadDocument(const DocumentUpload& upload)
{
    return decode::nothing(
        m_scope.client->sendMultipart("POST", kDocuments,
                                      {{.name = u"title"_s,
                                        .data = upload.title.trimmed().toUtf8(),
                                        .fileName = {},
                                        .contentType = {}},
                                       {.name = u"category"_s,
                                        .data = upload.category.toUtf8(),
                                        .fileName = {},
                                        .contentType = {}},
                                       {.name = u"document_date"_s,
                                        .data = json::dayText(upload.documentDate).toUtf8(),
                                        .fileName = {},
                                        .contentType = {}},
                                       {.name = u"file"_s,
                                        .data = upload.bytes,
                                        .fileName = upload.fileName,
                                        .contentType = uploadContentType(upload.fileName)}},
                                      m_scope.query()));
}

// The continuation runs once the reply has arrived and captures nothing, so it does not need the
// repository to be alive by then. An exception thrown in it is stored in the returned future, so
// the caller meets an empty body as a failed call. If the request itself fails, the continuation
// is skipped and that error is passed on.
QFuture<SecureDocumentData> SupportToolsRepository::documentFile(const QString& documentId)
{
    return m_scope.client
        ->getFile(kDocuments + u'/' + pathSegment(documentId) + u"/file", m_scope.query())
        .then([](const ApiResponse& response) {
            // A document without bytes is no document: the viewer would open an empty file.
            if (response.body.isEmpty())
                throw DecodeError(u"The document's file has no content"_s);
            return SecureDocumentData::fromResponse(response);
        });
}

// The reason is trimmed by reasonBody but its length is not checked here; that belongs to
// validateReason.
QFuture<void> SupportToolsRepository::archiveDocument(const QString& documentId,
                                                      const QString& reason)
{
    return decode::nothing(
        m_scope.client->post(kDocuments + u'/' + pathSegment(documentId) + u"/archive",
                             reasonBody(reason), m_scope.query()));
}

QFuture<void> SupportToolsRepository::restoreDocument(const QString& documentId)
{
    return decode::nothing(
        m_scope.client->post(kDocuments + u'/' + pathSegment(documentId) + u"/restore",
                             QJsonValue::Undefined, m_scope.query()));
}

// Preview and send both build on this body, so the counts shown beforehand come from the same
// filter as the reminder. Changing the filter for one of them alone would break that.
QJsonObject SupportToolsRepository::reminderBody() const
{
    return {{u"minimum_balance"_s, kMinimumBalance.toWireNumber()}, {u"only_overdue"_s, true}};
}

QFuture<DebtReminderPreviewModel> SupportToolsRepository::previewReminders()
{
    return decode::objectOf<DebtReminderPreviewModel>(m_scope.client->post(
        u"/support-tools/debt-reminders/preview"_s, reminderBody(), m_scope.query()));
}

// Adds the key to its own copy of the shared body; the preview carries none. The key is neither
// made nor checked here, and a fresh one for a retry would make it look like a new reminder.
QFuture<DebtReminderResultModel>
SupportToolsRepository::sendReminders(const QString& idempotencyKey)
{
    QJsonObject body = reminderBody();
    body.insert(u"idempotency_key"_s, idempotencyKey);
    // The answer is a record; one without a count queued nobody we know of. No record at all (no
    // body, another kind of body) is no answer and fails, as the preview's does.
    return decode::objectOf<DebtReminderResultModel>(
        m_scope.client->post(u"/support-tools/debt-reminders/send"_s, body, m_scope.query()));
}

} // namespace velmora
