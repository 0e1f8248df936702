#pragma once

#include "features/super_admin/tenants/data/tenant_admin_model.h"
#include "features/super_admin/tenants/domain/white_label_config_draft.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QFuture>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class AppTextField;
class FormSubmission;
class SwitchRow;

// A company's brand identity, app modules and its two freely priced fees; saving a SaaS
// company's makes it white-label. Saving reads the company afresh and lays the ten members over
// that configuration, so what changed since the page loaded (paid flags, bound media) stays.
// The dialog stays until the service answered; a failure keeps every input.
class WhiteLabelConfigForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WhiteLabelConfigForm)

public:
    WhiteLabelConfigForm(const PageContext& context, const TenantAdminModel& tenant,
                         QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    WhiteLabelConfigDraft draft() const;

private:
    std::optional<QFuture<QVariant>> save();

    PageContext m_context;
    QString m_tenantId;
    WhiteLabelConfigDraft m_initial;
    FormSubmission* m_submission;
    AppTextField* m_brand;
    AppTextField* m_domain;
    AppTextField* m_color;
    SwitchRow* m_mobile;
    SwitchRow* m_desktop;
    AppTextField* m_monthlyFee;
    AppDropdownFormField* m_monthlyCurrency;
    AppTextField* m_otherDescription;
    AppTextField* m_otherFee;
    AppDropdownFormField* m_otherCurrency;
};

// Opens the white-label editor of `tenant` over `context`; true once the configuration was saved.
QFuture<bool> showWhiteLabelConfigDialog(QWidget* context, const PageContext& pages,
                                         const TenantAdminModel& tenant);

} // namespace velmora
