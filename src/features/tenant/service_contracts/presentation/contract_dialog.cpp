/*
 * Collects a new contract in three sections, for the customer and place, the service and its fee,
 * and an optional first contact, and sends it as one draft. showContractDialog() makes the form
 * and shows it in a modal whose buttons come from the form's submission object. Submitting runs
 * request(), which checks the fields, then the fee, and only then calls the repository. The
 * service type is fixed by the caller and travels beside the draft. The caller learns only whether
 * a contract was created, not which one.
 */
#include "features/tenant/service_contracts/presentation/contract_dialog.h"

#include "features/tenant/service_contracts/domain/service_contract_rules.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_modal_section.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace rules = service_contract_rules;

// Answers the message to show, or nothing when the text will do. Surrounding spaces do not count
// and two characters are the least: " A " has a length of 1 and is refused, "AB" passes.
std::optional<QString> contractFormRequired(const QString& text)
{
    if (InputRules::trimmedLength(text) < 2)
        return u"Bu alan zorunludur."_s;
    return std::nullopt;
}

// Two fields side by side.
QWidget* contractFormPair(QWidget* left, QWidget* right)
{
    // Equal stretch gives both fields half of the width, whatever their contents.
    auto* row = new QWidget();
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    line->addWidget(left, 1);
    line->addWidget(right, 1);
    return row;
}

// Adding a widget to the layout moves it from its first parent into this box. The form's fields
// are created as children of the form and end up inside the sections, still below the form, so the
// member pointers stay usable.
QWidget* contractFormColumn(const QList<QWidget*>& widgets)
{
    auto* box = new QWidget();
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    for (QWidget* widget : widgets)
        column->addWidget(widget);
    return box;
}

} // namespace

ContractForm::ContractForm(ServiceContractRepository contracts, QString serviceType, QDate today,
                           QWidget* parent)
    : QWidget(parent)
    , m_contracts(std::move(contracts))
    , m_serviceType(std::move(serviceType))
{
    setObjectName(u"contractForm"_s);
    // Made before the fields, though its callback reads them: the callback runs on submit, when
    // the constructor is long done. It must exist before the layout at the end, which takes its
    // error line.
    m_submission =
        new FormSubmission(this, {.submitText = u"Sözleşmeyi oluştur"_s, .submitIcon = u"check"_s},
                           [this] { return request(); });
    const QString word = rules::serviceWord(m_serviceType);
    const QString lower = word.toLower();

    m_client = makeFormField(
        {.name = u"contractClient"_s,
         .config = {.label = u"Kurumsal müşteri / muhatap"_s, .validator = &contractFormRequired}},
        this);
    m_location = makeFormField(
        {.name = u"contractLocation"_s,
         .config = {.label = u"Hizmet verilen site / konum"_s, .validator = &contractFormRequired}},
        this);
    // Has no validator, so request() does not check it and an empty address is sent as it is.
    m_address = makeFormField(
        {.name = u"contractAddress"_s, .config = {.label = u"Adres (opsiyonel)"_s, .maxLines = 2}},
        this);
    // Starts on the page's day and reaches from 2020 to the end of the tenth year ahead: for a day
    // in 2025 the last one is 31 December 2035.
    m_start = new AppDateField(u"Sözleşme başlangıcı"_s, today, QDate(2020, 1, 1),
                               QDate(today.year() + 10, 12, 31), this);
    m_start->setObjectName(u"contractStart"_s);
    m_billingDay = new AppDropdownFormField(u"Aylık son ödeme günü"_s, this);
    m_billingDay->setObjectName(u"contractBillingDay"_s);
    // Stops at 28, the last day that every month has; a due day of 30 would not exist in February.
    for (int day = 1; day <= 28; ++day)
        m_billingDay->addOption(u"Her ayın "_s + QString::number(day) + u". günü"_s, day);
    m_billingDay->setValue(std::optional(1));
    auto* client =
        new AppModalSection(u"apartment"_s, u"Müşteri ve hizmet noktası"_s,
                            u"Sözleşmeyi yaptığınız kurum ile hizmet verilen konumu ayrı yazın."_s,
                            contractFormColumn({contractFormPair(m_client, m_location), m_address,
                                                contractFormPair(m_start, m_billingDay)}));

    // A plain display, not a field: the service type comes from the caller and cannot be changed
    // in the form.
    auto* type = new QWidget(this);
    type->setObjectName(u"contractServiceType"_s);
    auto* typeLine = new QHBoxLayout(type);
    typeLine->setContentsMargins(0, 0, 0, 0);
    typeLine->setSpacing(8);
    typeLine->addWidget(
        new TokenLabel(u"Hizmet türü"_s, TokenLabel::Role::Muted, 12, QFont::Normal, type));
    typeLine->addWidget(new MaterialIconView(rules::serviceIcon(m_serviceType), 20,
                                             TokenLabel::Role::Accent, type));
    typeLine->addWidget(
        new TokenLabel(word + u" hizmeti"_s, TokenLabel::Role::Primary, 14, QFont::DemiBold, type));
    typeLine->addStretch(1);
    m_cycle = new AppDropdownFormField(u"Ücretlendirme dönemi"_s, this);
    m_cycle->setObjectName(u"contractCycle"_s);
    // The user sees the label, while the code behind it is what goes into the draft. The code
    // preset below must equal one of these three to select an option.
    m_cycle->addOption(u"Aylık"_s, u"MONTHLY"_s);
    m_cycle->addOption(u"Yıllık"_s, u"YEARLY"_s);
    m_cycle->addOption(u"Özel tarih aralığı"_s, u"CUSTOM"_s);
    m_cycle->setValue(std::optional(u"MONTHLY"_s));
    auto* feeNote = new TokenLabel(
        u"Bedeller seçilen dönemin toplamıdır. Alacaklar daha sonra dönem ve vade seçilerek "
        u"kaydedilir; otomatik borç oluşmaz."_s,
        TokenLabel::Role::Muted, 12.5, QFont::Normal, this);
    feeNote->setWordWrap(true);
    // The currency kind and the required flag cover the field's own check; that the amount is
    // above zero is checked in request().
    m_fee = makeFormField({.name = u"contractFee"_s,
                           .config = {.kind = AppInputKind::Currency,
                                      .label = word + u" dönem bedeli"_s,
                                      .required = true}},
                          this);
    auto* service =
        new AppModalSection(rules::serviceIcon(m_serviceType), word + u" hizmeti"_s,
                            u"Bu kayıt yalnız "_s + lower + u" hizmetleri sayfasında yönetilir."_s,
                            contractFormColumn({type, m_cycle, feeNote, m_fee}));

    // The names and the title take any text, including none. Only the phone and the email have a
    // kind of their own and are checked on submit.
    m_firstName =
        makeFormField({.name = u"contactFirstName"_s, .config = {.label = u"Ad"_s}}, this);
    m_lastName =
        makeFormField({.name = u"contactLastName"_s, .config = {.label = u"Soyad"_s}}, this);
    m_title =
        makeFormField({.name = u"contactTitle"_s, .config = {.label = u"Görevi / unvanı"_s}}, this);
    m_phone = makeFormField({.name = u"contactPhone"_s,
                             .config = {.kind = AppInputKind::TurkishPhone, .label = u"Telefon"_s}},
                            this);
    m_email = makeFormField(
        {.name = u"contactEmail"_s, .config = {.kind = AppInputKind::Email, .label = u"E-posta"_s}},
        this);
    auto* contact =
        new AppModalSection(u"person"_s, u"İlk muhatap (opsiyonel)"_s,
                            u"Ödeme ve operasyon için iletişim kurulacak kişi."_s,
                            contractFormColumn({contractFormPair(m_firstName, m_lastName),
                                                contractFormPair(m_title, m_phone), m_email}));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(client);
    column->addWidget(service);
    column->addWidget(contact);
    column->addWidget(m_submission->errorLine());
}

