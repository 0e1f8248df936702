/*
 * Builds the form that edits a company's white-label settings, and the modal dialog around it. The
 * constructor turns the company into a draft once and fills the inputs from it; from then on the
 * inputs hold the state, and draft() reads them back on demand. Pressing the submit button runs
 * save(), which takes such a draft, reads the company again and sends the merged configuration.
 * The FormSubmission joins the two halves: the form shows its error line, the dialog its buttons,
 * so the form has to exist before the dialog is opened.
 */
#include "features/super_admin/tenants/presentation/white_label_config_form.h"

#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/workspace/presentation/kit/console_card_parts.h"
#include "features/super_admin/workspace/presentation/kit/console_field_row.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/token_label_spec.h"

#include <algorithm>
#include <QBoxLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr int kWlConfigCurrencyWidth = 112;

// The options carry wire strings rather than SaleCurrency values, so draft() has to read a QString
// and map it back. The field gets no parent here; the caller places it in a row.
AppDropdownFormField* wlConfigCurrencyField(const QString& name, SaleCurrency chosen)
{
    auto* field = new AppDropdownFormField(u"Döviz"_s);
    field->setObjectName(name);
    for (const SaleCurrency& currency : SaleCurrency::values())
        field->addOption(console_labels::label(currency), currency.wireValue());
    // Set after the options are added, so the chosen currency is already among them, and in the
    // same wire form as their values.
    field->setValue(std::optional(chosen.wireValue()));
    // 112 wide, or as wide as its label and widest currency need: every option is read whole.
    field->setFixedWidth(std::max(kWlConfigCurrencyWidth, field->sizeHint().width()));
    return field;
}

// A text the editor keeps when it is emptied: the stored value shows as the hint. It opens on
// the text's start, as it is read, not on its end where the cursor was left.
AppTextField* wlConfigKeptField(const QString& name, const QString& label, const QString& text,
                                QWidget* parent)
{
    AppTextField* field = makeFormField(
        {.name = name, .config = {.label = label, .hint = text}, .text = text}, parent);
    // An editor that is not a QLineEdit makes the cast null, and its cursor is left alone.
    if (auto* line = qobject_cast<QLineEdit*>(field->editor()))
        line->setCursorPosition(0);
    return field;
}

} // namespace

