/*
 * Builds the form that records the sale of the platform to a new company, and turns its fields
 * into one creation request. The constructor assembles the owner, company, SaaS and white-label
 * sections and shows one of the two price sections according to the service type. Edits in a price
 * section run updateSaasTotal() or updateWhiteLabelSummary(), which collect the raw inputs and let
 * the domain code compute the texts shown. Submitting runs request(), which validates the fields
 * of the chosen model and hands the input to the tenants list. The summaries read fields and
 * labels created in the section builders, so those have to run first.
 */
#include "features/super_admin/tenants/presentation/tenant_create_form.h"

#include "features/super_admin/tenants/data/tenants_list_state.h"
#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/tenants/presentation/white_label_service_item.h"
#include "features/super_admin/workspace/presentation/kit/console_card_parts.h"
#include "features/super_admin/workspace/presentation/kit/console_field_row.h"
#include "features/super_admin/workspace/presentation/kit/console_icon.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/secret_clipboard.h"
#include "shared/widgets/segmented_control.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Gives the message for blank text and none otherwise; for a validator in this form, no value
// means the field is valid.
std::optional<QString> tenantCreateRequired(const QString& text, const QString& message)
{
    return InputRules::isBlank(text) ? std::optional<QString>(message) : std::nullopt;
}

// Each option shows a translated label but carries the currency's wire value, and that value is
// what comes back when the user chooses. The object name is passed in by the caller.
AppDropdownFormField* tenantCreateCurrencyField(const QString& key, SaleCurrency chosen)
{
    auto* field = new AppDropdownFormField(u"Para Birimi"_s);
    field->setObjectName(key);
    for (const SaleCurrency& currency : SaleCurrency::values())
        field->addOption(console_labels::label(currency), currency.wireValue());
    // The options are already in the list here, so the starting currency has an entry to select.
    field->setValue(std::optional(chosen.wireValue()));
    return field;
}

} // namespace

