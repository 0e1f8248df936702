#pragma once

#include "core/network/api_request.h"
#include "core/network/company_scope.h"
#include "core/time/clock.h"
#include "features/tenant/site_operations/data/announcement_model.h"
#include "features/tenant/site_operations/data/bank_account_model.h"
#include "features/tenant/site_operations/data/cashbook_summary_model.h"
#include "features/tenant/site_operations/data/operations_inputs.h"
#include "features/tenant/site_operations/data/operations_summary_model.h"
#include "features/tenant/site_operations/data/service_request_model.h"

#include <optional>
#include <QFuture>

namespace velmora {

// The service's operations resources of one company: service requests with their
// conversation, announcements, the bank accounts residents pay to, and two read-only
// summaries. Every call sends the company as the first query key, `tenant_id`; a page that
// shows another company builds a new repository.
class OperationsRepository final {
public:
    // Records that leave an instant out read it as the time of `clock` (the page's).
    explicit OperationsRepository(CompanyScope scope, Clock clock = {});

    const CompanyScope& scope() const { return m_scope; }
    const QString& tenantId() const { return m_scope.company; }

    QFuture<QList<ServiceRequestModel>> listRequests(const RequestListFilter& filter = {});
    QFuture<ServiceRequestModel> getRequest(const QString& id);
    QFuture<ServiceRequestModel> updateRequest(const QString& id, const RequestUpdate& update);
    QFuture<void> addRequestMessage(const QString& id, const RequestMessageDraft& message);

    QFuture<QList<AnnouncementModel>> listAnnouncements(bool onlyActive, bool archived = false);
    QFuture<AnnouncementModel> createAnnouncement(const AnnouncementDraft& draft);
    QFuture<AnnouncementModel> updateAnnouncement(const QString& id,
                                                  const AnnouncementDraft& draft);
    // The service archives the announcement; restoring brings it back.
    QFuture<void> deleteAnnouncement(const QString& id);
    QFuture<AnnouncementModel> restoreAnnouncement(const QString& id);

    QFuture<QList<BankAccountModel>> listBankAccounts();
    // A new account comes first in the list and in use.
    QFuture<BankAccountModel> createBankAccount(const BankAccountDraft& draft);
    QFuture<BankAccountModel> updateBankAccount(const QString& id, const BankAccountEdit& edit);
    // The service deactivates the account.
    QFuture<void> deleteBankAccount(const QString& id);

    QFuture<CashbookSummaryModel> cashbookSummary();
    QFuture<OperationsSummaryModel> summary();

private:
    CompanyScope m_scope;
    Clock m_clock;
};

} // namespace velmora
