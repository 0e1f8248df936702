#pragma once

#include "features/super_admin/tenants/data/tenant_admin_model.h"
#include "features/super_admin/tenants/data/white_label_media_item_model.h"
#include "features/super_admin/tenants/domain/manual_payment_rules.h"
#include "shared/workspace/page_context.h"

#include <functional>
#include <optional>
#include <QFuture>
#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QVBoxLayout;

namespace velmora {

class ActionButton;
class ConsoleStateView;
class TenantsListState;
class TokenLabel;
class WhiteLabelMediaSection;

// One company in full, in the company list's place: header with its badges and actions, the
// company, owner and subscription cards (two columns from 900 pixels) and the danger zone. It
// suspends, reactivates and archives the company and reissues the owner's temporary password,
// each after a question only its confirming button answers. Every step after a request checks
// that the page still exists; a reload drops the answers of the loads before it.
class TenantDetailPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantDetailPage)

public:
    static constexpr int kTwoColumnsWidth = 900;

    TenantDetailPage(const QString& tenantId, const PageContext& context, TenantsListState* tenants,
                     std::function<void()> back, QWidget* parent = nullptr);

    const QString& tenantId() const { return m_tenantId; }
    const std::optional<TenantAdminModel>& tenant() const { return m_tenant; }

    // Loads the company and its media again and marks the shared list stale; a change in the
    // media section reloads the same way.
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void showRecord();
    QWidget* buildHeader(const TenantAdminModel& tenant);
    QWidget* buildCompanyCard(const TenantAdminModel& tenant);
    QWidget* buildOwnerCard(const TenantAdminModel& tenant);
    QWidget* buildSaasCard(const TenantAdminModel& tenant);
    QWidget* buildDangerZone(const TenantAdminModel& tenant);
    // The suspend or reactivate button for `access`, disabled while only a payment opens access.
    ActionButton* lockButton(TenantAccessStatus access, const QString& name);
    // The subscription or white-label fees, then the payment history.
    void addBillingColumn(QVBoxLayout* column, const TenantAdminModel& tenant);
    void openRecordPayment(const ManualPaymentPreset& preset);
    void openWhiteLabelConfiguration();
    void placeColumns();

    void toggleLock();
    void deleteTenant();
    void reissueOwnerTemporaryPassword();
    void showReissued(const QString& email, const QString& password);

    QString m_tenantId;
    PageContext m_context;
    TenantsListState* m_tenants;
    std::function<void()> m_back;
    quint64 m_generation = 0;
    std::optional<TenantAdminModel> m_tenant;
    // The media list's load of the newest reload, handed to the media section.
    QFuture<QList<WhiteLabelMediaItemModel>> m_media;
    // Kept from the first white-label record until the page goes: its queue and filter are the
    // page's, and each rebuilt record takes it over.
    QPointer<WhiteLabelMediaSection> m_mediaSection;

    ConsoleStateView* m_view = nullptr;
    QBoxLayout* m_columns = nullptr;
};

// "05.03.2026 14:07" in local time; "Henüz oluşmadı" for none.
QString tenantDetailDate(const std::optional<QDateTime>& instant);

} // namespace velmora