// The context is kept as the form's own copy, while the tenants list is a plain pointer that the
// form does not own and reads again on submit. The generator is moved into a member because the
// password is generated both while building and later from the regenerate button.
TenantCreateForm::TenantCreateForm(const PageContext& context, TenantsListState* tenants,
                                   TemporaryPasswordGenerator generator, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_tenants(tenants)
    , m_generator(std::move(generator))
{
    setObjectName(u"tenantCreateForm"_s);
    // Created before the layout, because its error line is placed at the bottom of the column and
    // the dialog takes its buttons from it. The request callback captures this form and runs on
    // submit, when the sections have long been built.
    m_submission = new FormSubmission(this,
                                      {.cancelText = u"İptal"_s,
                                       .submitText = u"Yönetim Şirketini Oluştur"_s,
                                       .submitIcon = u"add_business"_s,
                                       // What failed, before the service's own text.
                                       .failurePrefix = u"Müşteri oluşturulamadı: "_s},
                                      [this] { return request(); });
    // Also the red snack bar the console shows for a failed creation; the typed values stay.
    connect(m_submission, &FormSubmission::failed, this,
            [this](QAbstractButton*, const QString& message) {
                m_context.showSnack(message, {.kind = SnackBarKind::Error});
            });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    m_switch = new SegmentedControl({u"🌐 Velmora Bulut SaaS"_s, u"🎨 Özel Marka & White-Label"_s});
    m_switch->setObjectName(u"serviceModelSwitch"_s);
    // The white-label half is filled in purple when chosen, the SaaS half in the accent.
    m_switch->setChosenFill(1, QColor::fromRgba(console_palette::kPurpleFill));
    m_switch->setCurrentIndex(0);
    // Connected after the first index is set, so that setting it cannot reach setServiceType()
    // while the two section pointers are still null. Index 1 is white-label; whatever else arrives
    // counts as SaaS.
    connect(m_switch, &SegmentedControl::chosen, this, [this](int index) {
        setServiceType(index == 1 ? ServiceType::WhiteLabel : ServiceType::Saas);
    });
    column->addWidget(m_switch);
    column->addWidget(buildOwnerSection());
    column->addWidget(console_card::divider());
    column->addWidget(buildCompanySection());
    column->addWidget(console_card::divider());
    // Both price sections are built up front and kept, so switching the model only changes which
    // one is visible and no typed value is lost.
    m_saas = buildSaasSection();
    column->addWidget(m_saas);
    m_whiteLabel = buildWhiteLabelSection();
    column->addWidget(m_whiteLabel);
    column->addWidget(m_submission->errorLine());
    // Runs after both sections are in the column. They are children of the form by then, so making
    // one visible shows it in place; a widget without a parent would open as a window of its own.
    setServiceType(ServiceType::Saas);
    // The total labels start empty and the change signals come only with later edits, so both
    // summaries are filled once by hand. This first call also hides the discount field unless the
    // starting cycle is yearly.
    updateSaasTotal();
    updateWhiteLabelSummary();
}

// Can be called from the switch or from outside the form, so it sets the switch index as well,
// keeping the switch, the visible section and the stored type in step. request() later reads the
// stored type, not the visibility, to decide what to validate and send.
void TenantCreateForm::setServiceType(ServiceType type)
{
    m_serviceType = type;
    const bool whiteLabel = type == ServiceType::WhiteLabel;
    m_switch->setCurrentIndex(whiteLabel ? 1 : 0);
    m_saas->setVisible(!whiteLabel);
    m_whiteLabel->setVisible(whiteLabel);
}

QWidget* TenantCreateForm::buildOwnerSection()
{
    // Created without a parent; adding it to the form's column makes the form its owner. The other
    // section builders work the same way.
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(makeTokenLabel(
        u"👤 İlk Firma Sahibi / Yetkili Bilgileri"_s,
        {.role = TokenLabel::Role::Primary, .size = 15, .weight = QFont::Bold, .wrap = true}));
    m_firstName =
        makeFormField({.name = u"firstNameField"_s,
                       .config = {.label = u"Ad *"_s,
                                  .validator =
                                      [](const QString& t) {
                                          return tenantCreateRequired(t, u"Ad zorunludur"_s);
                                      }}},
                      section);
    // Has no validator and is left out of the checks in request(), so it may stay empty.
    m_middleName = makeFormField(
        {.name = u"middleNameField"_s, .config = {.label = u"İkinci Ad (Varsa)"_s}}, section);
    m_lastName =
        makeFormField({.name = u"lastNameField"_s,
                       .config = {.label = u"Soyad *"_s,
                                  .validator =
                                      [](const QString& t) {
                                          return tenantCreateRequired(t, u"Soyad zorunludur"_s);
                                      }}},
                      section);
    layout->addWidget(new ConsoleFieldRow({m_firstName, m_middleName, m_lastName}));
    m_phone = makeFormField({.name = u"phoneField"_s,
                             .config = {.kind = AppInputKind::TurkishPhone,
                                        .label = u"Telefon Numarası *"_s,
                                        .hint = u"5XX XXX XXXX"_s,
                                        .required = true}},
                            section);
    m_email = makeFormField({.name = u"emailField"_s,
                             .config = {.kind = AppInputKind::Email,
                                        .label = u"Kullanıcı Adı / E-Posta *"_s,
                                        .hint = u"yetkili@akasyayonetim.com"_s,
                                        .required = true}},
                            section);
    layout->addWidget(new ConsoleFieldRow({m_phone, m_email}));

    // Starts with a generated password, which the user may overwrite. The length is measured after
    // trimming, the same form in which request() sends it: seven characters with a space on each
    // side make nine, but count as seven and give the message.
    m_password = makeFormField(
        {.name = u"passwordField"_s,
         .config = {.label = u"Otomatik Geçici Parola *"_s,
                    .validator =
                        [](const QString& text) {
                            return text.trimmed().size() < 8
                                       ? std::optional<QString>(u"Parola en az 8 karakter olmalı"_s)
                                       : std::nullopt;
                        }},
         .text = m_generator.generate()},
        section);
    auto* tools = new QWidget;
    auto* toolsRow = new QHBoxLayout(tools);
    toolsRow->setContentsMargins(0, 0, 0, 0);
    toolsRow->setSpacing(0);
    // Replaces whatever is in the field, including a password typed by hand. The lambda uses the
    // form's own generator, so it stays usable after the constructor's argument is gone.
    auto* regenerate =
        new ActionButton({}, [this] { m_password->setText(m_generator.generate()); });
    regenerate->setObjectName(u"regeneratePassword"_s);
    regenerate->setIconName(u"refresh"_s);
    regenerate->setLook(ActionButton::Look::Text);
    regenerate->setToolTip(u"Yeni rastgele parola üret"_s);
    regenerate->setAccessibleName(u"Yeni rastgele parola üret"_s);
    // Copies the field's text at the moment of the click, so an edited or regenerated password is
    // the one that lands on the clipboard. The button has no text, hence the accessible name
    // beside the tooltip.
    auto* copy = new ActionButton({}, [this] {
        copySecretToClipboard(m_password->text(), &m_context.timers());
        m_context.showSnack(u"Geçici parola panoya kopyalandı."_s, {.durationMs = 2000});
    });
    copy->setObjectName(u"copyPassword"_s);
    copy->setIconName(u"content_copy"_s);
    copy->setLook(ActionButton::Look::Text);
    copy->setToolTip(u"Parolayı kopyala"_s);
    copy->setAccessibleName(u"Parolayı kopyala"_s);
    toolsRow->addWidget(regenerate);
    toolsRow->addWidget(copy);
    // Both buttons sit in one widget because they are handed to the field as a single suffix.
    m_password->setSuffixWidget(tools);
    layout->addWidget(m_password);
    auto* noteRow = new QHBoxLayout;
    noteRow->addWidget(consoleIcon(u"lock"_s, velmoraTokens(this).textMuted, 16), 0, Qt::AlignTop);
    noteRow->addWidget(
        makeTokenLabel(
            u"Yetkili bu geçici parolayla ilk giriş yaptığında, sistem güvenlik gereği parolasını yenilemesini zorunlu tutacaktır."_s,
            {.role = TokenLabel::Role::Muted, .size = 12, .wrap = true}),
        1);
    layout->addLayout(noteRow);
    return section;
}

// Of the fields built here, request() validates only the company name. The tax number and the
// address are optional and are sent as typed.
QWidget* TenantCreateForm::buildCompanySection()
{
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(makeTokenLabel(
        u"🏢 Firma / Site Bilgileri"_s,
        {.role = TokenLabel::Role::Primary, .size = 15, .weight = QFont::Bold, .wrap = true}));
    m_companyName =
        makeFormField({.name = u"companyNameField"_s,
                       .config = {.label = u"Firma / Site Adı *"_s,
                                  .hint = u"Örn: Akasya Sitesi Yönetimi"_s,
                                  .validator =
                                      [](const QString& t) {
                                          return tenantCreateRequired(t, u"Firma adı zorunludur"_s);
                                      }}},
                      section);
    // The options carry wire values, which request() turns back into a tenant type with
    // TenantType::fromString().
    m_tenantType = new AppDropdownFormField(u"Yönetici Türü *"_s);
    m_tenantType->setObjectName(u"tenantTypeField"_s);
    m_tenantType->addOption(u"🏢 Profesyonel Yönetim Şirketi"_s,
                            TenantType(TenantType::ManagementCompany).wireValue());
    m_tenantType->addOption(u"👤 Bağımsız Yönetici / Site"_s,
                            TenantType(TenantType::IndependentSite).wireValue());
    // Preselects the management company, so a type is chosen even when the user never opens this
    // list.
    m_tenantType->setCurrentIndex(0);
    layout->addWidget(new ConsoleFieldRow({m_companyName, m_tenantType}));
    m_taxNumber = makeFormField(
        {.name = u"taxNumberField"_s, .config = {.label = u"Vergi No / Dairesi (Opsiyonel)"_s}},
        section);
    m_address = makeFormField(
        {.name = u"addressField"_s, .config = {.label = u"Adres Bilgisi (Opsiyonel)"_s}}, section);
    layout->addWidget(new ConsoleFieldRow({m_taxNumber, m_address}));
    return section;
}

// The fields are created with their starting values and the result labels after them; the signals
// are connected last, because updateSaasTotal() touches all of these widgets.
QWidget* TenantCreateForm::buildSaasSection()
{
    auto* section = new QWidget;
    section->setObjectName(u"saasSection"_s);
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(makeTokenLabel(
        u"🌐 SaaS Bağımsız Bölüm Fiyatlandırması (Kurulum Ücreti Yok)"_s,
        {.role = TokenLabel::Role::Primary, .size = 15, .weight = QFont::Bold, .wrap = true}));
    m_quota = makeFormField({.name = u"quotaField"_s,
                             .config = {.label = u"Bağımsız Bölüm Kontenjanı (Kota) *"_s,
                                        .keyboard = Qt::ImhDigitsOnly,
                                        .validator = &saas_sale_rules::quotaError},
                             .text = u"100"_s},
                            section);
    m_unitPrice = makeFormField(
        {.name = u"unitPriceField"_s,
         .config = {.kind = AppInputKind::Currency,
                    // Given at once: a label set after the text would not float above it.
                    .label = u"Birim Fiyat (₺/Daire/Ay) *"_s,
                    .required = true,
                    .validator =
                        [](const QString& text) {
                            // Only an amount that can be read and lies below zero gets this
                            // message. A parsed -5 is refused, a parsed 0 passes, and text that
                            // cannot be parsed passes this particular check too.
                            const auto price = InputRules::tryParseCurrency(text);
                            return price && *price < Money()
                                       ? std::optional<QString>(u"Fiyat girin"_s)
                                       : std::nullopt;
                        }},
         .text = InputRules::formatCurrencyForEditing(Money::fromKurus(1200))},
        section);
    m_saasCurrency = tenantCreateCurrencyField(u"sale_currency_saas"_s, m_unitCurrency);
    layout->addWidget(new ConsoleFieldRow({m_quota, m_unitPrice, m_saasCurrency}));
    m_cycle = new AppDropdownFormField(u"Ödeme Periyodu *"_s);
    m_cycle->setObjectName(u"billingCycleField"_s);
    for (const BillingCycle& cycle : BillingCycle::values())
        m_cycle->addOption(console_labels::label(cycle), cycle.wireValue());
    // Shows the cycle already held in the member, so the list and the value used for the total
    // agree from the start.
    m_cycle->setValue(std::optional(m_billingCycle.wireValue()));
    // Takes part in the layout at all times, but updateSaasTotal() shows it only for the yearly
    // cycle. The starting 0 means no discount.
    m_discount = makeFormField({.name = u"discountField"_s,
                                .config = {.label = u"Yıllık İndirim Oranı (%)"_s,
                                           .keyboard = Qt::ImhFormattedNumbersOnly,
                                           .validator = &saas_sale_rules::discountError},
                                .text = u"0"_s},
                               section);
    layout->addWidget(new ConsoleFieldRow({m_cycle, m_discount}));

    auto* box = console_card::box(u"saasTotalBox"_s, velmoraTokens(this).accent);
    auto* boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(16, 12, 16, 12);
    auto* captions = new QVBoxLayout;
    m_totalCaption = makeTokenLabel({}, {.role = TokenLabel::Role::Secondary,
                                         .size = 13,
                                         .weight = QFont::Bold,
                                         .wrap = true,
                                         .name = u"saasTotalCaption"_s});
    m_totalFormula = makeTokenLabel({}, {.role = TokenLabel::Role::Muted,
                                         .size = 11,
                                         .weight = QFont::Normal,
                                         .wrap = true,
                                         .name = u"saasTotalFormula"_s});
    captions->addWidget(m_totalCaption);
    captions->addWidget(m_totalFormula);
    // The stretch gives spare width to the caption and formula, which may wrap, while the amount
    // next to them takes only the room it needs.
    boxRow->addLayout(captions, 1);
    m_totalText = makeTokenLabel({}, {.role = TokenLabel::Role::Accent,
                                      .size = 20,
                                      .weight = QFont::ExtraBold,
                                      .wrap = true,
                                      .name = u"saasTotalText"_s});
    // Turns off the wrapping asked for just above, so the amount is never broken over two lines.
    m_totalText->setWordWrap(false);
    boxRow->addWidget(m_totalText, 0, Qt::AlignVCenter);
    layout->addWidget(box);

    // Any edit in these three fields recomputes the whole total; there is no partial update to
    // keep in order.
    for (AppTextField* field : {m_quota, m_unitPrice, m_discount})
        connect(field, &AppTextField::changed, this, &TenantCreateForm::updateSaasTotal);
    // The member changes only when the chosen wire value is a known currency; otherwise the former
    // currency and total stay. The member has to be set before the update, since saasInput() reads
    // it rather than the list.
    connect(m_saasCurrency, &AppDropdownFormField::valueChosen, this, [this](const QVariant& v) {
        if (const auto currency = SaleCurrency::known(v.toString())) {
            m_unitCurrency = *currency;
            updateSaasTotal();
        }
    });
    // Works like the currency above, and the update it triggers also shows or hides the discount
    // field.
    connect(m_cycle, &AppDropdownFormField::valueChosen, this, [this](const QVariant& v) {
        if (const auto cycle = BillingCycle::find(v.toString())) {
            m_billingCycle = *cycle;
            updateSaasTotal();
        }
    });
    return section;
}

// Creates one row per service from a table, then a box with the totals. The order of the table is
// a contract with whiteLabelInput(), which finds the rows by position.
QWidget* TenantCreateForm::buildWhiteLabelSection()
{
    auto* section = new QWidget;
    section->setObjectName(u"whiteLabelSection"_s);
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* heading = new QHBoxLayout;
    heading->addWidget(
        makeTokenLabel(
            u"🎨 White-Label Modüler Hizmet & Fiyat Menüsü"_s,
            {.role = TokenLabel::Role::Primary, .size = 15, .weight = QFont::Bold, .wrap = true}),
        1);
    auto* badge =
        console_card::box(u"vendorLockBadge"_s, QColor::fromRgba(console_palette::kPurple));
    auto* badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins(10, 3, 10, 3);
    badgeRow->addWidget(makeTokenLabel(
        u"Vendor Lock-in Aktif"_s,
        {.role = TokenLabel::Role::Primary, .size = 11, .weight = QFont::Bold, .wrap = true}));
    heading->addWidget(badge, 0, Qt::AlignVCenter);
    layout->addLayout(heading);
    m_brandName = makeFormField(
        {.name = u"brandNameField"_s, .config = {.label = u"Özel Marka Adı (Örn: Akasya Pro)"_s}},
        section);
    m_domain = makeFormField({.name = u"domainField"_s,
                              .config = {.label = u"Özel Domain (Örn: panel.akasyapro.com)"_s}},
                             section);
    layout->addWidget(new ConsoleFieldRow({m_brandName, m_domain}));

    // A default-constructed input supplies the starting fees and the starting choice of the
    // optional services, so the form opens with the same values the domain type uses by default.
    const WhiteLabelSaleInput defaults;
    // Moving, inserting or removing an entry shifts the indexes in whiteLabelInput() and would put
    // a fee under the wrong service. Website, branding, maintenance and monthly fee are given a
    // constant true where mobile, desktop and other services take their default choice; for those
    // four, whiteLabelInput() reads no check mark.
    const QList<WhiteLabelServiceItemConfig> items{
        {u"1. Özel Kurumsal Web Sitesi (Zorunlu Altyapı)"_s,
         u"Güvenlik ve kaynak kod koruması için site bizden olmak zorundadır."_s,
         u"wl_website_fee"_s, u"sale_currency_wl_website"_s, defaults.website, true, true},
        {u"2. Özel Markalı Web Programı & DB (Zorunlu Altyapı)"_s,
         u"Müşterinin logosu/renkleriyle çalışan ayrık tenant ve web arayüzü."_s,
         u"wl_branding_fee"_s, u"sale_currency_wl_branding"_s, defaults.branding, true, true},
        {u"3. Mobil Uygulama (App Store & Play Store)"_s,
         u"Müşterinin adına marketlerde yayınlanan özel iOS & Android uygulaması."_s,
         u"wl_mobile_fee"_s, u"sale_currency_wl_mobile"_s, defaults.mobile,
         defaults.includeMobileApp, false},
        {u"4. Masaüstü Bilgisayar Programı (Windows .exe)"_s,
         u"Ofis bilgisayarlarına yüklenecek offline/online masaüstü yazılımı."_s,
         u"wl_desktop_fee"_s, u"sale_currency_wl_desktop"_s, defaults.desktop,
         defaults.includeDesktopApp, false},
        {u"5. Yıllık Domain, SSL, Sunucu & Bakım (HER 12 AYDA BİR)"_s,
         u"Domain, SSL, App Store/Play Store hesapları ve sunucu bakım gideri."_s,
         u"wl_maintenance_fee"_s, u"sale_currency_wl_maintenance"_s, defaults.maintenance, true,
         true, true},
        {u"6. Diğer Tek Seferlik Hizmetler (Veri Aktarımı / Özel Entegrasyon)"_s,
         u"Kurulum dışındaki tek seferlik ek proje ve entegrasyon kalemleri."_s,
         u"wl_other_services_fee"_s, u"sale_currency_wl_other_services"_s, defaults.otherServices,
         defaults.includeOtherServices, false},
        {u"7. White-Label Aylık Abonelik / Kullanım Ücreti (AYLIK DÖNEMSEL)"_s,
         u"Standart SaaS ücretinden bağımsız aylık kullanım bedeli; tek seferlik borçlara eklenmez."_s,
         u"wl_monthly_fee"_s, u"sale_currency_wl_monthly"_s, defaults.monthly, true, true, false,
         u"Aylık Ücret"_s},
    };
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Dividers go between rows only, so the seven entries get six of them.
        if (i > 0)
            layout->addWidget(console_card::divider());
        auto* item = new WhiteLabelServiceItem(items.at(i));
        connect(item, &WhiteLabelServiceItem::edited, this,
                &TenantCreateForm::updateWhiteLabelSummary);
        // Appended in table order, which makes the position in this list the same as in the table:
        // website at 0, monthly fee at 6.
        m_items.append(item);
        layout->addWidget(item);
    }

    auto* box = console_card::box(u"wlSummaryBox"_s, QColor::fromRgba(console_palette::kGreen));
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(16, 12, 16, 12);
    lines->setSpacing(6);
    // Adds a caption and an empty value label as one row of the summary box. The row is a widget
    // of its own so that it can be hidden together with its caption, and both are returned for the
    // caller to keep what it needs.
    const auto addLine = [&](const QString& caption, const QString& key) {
        auto* line = new QWidget;
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(
            makeTokenLabel(caption,
                           {.role = TokenLabel::Role::Secondary, .size = 13, .wrap = true}),
            1);
        auto* value = makeTokenLabel({}, {.role = TokenLabel::Role::Primary,
                                          .size = 14,
                                          .weight = QFont::ExtraBold,
                                          .wrap = true,
                                          .name = key});
        value->setWordWrap(false);
        row->addWidget(value);
        lines->addWidget(line);
        return std::pair{line, value};
    };
    m_setupSummary =
        addLine(u"👉 Toplam Kurulum & Proje Bedeli:"_s, u"wl_setup_total_summary_text"_s).second;
    // The one row whose widget is kept too, because updateWhiteLabelSummary() hides it when there
    // is no one-time total to show. The other three keep just the value label.
    std::tie(m_oneTimeLine, m_oneTimeSummary) =
        addLine(u"👉 Tek Seferlik Toplam (Kurulum + Diğer):"_s, u"wl_one_time_total_summary_text"_s);
    m_monthlySummary = addLine(u"👉 White-Label Aylık Abonelik Ücreti (Bağımsız):"_s,
                               u"wl_monthly_total_summary_text"_s)
                           .second;
    m_maintenanceSummary = addLine(u"👉 Her 12 Ayda Bir Bakım & Sunucu Bedeli:"_s,
                                   u"wl_maintenance_total_summary_text"_s)
                               .second;
    layout->addWidget(box);
    return section;
}

