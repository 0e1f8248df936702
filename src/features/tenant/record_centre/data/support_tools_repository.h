#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/company_operations/data/employee_option_model.h"
#include "features/tenant/record_centre/data/debt_reminder_preview_model.h"
#include "features/tenant/record_centre/data/debt_reminder_result_model.h"
#include "features/tenant/record_centre/data/decision_item.h"
#include "features/tenant/record_centre/data/payroll_period_item.h"
#include "features/tenant/record_centre/data/support_document.h"
#include "features/tenant/record_centre/data/support_tools_inputs.h"
#include "shared/documents/secure_document_data.h"

#include <QFuture>
#include <QList>
#include <QString>

namespace velmora {

// The record centre's data of one company: payroll periods with their lines, the decision book,
// the private document archive, and the debt reminders the finance centre sends to residents in
// debt. Every call names the company as the query key `tenant_id`; the record centre's service
// also expects it in the `X-Tenant-ID` header, which the client adds. Nothing is kept between
// calls.
class SupportToolsRepository final {
public:
    explicit SupportToolsRepository(CompanyScope scope);

    const CompanyScope& scope() const { return m_scope; }
    const QString& tenantId() const { return m_scope.company; }

    QFuture<QList<PayrollPeriodItem>> payroll();
    QFuture<void> createPayroll(int year, int month);
    QFuture<void> savePayrollLine(const QString& periodId, const PayrollLine& line);
    // A void carries its reason in the query; the other steps take none.
    QFuture<void> transitionPayroll(const QString& periodId, PayrollAction action,
                                    const std::optional<QString>& reason = std::nullopt);
    QFuture<QList<EmployeeOptionModel>> employeeOptions();

    QFuture<QList<DecisionItem>> decisions();
    QFuture<void> createDecision(const DecisionDraft& draft);
    QFuture<void> updateDecision(const DecisionItem& decision, const DecisionDraft& draft);
    QFuture<void> finalizeDecision(const QString& decisionId);
    QFuture<void> voidDecision(const QString& decisionId, const QString& reason);

    // The active documents, or the archived ones with `trash`.
    QFuture<QList<SupportDocument>> documents(bool trash);
    QFuture<void> uploadDocument(const DocumentUpload& upload);
    QFuture<SecureDocumentData> documentFile(const QString& documentId);
    QFuture<void> archiveDocument(const QString& documentId, const QString& reason);
    QFuture<void> restoreDocument(const QString& documentId);

    // Who a reminder of the overdue debts (a balance of 0.01 or more) would reach.
    QFuture<DebtReminderPreviewModel> previewReminders();
    // Queues that reminder. The caller makes `idempotencyKey` once per intended reminder and
    // sends it again with every retry, so the service queues it once.
    QFuture<DebtReminderResultModel> sendReminders(const QString& idempotencyKey);

    // The path segment of a payroll step: "approve", "mark-paid", "void".
    static QString actionSegment(PayrollAction action);
    // The content type an upload is sent with, from its file name: ".pdf" a PDF, ".png" a PNG,
    // anything else a JPEG.
    static QString uploadContentType(const QString& fileName);

private:
    QJsonObject reminderBody() const;

    CompanyScope m_scope;
};

} // namespace velmora
