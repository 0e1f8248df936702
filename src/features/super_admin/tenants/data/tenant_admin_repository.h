#pragma once

#include "core/network/api_request.h"
#include "core/time/clock.h"
#include "features/super_admin/tenants/data/tenant_admin_inputs.h"
#include "features/super_admin/tenants/data/tenant_admin_model.h"
#include "features/super_admin/tenants/data/tenant_admin_results.h"
#include "features/super_admin/tenants/data/white_label_media_item_model.h"

#include <functional>
#include <QByteArray>
#include <QFuture>
#include <QList>

namespace velmora {

class ApiClient;

// The console's data access for tenant companies, every request below /tenants. Holds the client
// and nothing else (no cache). Ids go into paths as path segments. The platform administrator's
// requests name no company: the client's company header follows the console's own scope.
class TenantAdminRepository final {
public:
    // `clock` is the "now" of records without a creation time (the system clock by default).
    explicit TenantAdminRepository(ApiClient& client, Clock clock = {});

    // An empty answer is an empty list.
    QFuture<QList<TenantAdminModel>> listTenants() const;
    // An empty answer is a record of defaults, as for every call answering a company below.
    QFuture<TenantAdminModel> getTenantDetail(const QString& tenantId) const;
    QFuture<TenantCreationResult> createTenant(const TenantCreationInput& input) const;
    QFuture<TenantAdminModel> updateTenant(const QString& tenantId,
                                           const WhiteLabelConfigModel& config) const;
    // The service archives the company.
    QFuture<void> deleteTenant(const QString& tenantId) const;
    QFuture<TenantAdminModel> toggleLockTenant(const QString& tenantId) const;
    QFuture<TenantAdminModel> dismissQuotaWarning(const QString& tenantId) const;
    QFuture<OwnerPasswordResetResult> reissueOwnerTemporaryPassword(const QString& tenantId) const;
    QFuture<TenantAdminModel> recordPayment(const ManualPaymentInput& input) const;
    QFuture<TenantAdminModel> createInstallmentPlan(const InstallmentPlanInput& input) const;

    QFuture<QList<WhiteLabelMediaItemModel>> listWhiteLabelMedia(const QString& tenantId) const;
    // One "files" part per draft, their categories and titles as JSON lists in the same order.
    QFuture<QList<WhiteLabelMediaItemModel>>
    uploadWhiteLabelMediaBatch(const QList<WhiteLabelUploadDraft>& drafts,
                               const QString& tenantId) const;
    QFuture<WhiteLabelMediaItemModel> updateWhiteLabelMedia(const QString& tenantId,
                                                            const QString& mediaId,
                                                            WhiteLabelMediaCategory category,
                                                            const QString& title,
                                                            const QString& description) const;
    QFuture<void> deleteWhiteLabelMedia(const QString& mediaId, const QString& tenantId) const;
    // The file's bytes; `download` asks for an attachment and is always sent.
    QFuture<QByteArray> fetchWhiteLabelMediaBytes(const QString& mediaId, const QString& tenantId,
                                                  bool download = false) const;
    QFuture<TenantAdminModel> bindWhiteLabelMedia(const QString& mediaId,
                                                  const QString& tenantId) const;
    QFuture<TenantAdminModel> unbindWhiteLabelMedia(const QString& mediaId,
                                                    const QString& tenantId) const;

private:
    QDateTime now() const;
    QFuture<TenantAdminModel> tenantOf(QFuture<ApiResponse> answer) const;

    ApiClient* m_client;
    Clock m_clock;
};

} // namespace velmora