// Passes the texts as typed, without parsing them. The values are matched by position, so quota,
// unit price and discount must stay in this order; swapping two of the texts would still compile
// and give a wrong total.
SaasSaleInput TenantCreateForm::saasInput() const
{
    return {m_quota->text(), m_unitPrice->text(), m_discount->text(), m_billingCycle,
            m_unitCurrency};
}

// Needs all seven rows in the list, so it must not run before buildWhiteLabelSection() has
// finished. The check mark is read for mobile, desktop and other services alone, at indexes 2, 3
// and 5; a fee is passed on even when its service is not ticked, with the flag beside it.
WhiteLabelSaleInput TenantCreateForm::whiteLabelInput() const
{
    WhiteLabelSaleInput input;
    input.website = m_items.at(0)->fee();
    input.branding = m_items.at(1)->fee();
    input.mobile = m_items.at(2)->fee();
    input.includeMobileApp = m_items.at(2)->isChecked();
    input.desktop = m_items.at(3)->fee();
    input.includeDesktopApp = m_items.at(3)->isChecked();
    input.maintenance = m_items.at(4)->fee();
    input.otherServices = m_items.at(5)->fee();
    input.includeOtherServices = m_items.at(5)->isChecked();
    input.monthly = m_items.at(6)->fee();
    input.customBrandName = m_brandName->text();
    input.customDomain = m_domain->text();
    return input;
}

