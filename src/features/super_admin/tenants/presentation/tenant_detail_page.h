#pragma once

#include "features/super_admin/tenants/data/tenant_admin_model.h"
#include "features/super_admin/tenants/data/white_label_media_item_model.h"
#include "features/super_admin/tenants/domain/manual_payment_rules.h"
#include "shared/loading/page_load.h"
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
class ConsolePageBody;
class TenantPageFrame;
class TenantsListState;
class TokenLabel;
class WhiteLabelMediaSection;

struct TenantDetailArguments {
    QString tenantId;

    friend bool operator==(const TenantDetailArguments&, const TenantDetailArguments&) = default;
};

// One company in full, in the company list's place: header with its badges and actions, the
// company, owner and subscription cards (two columns from 900 pixels) and the danger zone. It
// suspends, reactivates and archives the company and reissues the owner's temporary password,
// each after a question only its confirming button answers. Every step after a request checks
// that the page still exists. A spinner stands for the whole page during every load of the
// company, and a failed one shows the failure with the way back; the newest load wins.
class TenantDetailPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantDetailPage)

public:
    using Arguments = TenantDetailArguments;
    static constexpr int kTwoColumnsWidth = 900;

    // `back` shows the company list again.
    TenantDetailPage(const Arguments& arguments, const PageContext& context,
                     QWidget* parent = nullptr, std::function<void()> back = {});

    const QString& tenantId() const { return m_arguments.tenantId; }
    // The company shown; none while it loads or after its load failed.
    const TenantAdminModel* tenant() const
    {
        return m_load.showsData() ? &m_load.value() : nullptr;
    }
    const PageLoad<TenantAdminModel>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_frame; }

    // Loads the company and its media again and marks the shared list stale.
    void refresh();
    // After a change in the media section: its list is read again in its place and the company
    // quietly (the configuration the dialogs start from names the bound files), the shared list
    // marked stale; the record on screen, and where the page is scrolled to, stay.
    void refreshMediaOnly();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void startLoad();
    void show();
    QWidget* buildRecord(const TenantAdminModel& tenant);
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

    Arguments m_arguments;
    PageContext m_context;
    QPointer<TenantsListState> m_tenants;
    std::function<void()> m_back;
    PageLoad<TenantAdminModel> m_load;
    quint64 m_shownVersion = 0;
    // The company's next answer is the quiet one of a media change: kept, not shown again.
    bool m_recordReadQuietly = false;
    // The media list's load of the newest reload, handed to the media section.
    QFuture<QList<WhiteLabelMediaItemModel>> m_media;
    // Kept from the first white-label record until the page goes: its queue and filter are the
    // page's, and each rebuilt record takes it over.
    QPointer<WhiteLabelMediaSection> m_mediaSection;

    TenantPageFrame* m_frame = nullptr;
    ConsolePageBody* m_body = nullptr;
    QPointer<QBoxLayout> m_columns;
};

// "05.03.2026 14:07" in local time; "Henüz oluşmadı" for none.
QString tenantDetailDate(const std::optional<QDateTime>& instant);

} // namespace velmora