QDate ContractForm::startDate() const
{
    return m_start->date();
}

void ContractForm::setStartDate(QDate date)
{
    m_start->setDate(date);
}

// Goes through the same submission object as the dialog's buttons, so a save from code meets the
// same checks and shows the same messages.
void ContractForm::save()
{
    m_submission->submit();
}

// Answers nothing when the form cannot be sent, with the reason already on screen, and otherwise
// the running request.
std::optional<QFuture<QVariant>> ContractForm::request()
{
    bool valid = true;
    // validate() stands to the left of the && so that it runs even after an earlier field has
    // failed. With the operands swapped, an empty customer name would hide a wrong email until the
    // next try.
    for (AppTextField* field : {m_client, m_location, m_fee, m_phone, m_email})
        valid = !field->validate() && valid; // every field shows its own message
    if (!valid)
        return std::nullopt;
    // The amount is parsed again because the draft needs a number, not text. A fee of 0 parses but
    // has the sign 0, so it is refused here along with negative amounts, and the message goes to
    // the form's error line.
    const std::optional<Money> fee = InputRules::tryParseCurrency(m_fee->text());
    if (!fee || fee->sign() <= 0) {
        m_submission->showError(u"Geçerli bir hizmet dönem bedeli girin."_s);
        return std::nullopt;
    }
    // The texts go in as typed, without trimming here, and untouched contact fields go in as empty
    // strings. The fallbacks equal the presets of the two dropdowns: day 1 and monthly.
    const ContractDraft draft{
        .clientName = m_client->text(),
        .locationName = m_location->text(),
        .address = m_address->text(),
        .startDate = m_start->date(),
        .billingDay = m_billingDay->value<int>().value_or(1),
        .billingCycle = m_cycle->value<QString>().value_or(u"MONTHLY"_s),
        .periodFee = *fee,
        .firstName = m_firstName->text(),
        .lastName = m_lastName->text(),
        .title = m_title->text(),
        .phone = m_phone->text(),
        .email = m_email->text(),
    };
    // The created contract is reduced to true, the bool that AppModal::show<bool>() in
    // showContractDialog() expects as the dialog's result.
    return closingWith(m_contracts.create(draft, m_serviceType),
                       [](const ServiceContractModel&) { return true; });
}

QFuture<bool> showContractDialog(QWidget* context, ServiceContractRepository contracts,
                                 const QString& serviceType, QDate today)
{
    const QString word = service_contract_rules::serviceWord(serviceType);
    // The form has no parent yet; it is handed to the modal as its body. It has to exist before
    // the modal's settings are filled in, since the buttons are taken from its submission object.
    auto* form = new ContractForm(std::move(contracts), serviceType, today);
    // A dialog left without saving has no result, which becomes false, so the caller need not tell
    // leaving apart from not creating.
    return AppModal::show<bool>(
               context, {.icon = service_contract_rules::serviceIcon(serviceType),
                         .title = u"Yeni "_s + word + u" firması"_s,
                         .subtitle = word
                                     + u" hizmeti verilen firmanın sözleşme ve tahsilat dosyasını "
                                       u"oluşturun."_s,
                         .body = form,
                         .actions = form->submission()->actions(),
                         .maxWidth = 820,
                         .closeButton = false})
        .then([](std::optional<bool> created) { return created.value_or(false); });
}

} // namespace velmora

#include "moc_contract_dialog.cpp"