// Recomputes everything from the current inputs, so it can be called at any time once the section
// exists. Hiding the discount does not clear it: its text still goes into the calculation and is
// back when the yearly cycle is chosen again.
void TenantCreateForm::updateSaasTotal()
{
    const bool yearly = m_billingCycle == BillingCycle::Yearly;
    m_discount->setVisible(yearly);
    // The label carries the sign of the chosen currency, so it has to be rebuilt whenever the
    // currency changes.
    m_unitPrice->setLabel(u"Birim Fiyat ("_s + m_unitCurrency.sign() + u"/Daire/Ay) *"_s);
    const SaasSaleTotal total = SaasSaleTotal::of(saasInput());
    m_totalCaption->setText(total.caption);
    m_totalFormula->setText(total.formula.value_or(QString()));
    // Without a formula the label is hidden as well as emptied, so it leaves no blank line under
    // the caption.
    m_totalFormula->setVisible(total.formula.has_value());
    m_totalText->setText(total.totalText);
}

// Runs on each edit of a service row and once at the end of the constructor. When there is no
// one-time total, its text is cleared and the whole row disappears, caption included.
void TenantCreateForm::updateWhiteLabelSummary()
{
    const WhiteLabelSaleSummary summary = WhiteLabelSaleSummary::of(whiteLabelInput());
    m_setupSummary->setText(summary.setupTotals);
    m_oneTimeSummary->setText(summary.oneTimeTotals.value_or(QString()));
    m_oneTimeLine->setVisible(summary.oneTimeTotals.has_value());
    m_monthlySummary->setText(summary.monthly);
    m_maintenanceSummary->setText(summary.maintenance);
}