// Keeps only the company's id and a draft of its settings, not the reference to the record, so the
// form does not depend on how long the caller's record lives.
WhiteLabelConfigForm::WhiteLabelConfigForm(const PageContext& context,
                                           const TenantAdminModel& tenant, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_tenantId(tenant.id)
    , m_initial(WhiteLabelConfigDraft::of(tenant))
{
    setObjectName(u"whiteLabelConfigForm"_s);
    // The service type changes only the button's text here; both kinds of company go through the
    // same save().
    const bool whiteLabel = tenant.serviceType == ServiceType::WhiteLabel;
    // Created before any input exists. That works because the callback reads the inputs only when
    // it is run for a submission, by which time the constructor has assigned them all.
    m_submission = new FormSubmission(
        this,
        {.submitText = whiteLabel ? u"Yapılandırmayı Kaydet"_s : u"White-Label Etkinleştir"_s,
         .submitIcon = u"check"_s,
         .submitName = u"wl_config_save_btn"_s,
         .failurePrefix = u"White-label yapılandırması güncellenemedi: "_s},
        [this] { return save(); });
    // Also the red snack bar the console shows for a failed save; the typed values stay.
    connect(m_submission, &FormSubmission::failed, this,
            [this](QAbstractButton*, const QString& message) {
                m_context.showSnack(message, {.kind = SnackBarKind::Error});
            });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_brand = wlConfigKeptField(u"wl_config_brand_input"_s, u"Özel Marka / Uygulama Adı"_s,
                                m_initial.brandName, this);
    m_domain = wlConfigKeptField(u"wl_config_domain_input"_s, u"Özel Alan Adı (Custom Domain)"_s,
                                 m_initial.domain, this);
    m_color = wlConfigKeptField(u"wl_config_color_input"_s, u"Birincil Marka Rengi (HEX)"_s,
                                m_initial.primaryColor, this);
    column->addWidget(m_brand);
    column->addWidget(m_domain);
    column->addWidget(m_color);
    // The switches, like the currency fields, start without a parent; adding them to the column,
    // which is this widget's layout, makes the form their owner.
    m_mobile = new SwitchRow(u"📱 Mobil Uygulama Yayını (App Store & Play Store)"_s);
    m_mobile->setObjectName(u"wl_config_mobile_switch"_s);
    m_mobile->setOn(m_initial.includeMobileApp);
    m_desktop = new SwitchRow(u"💻 Masaüstü Windows Programı"_s);
    m_desktop->setObjectName(u"wl_config_desktop_switch"_s);
    m_desktop->setOn(m_initial.includeDesktopApp);
    column->addWidget(m_mobile);
    column->addWidget(m_desktop);
    column->addWidget(console_card::divider());
    column->addWidget(makeTokenLabel(
        u"📅 White-Label Aylık Abonelik / Kullanım Ücreti (Tek Seferlik Hizmetlerden Bağımsız)"_s,
        {.role = TokenLabel::Role::Primary, .size = 13, .weight = QFont::Bold, .wrap = true}));
    // Unlike the kept text fields, the fee gets no hint, so an emptied fee does not show the
    // stored amount behind it. The same holds for the other services' fee below.
    m_monthlyFee = makeFormField(
        {.name = u"wl_config_monthly_fee_input"_s,
         .config = {.kind = AppInputKind::Currency, .label = u"Aylık Abonelik Ücreti"_s},
         .text = m_initial.monthlyFee},
        this);
    m_monthlyCurrency =
        wlConfigCurrencyField(u"wl_config_monthly_currency_dropdown"_s, m_initial.monthlyCurrency);
    column->addWidget(new ConsoleFieldRow({m_monthlyFee, m_monthlyCurrency}));
    column->addWidget(makeTokenLabel(
        u"🧩 Diğer Tek Seferlik Hizmetler (İsteğe Bağlı)"_s,
        {.role = TokenLabel::Role::Primary, .size = 13, .weight = QFont::Bold, .wrap = true}));
    m_otherDescription =
        wlConfigKeptField(u"wl_config_other_services_desc_input"_s, u"Hizmet Açıklaması"_s,
                          m_initial.otherServicesDescription, this);
    m_otherFee = makeFormField(
        {.name = u"wl_config_other_services_fee_input"_s,
         .config = {.kind = AppInputKind::Currency, .label = u"Diğer Hizmetler Bedeli"_s},
         .text = m_initial.otherServicesFee},
        this);
    m_otherCurrency = wlConfigCurrencyField(u"wl_config_other_currency_dropdown"_s,
                                            m_initial.otherServicesCurrency);
    column->addWidget(new ConsoleFieldRow({m_otherDescription, m_otherFee, m_otherCurrency}));
    // The submission only supplies this line; it has to be placed here for a failure to be
    // readable inside the form as well as in the snack bar.
    column->addWidget(m_submission->errorLine());
}

// Collects the raw texts without trimming, parsing or checking them; making sense of an emptied or
// odd value is left to WhiteLabelConfigDraft. The initializers must keep the order in which the
// struct declares its members.
WhiteLabelConfigDraft WhiteLabelConfigForm::draft() const
{
    const auto currencyOf = [](AppDropdownFormField* field, SaleCurrency fallback) {
        // A wire value that SaleCurrency does not know falls back to the currency the form was
        // opened with, so the draft carries a currency in either case.
        return SaleCurrency::known(field->value<QString>()).value_or(fallback);
    };
    return {.brandName = m_brand->text(),
            .domain = m_domain->text(),
            .primaryColor = m_color->text(),
            .includeMobileApp = m_mobile->isOn(),
            .includeDesktopApp = m_desktop->isOn(),
            .monthlyFee = m_monthlyFee->text(),
            .monthlyCurrency = currencyOf(m_monthlyCurrency, m_initial.monthlyCurrency),
            .otherServicesDescription = m_otherDescription->text(),
            .otherServicesFee = m_otherFee->text(),
            .otherServicesCurrency = currencyOf(m_otherCurrency, m_initial.otherServicesCurrency)};
}

// Chains two requests, a read and then an update. If the read fails, its exception passes through
// the chain and the update is not sent. The continuation captures copies of the repository, id and
// draft and not the form itself, so it does not touch any widget.
std::optional<QFuture<QVariant>> WhiteLabelConfigForm::save()
{
    // Taken before the first request starts: whatever is typed while the service answers is not
    // part of this save.
    const WhiteLabelConfigDraft draft = this->draft();
    const TenantAdminRepository repository(m_context.client(), m_context.clock());
    const QString id = m_tenantId;
    // Laid over the configuration as it is now, not as the page loaded it.
    return closingWith(repository.getTenantDetail(id)
                           .then([repository, id, draft](const TenantAdminModel& fresh) {
                               // This returns a future inside the continuation's future; unwrap()
                               // flattens the two, so the submission waits for the update and not
                               // just for the read. The configuration is handed over as the
                               // optional it is, so a company without one takes the same path.
                               return repository.updateTenant(
                                   id, draft.appliedTo(fresh.whiteLabelConfig));
                           })
                           .unwrap(),
                       [](const TenantAdminModel&) { return true; });
}

// The future yields true only for a dialog that closed with true. Closing it without a result
// gives an empty optional, which becomes false, so a caller can reload on true alone.
QFuture<bool> showWhiteLabelConfigDialog(QWidget* context, const PageContext& pages,
                                         const TenantAdminModel& tenant)
{
    const bool whiteLabel = tenant.serviceType == ServiceType::WhiteLabel;
    // Built before the modal, since the dialog's body and its action buttons both come from this
    // one form.
    auto* form = new WhiteLabelConfigForm(pages, tenant);
    return AppModal::show<bool>(
               context,
               {.icon = u"palette"_s,
                .title = whiteLabel ? u"White-Label Yapılandırmasını Düzenle"_s
                                    : u"White-Label Yapılandırmasını Etkinleştir"_s,
                .subtitle =
                    tenant.name
                    + u" için kurumsal marka kimliği, özel alan adı, aylık abonelik ücreti ve modül tercihlerini yapılandırın."_s,
                .body = form,
                .actions = form->submission()->actions(),
                .maxWidth = 680})
        .then([](std::optional<bool> saved) { return saved.value_or(false); });
}

} // namespace velmora

#include "moc_white_label_config_form.cpp"
