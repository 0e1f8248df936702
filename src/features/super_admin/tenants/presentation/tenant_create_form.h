#pragma once

#include "features/super_admin/tenants/data/tenant_admin_results.h"
#include "features/super_admin/tenants/domain/saas_sale_total.h"
#include "features/super_admin/tenants/domain/temporary_password_generator.h"
#include "features/super_admin/tenants/domain/white_label_sale.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QFuture>
#include <QList>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class AppTextField;
class FormSubmission;
class SegmentedControl;
class TenantsListState;
class TokenLabel;
class WhiteLabelServiceItem;

// The sale of the platform to a new management company: the service model, the first owner with
// a generated temporary password, the company, and the SaaS or white-label prices with their live
// totals. Only the shown model's section is checked; both keep what was typed across switches.
// Creating goes through the shared list (which reloads) and keeps the dialog until the answer:
// a failure stays in the form with every input.
class TenantCreateForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantCreateForm)

public:
    TenantCreateForm(const PageContext& context, TenantsListState* tenants,
                     TemporaryPasswordGenerator generator = TemporaryPasswordGenerator(),
                     QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    ServiceType serviceType() const { return m_serviceType; }
    void setServiceType(ServiceType type);

private:
    QWidget* buildOwnerSection();
    QWidget* buildCompanySection();
    QWidget* buildSaasSection();
    QWidget* buildWhiteLabelSection();
    void updateSaasTotal();
    void updateWhiteLabelSummary();
    SaasSaleInput saasInput() const;
    WhiteLabelSaleInput whiteLabelInput() const;
    std::optional<QFuture<QVariant>> request();

    PageContext m_context;
    TenantsListState* m_tenants;
    TemporaryPasswordGenerator m_generator;
    ServiceType m_serviceType = ServiceType::Saas;
    FormSubmission* m_submission;

    SegmentedControl* m_switch = nullptr;
    AppTextField* m_firstName = nullptr;
    AppTextField* m_middleName = nullptr;
    AppTextField* m_lastName = nullptr;
    AppTextField* m_phone = nullptr;
    AppTextField* m_email = nullptr;
    AppTextField* m_password = nullptr;
    AppTextField* m_companyName = nullptr;
    AppDropdownFormField* m_tenantType = nullptr;
    AppTextField* m_taxNumber = nullptr;
    AppTextField* m_address = nullptr;

    QWidget* m_saas = nullptr;
    AppTextField* m_quota = nullptr;
    AppTextField* m_unitPrice = nullptr;
    AppDropdownFormField* m_saasCurrency = nullptr;
    AppDropdownFormField* m_cycle = nullptr;
    AppTextField* m_discount = nullptr;
    SaleCurrency m_unitCurrency;
    BillingCycle m_billingCycle;
    TokenLabel* m_totalCaption = nullptr;
    TokenLabel* m_totalFormula = nullptr;
    TokenLabel* m_totalText = nullptr;

    QWidget* m_whiteLabel = nullptr;
    AppTextField* m_brandName = nullptr;
    AppTextField* m_domain = nullptr;
    QList<WhiteLabelServiceItem*> m_items;
    TokenLabel* m_setupSummary = nullptr;
    QWidget* m_oneTimeLine = nullptr;
    TokenLabel* m_oneTimeSummary = nullptr;
    TokenLabel* m_monthlySummary = nullptr;
    TokenLabel* m_maintenanceSummary = nullptr;
};

// Opens the create form over `context`; the creation's result once the service made the company
// (the shared list reloaded), none when the form was left.
QFuture<std::optional<TenantCreationResult>>
showCreateTenantDialog(QWidget* context, const PageContext& pages, TenantsListState* tenants,
                       TemporaryPasswordGenerator generator = TemporaryPasswordGenerator());

} // namespace velmora