// Returns no value when nothing is to be sent, either because there is no tenants list or because
// a field is invalid; createTenant() is not called then. Otherwise it returns the future of the
// creation.
std::optional<QFuture<QVariant>> TenantCreateForm::request()
{
    if (!m_tenants)
        return std::nullopt;
    const bool whiteLabel = m_serviceType == ServiceType::WhiteLabel;
    // These fields are needed under both models. Middle name, tax number, address, brand name and
    // domain are never added, so they cannot hold up a submission.
    QList<AppTextField*> checked{m_firstName, m_lastName, m_phone,
                                 m_email,     m_password, m_companyName};
    if (whiteLabel) {
        // The const view keeps the loop from detaching Qt's implicitly shared list, which a
        // range-for over a non-const QList may do.
        for (WhiteLabelServiceItem* item : std::as_const(m_items))
            checked.append(item->amountField());
    } else {
        checked << m_quota << m_unitPrice;
        // A hidden discount still counts, but its message could not be seen: there one outside
        // 0 to 100 counts as none, as the total shows it.
        if (m_billingCycle == BillingCycle::Yearly)
            checked << m_discount;
    }
    bool valid = true;
    // The call stands before the && on purpose: with the operands swapped, the first error would
    // short-circuit the rest. If the first name is blank and the e-mail is wrong, the flag turns
    // false at the first name, yet the e-mail is still validated.
    for (AppTextField* field : std::as_const(checked))
        valid = !field->validate() && valid; // every field shows its own message
    if (!valid)
        return std::nullopt;

    // Computed again from the fields so that the discount sent is the one the displayed total is
    // based on, not a second reading of the discount text.
    const SaasSaleTotal saas = SaasSaleTotal::of(saasInput());
    bool quotaRead = false;
    // Sets the flag to tell an unreadable quota from a real number: " 250 " gives 250, while empty
    // text gives 0 with the flag false, and 100 is sent instead.
    const int quota = m_quota->text().trimmed().toInt(&quotaRead, 10);
    // Quota, price, currency and cycle are filled for a white-label sale too, although the quota
    // and price fields are not validated there. That is why both have a fallback: 100 units, and
    // 1200 kuruş, which is 12.00. The white-label configuration is present for that model alone,
    // and a phone number that cannot be converted becomes an empty string.
    TenantCreationInput input{
        .name = m_companyName->text(),
        .tenantType = TenantType::fromString(m_tenantType->value<QString>()),
        .taxNumber = m_taxNumber->text(),
        .address = m_address->text(),
        .firstName = m_firstName->text(),
        .middleName = m_middleName->text(),
        .lastName = m_lastName->text(),
        .ownerEmail = InputRules::normalizeEmail(m_email->text()),
        .ownerPhoneNumber = InputRules::phoneToE164(m_phone->text()).value_or(QString()),
        .initialPassword = m_password->text().trimmed(),
        .serviceType = m_serviceType,
        .billingCycle = m_billingCycle,
        .unitQuota = quotaRead ? quota : 100,
        .unitPrice =
            InputRules::tryParseCurrency(m_unitPrice->text()).value_or(Money::fromKurus(1200)),
        .unitPriceCurrency = m_unitCurrency,
        .discountPercent = saas.discountPercent,
        .whiteLabelConfig = whiteLabel
                                ? std::optional(white_label_sale::configOf(whiteLabelInput()))
                                : std::nullopt,
    };
    // The creation result is passed on unchanged, as the value the dialog closes with.
    return closingWith(m_tenants->createTenant(input),
                       [](const TenantCreationResult& created) { return created; });
}

QFuture<std::optional<TenantCreationResult>>
showCreateTenantDialog(QWidget* context, const PageContext& pages, TenantsListState* tenants,
                       TemporaryPasswordGenerator generator)
{
    // The form is made before the dialog because the dialog needs two things from it: the form
    // itself as the body, and the buttons of its submission as the actions. The list behind the
    // tenants pointer must still exist when the user submits.
    auto* form = new TenantCreateForm(pages, tenants, std::move(generator));
    return AppModal::show<TenantCreationResult>(
        context,
        {.icon = u"add_business"_s,
         .title = u"Yeni Yönetim Şirketi Satış Kaydı"_s,
         .subtitle = u"SaaS Bulut veya Özel Markalı White-Label müşteri modelini yapılandırın."_s,
         .body = form,
         .actions = form->submission()->actions(),
         .maxWidth = 900});
}

} // namespace velmora

#include "moc_tenant_create_form.cpp"
