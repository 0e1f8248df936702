/*
 * Builds the form for a manual collection from a company and, for one-time white-label items, for
 * an installment plan, then carries out what the operator decided. A chosen payment type fixes the
 * currency, the installment options and the proposed amount and period. Edits of the amount or the
 * planner end in update(), which derives texts and visibility from the members. FormSubmission
 * runs confirm(), which only hands back the payment, or savePlan(), which writes the plan while
 * the dialog is open. showRecordPaymentDialog() sends a confirmed payment after the dialog has
 * closed and reports the outcome through one future.
 */
#include "features/super_admin/tenants/presentation/record_payment_form.h"

#include "core/async/guarded.h"
#include "features/super_admin/tenants/data/currency_amounts.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/data/tenants_list_state.h"
#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/workspace/presentation/kit/console_card_parts.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/hues.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/date_picker.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/token_label_spec.h"

#include <memory>
#include <QBoxLayout>
#include <QFrame>
#include <QPromise>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace velmora {

namespace rules = manual_payment_rules;

namespace {

// The planner preselects 3 by value and previewInput() falls back to 3, so 3 has to stay in this
// list.
const QList<int> kPaymentInstallmentCounts{2, 3, 4, 5, 6, 8, 9, 10, 12, 18, 24, 36};

// The banner, the ledger summary, the installment options and the plan preview all write their
// amounts through here, so the same sum reads the same in each of them.
QString recordPaymentAmountText(Money amount, SaleCurrency currency)
{
    return currency_amounts::amountText(amount, currency, 2);
}

// The field is created without a parent. The caller has to put it in a layout of the form, which
// gives it its parent and thereby its owner.
AppDropdownFormField* recordPaymentDropdown(const QString& label, const QString& name)
{
    auto* field = new AppDropdownFormField(label);
    field->setObjectName(name);
    return field;
}

// Takes pairs of widget and stretch; a stretch of 0 leaves the spare width to the others. Aligning
// to the top keeps the fields level when one of them grows taller than its neighbours. The row has
// no parent until the caller adds it to a layout or sets it on a widget.
QHBoxLayout* recordPaymentRow(std::initializer_list<std::pair<QWidget*, int>> widgets)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    for (const auto& [widget, stretch] : widgets)
        row->addWidget(widget, stretch, Qt::AlignTop);
    return row;
}

} // namespace

// Creates every widget first and fills in the type, amount and period only at the end, because
// setPaymentType() ends in update(), which touches nearly all of them. m_firstDue reads the member
// m_openedAt, not the moved-from argument, and so relies on m_openedAt being declared before it in
// the class.
RecordPaymentForm::RecordPaymentForm(const PageContext& context, TenantAdminModel tenant,
                                     const ManualPaymentPreset& preset, QDateTime openedAt,
                                     QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_tenant(std::move(tenant))
    , m_openedAt(std::move(openedAt))
    , m_ledgerCurrency(preset.ledgerCurrency)
    , m_plannerOpen(preset.openInstallmentPlanner)
    , m_firstDue(rules::firstDueDate(m_openedAt.date()))
{
    setObjectName(u"recordPaymentForm"_s);
    // Has to exist before buildPlanner() runs, which registers the plan's save button with it.
    m_submission = new FormSubmission(this,
                                      {.cancelText = u"İptal"_s,
                                       .submitText = u"Tahsilatı Onayla"_s,
                                       .submitIcon = u"check"_s,
                                       .submitName = u"confirm_record_payment_btn"_s},
                                      [this] { return confirm(); });
    // The confirmation only answers; what runs is a plan's save, whose button says so.
    connect(m_submission, &FormSubmission::runningChanged, this, [this](bool running) {
        // This connection is made before buildPlanner() has created the button, hence the null
        // check.
        if (m_savePlan)
            m_savePlan->setText(running ? u"Kaydediliyor..."_s : u"Taksit Planını Kaydet"_s);
    });
    connect(m_submission, &FormSubmission::failed, this,
            [this](QAbstractButton*, const QString& message) {
                m_context.showSnack(message, {.kind = SnackBarKind::Error});
            });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    const bool whiteLabel = m_tenant.serviceType == ServiceType::WhiteLabel;
    if (!whiteLabel) {
        auto* notice =
            console_card::box(u"saasAccessNotice"_s, QColor::fromRgba(console_card::kOrange));
        auto* noticeRow = new QHBoxLayout(notice);
        noticeRow->setContentsMargins(12, 10, 12, 10);
        noticeRow->addWidget(makeTokenLabel(
            u"Tam dönem tutarı onaylandığında firma sahibi, personeller ve sakinler erişime açılır. Eksik tutar erişimi açmaz."_s,
            {.size = 12,
             .weight = QFont::Bold,
             .wrap = true,
             .name = u"saasAccessNoticeText"_s,
             .ink = console_palette::ink(QColor::fromRgba(console_card::kOrange))}));
        column->addWidget(notice);
    }

    m_typeField = recordPaymentDropdown(u"Tahsilat Kalemi / Türü *"_s, u"payment_type_dropdown"_s);
    for (const ManualPaymentTypeOption& option : rules::paymentTypeOptions(m_tenant))
        m_typeField->addOption(option.text, option.paymentType);
    // An invalid value is ignored, so the form keeps the type it had.
    connect(m_typeField, &AppDropdownFormField::valueChosen, this, [this](const QVariant& value) {
        if (value.isValid())
            setPaymentType(value.toString());
    });
    column->addWidget(m_typeField);
    // Stays in its place in the column while updateLedgerSummary() swaps its content. A type
    // without a ledger hides the whole host.
    m_ledgerHost = new QWidget;
    auto* ledgerLayout = new QVBoxLayout(m_ledgerHost);
    ledgerLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_ledgerHost);
    m_installmentField = recordPaymentDropdown(u"Taksit Seçimi (Aktif Taksit Planı Mevcut)"_s,
                                               u"payment_installment_dropdown"_s);
    connect(m_installmentField, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& value) {
                const QString id = value.toString();
                // The automatic option carries an empty string, which becomes "no installment
                // chosen" here. chooseInstallment() maps it back the same way.
                chooseInstallment(id.isEmpty() ? std::nullopt : std::optional(id));
            });
    column->addWidget(m_installmentField);

    // The validator asks for limit() and m_currency each time it runs, so it follows the type and
    // installment chosen at that moment. Text that can't be read as an amount is judged as zero.
    m_amount = makeFormField(
        {.name = u"payment_amount_input"_s,
         .config = {.kind = AppInputKind::Currency,
                    // Given at once: a label set after the text would not float above it.
                    .label = u"Tahsil Edilecek Tutar (₺) *"_s,
                    .required = true,
                    .validator =
                        [this](const QString& text) {
                            return rules::amountError(
                                InputRules::tryParseCurrency(text).value_or(Money()), limit(),
                                m_currency);
                        }}},
        this);
    connect(m_amount, &AppTextField::changed, this, &RecordPaymentForm::update);
    m_currencyField = recordPaymentDropdown(u"Döviz"_s, u"payment_currency_dropdown"_s);
    // The currency follows from the payment type and is not the operator's choice.
    // setPaymentType() refills the field with the one currency that applies.
    m_currencyField->setEnabled(false);
    m_currencyField->setFixedWidth(124);
    column->addLayout(recordPaymentRow({{m_amount, 1}, {m_currencyField, 0}}));

    m_banner =
        console_card::box(u"partial_payment_auto_banner"_s, QColor::fromRgba(console_card::kBlue));
    auto* bannerRow = new QHBoxLayout(m_banner);
    bannerRow->setContentsMargins(12, 10, 12, 10);
    m_bannerText = makeTokenLabel(
        QString(), {.size = 12,
                    .weight = QFont::Bold,
                    .wrap = true,
                    .name = u"partialPaymentText"_s,
                    .ink = console_palette::ink(QColor::fromRgba(console_card::kBlue))});
    bannerRow->addWidget(m_bannerText);
    column->addWidget(m_banner);

    // Only a blank text is refused. rewriteAmountAndPeriod() writes a proposal here, which the
    // operator may change freely until another type or installment is chosen.
    m_period = makeFormField({.name = u"payment_period_input"_s,
                              .config = {.label = u"Açıklama / Dönem *"_s,
                                         .validator =
                                             [](const QString& text) {
                                                 return InputRules::isBlank(text)
                                                            ? std::optional<QString>(
                                                                u"Dönem bilgisi zorunludur"_s)
                                                            : std::nullopt;
                                             }}},
                             this);
    m_method = recordPaymentDropdown(u"Ödeme Yöntemi"_s, u"payment_method_dropdown"_s);
    m_method->addOption(u"Havale / EFT"_s, u"BANK_TRANSFER"_s);
    m_method->addOption(u"Kredi Kartı"_s, u"CREDIT_CARD"_s);
    m_method->addOption(u"Nakit"_s, u"CASH"_s);
    // The first option is BANK_TRANSFER, the same value confirm() falls back to when the field
    // gives none.
    m_method->setCurrentIndex(0);
    column->addLayout(recordPaymentRow({{m_period, 2}, {m_method, 1}}));
    // Optional: it has no validator, and confirm() sends whatever is left here, trimmed.
    m_note = makeFormField({.name = u"payment_note_input"_s,
                            .config = {.label = u"Dekont / Banka Notu"_s},
                            .text = u"Banka Havalesi / FAST"_s},
                           this);
    column->addWidget(m_note);

    m_installmentSection = new QWidget;
    auto* section = new QVBoxLayout(m_installmentSection);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(10);
    section->addWidget(console_card::divider());
    auto* heading = new QHBoxLayout;
    heading->addWidget(
        makeTokenLabel(
            u"📊 Taksitlendirme (Aylık Abonelik Dışı Hizmetler İçin İsteğe Bağlı)"_s,
            {.role = TokenLabel::Role::Primary, .size = 13, .weight = QFont::Bold, .wrap = true}),
        1);
    // The click only flips the flag. The button starts without a text because update() writes its
    // label and icon together with the panel's visibility, so the three cannot disagree.
    m_toggle = new ActionButton({}, [this] {
        m_plannerOpen = !m_plannerOpen;
        update();
    });
    m_toggle->setObjectName(u"toggle_installment_planner_btn"_s);
    m_toggle->setLook(ActionButton::Look::Outlined);
    heading->addWidget(m_toggle, 0, Qt::AlignVCenter);
    section->addLayout(heading);
    m_planner = buildPlanner();
    section->addWidget(m_planner);
    column->addWidget(m_installmentSection);
    column->addWidget(m_submission->errorLine());

    // m_type is set before the call on purpose. setPaymentType() drops m_ledgerCurrency when the
    // type differs from m_type, and at this point that would lose the ledger currency the preset
    // brought along.
    m_type = rules::initialPaymentType(m_tenant, preset.paymentType);
    setPaymentType(m_type);
    // Has to follow setPaymentType(), which clears the installment and fills the options this one
    // is selected from.
    if (preset.installmentId)
        chooseInstallment(preset.installmentId);
}

// Builds the planner panel and every field previewInput() reads. It needs m_submission and may run
// only once per form, since it assigns the members and registers the save action. Texts that
// depend on state are left empty for update() and updatePreview().
QWidget* RecordPaymentForm::buildPlanner()
{
    auto* panel =
        console_card::box(u"installment_planner_panel"_s, QColor::fromRgba(console_card::kPurple));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    m_count = recordPaymentDropdown(u"Taksit Sayısı *"_s, u"installment_count_dropdown"_s);
    for (int count : kPaymentInstallmentCounts)
        m_count->addOption(QString::number(count) + u" Taksit"_s, count);
    m_count->setValue(std::optional(3));
    m_interestChoice =
        recordPaymentDropdown(u"Faiz Tercihi *"_s, u"interest_preference_dropdown"_s);
    m_interestChoice->addOption(u"Faizsiz Taksitlendirme"_s, false);
    m_interestChoice->addOption(u"Faizli Taksitlendirme"_s, true);
    // Matches the initial m_withInterest, which is false, so the interest row starts hidden.
    m_interestChoice->setValue(std::optional(false));
    layout->addLayout(recordPaymentRow({{m_count, 1}, {m_interestChoice, 1}}));

    m_interestRow = new QWidget;
    m_interestMethod = recordPaymentDropdown(u"Faiz Hesaplama Yöntemi (Dönem Tanımı) *"_s,
                                             u"interest_method_dropdown"_s);
    // Each option stores the method's wire value, which previewInput() turns back with
    // InterestMethod::fromString(). By the formulas in the labels, 1.000 at 10% over 3 months
    // comes to 1.100 with B, 1.300 with C and 1.331 with D.
    m_interestMethod->addOption(u"B. Toplam Dönem İçin Basit Faiz: Ana Para × (1 + Toplam Oran)"_s,
                                InterestMethod(InterestMethod::TotalPeriodSimple).wireValue());
    m_interestMethod->addOption(u"C. Aylık Basit Faiz: Ana Para × (1 + Aylık Oran × Ay Sayısı)"_s,
                                InterestMethod(InterestMethod::MonthlySimple).wireValue());
    m_interestMethod->addOption(u"D. Aylık Bileşik Faiz: Ana Para × (1 + Aylık Oran)^Ay Sayısı"_s,
                                InterestMethod(InterestMethod::MonthlyCompound).wireValue());
    m_interestMethod->setCurrentIndex(0);
    // A percentage, typed and read as an amount is ("12,5").
    m_rate =
        makeFormField({.name = u"interest_rate_input"_s,
                       .config = {.kind = AppInputKind::Currency, .label = u"Faiz Oranı (%) *"_s},
                       .text = u"10"_s},
                      m_interestRow);
    auto* interestLayout = recordPaymentRow({{m_interestMethod, 2}, {m_rate, 1}});
    interestLayout->setContentsMargins(0, 0, 0, 0);
    // The row is set on a widget of its own instead of being nested in the panel's layout, so that
    // update() can hide the method and the rate together.
    m_interestRow->setLayout(interestLayout);
    layout->addWidget(m_interestRow);

    m_firstDueButton = new ActionButton({}, [this] { pickFirstDueDate(); });
    m_firstDueButton->setObjectName(u"first_due_date_picker_btn"_s);
    m_firstDueButton->setIconName(u"event"_s);
    m_firstDueButton->setLook(ActionButton::Look::Outlined);
    m_interval = recordPaymentDropdown(u"Taksit Aralığı"_s, u"installment_interval_dropdown"_s);
    // The wire value is what is stored and read back later; the text is for display only and can
    // change without touching the saved plan.
    for (const auto value :
         {InstallmentInterval::Monthly, InstallmentInterval::Days15, InstallmentInterval::Days30}) {
        const InstallmentInterval interval(value);
        // The option is shorter than the interval's label elsewhere.
        m_interval->addOption(
            value == InstallmentInterval::Monthly ? u"Aylık"_s : console_labels::label(interval),
            interval.wireValue());
    }
    m_interval->setCurrentIndex(0);
    layout->addLayout(recordPaymentRow({{m_firstDueButton, 1}, {m_interval, 1}}));

    const QColor night = QColor::fromRgba(console_palette::kNight);
    // Dark in both themes: its texts are written for it.
    m_preview = new TintBox(TintBox::Tint{night});
    m_preview->setObjectName(u"installment_live_summary_box"_s);
    auto* previewLayout = new QVBoxLayout(m_preview);
    previewLayout->setContentsMargins(14, 12, 14, 12);
    m_previewText = makeTokenLabel(QString(), {.role = TokenLabel::Role::Primary,
                                               .size = 12,
                                               .weight = QFont::Normal,
                                               .wrap = true,
                                               .name = u"installmentPreviewText"_s});
    // updatePreview() composes this text as HTML, with a colour and size for each line.
    m_previewText->setTextFormat(Qt::RichText);
    previewLayout->addWidget(m_previewText);
    layout->addWidget(m_preview);

    m_savePlan = new ActionButton(u"Taksit Planını Kaydet"_s);
    m_savePlan->setObjectName(u"save_installment_plan_btn"_s);
    // The button gets no click handler of its own. The submission runs savePlan() for it, and the
    // constructor relabels the button from the submission's runningChanged signal.
    m_submission->addAction(
        m_savePlan, [this] { return savePlan(); }, u"Taksit planı oluşturulamadı: "_s);
    m_savePlan->setIconName(u"save"_s);
    layout->addWidget(m_savePlan, 0, Qt::AlignRight);

    // Connected only after the defaults above are set, so that setting them cannot start an
    // update() on a half-built form. All four fields share one handler, which reads the interest
    // choice again whichever of them changed.
    for (AppDropdownFormField* field : {m_count, m_interestChoice, m_interestMethod, m_interval})
        connect(field, &AppDropdownFormField::valueChosen, this, [this] {
            m_withInterest = m_interestChoice->value<bool>().value_or(false);
            update();
        });
    connect(m_rate, &AppTextField::changed, this, &RecordPaymentForm::update);
    return panel;
}

// Switches the whole form to a fee item. The order matters: the currency is worked out from the
// type and the ledger currency, and the label, the installment options and the proposed amount
// then build on both. Choosing the same type again keeps the ledger currency, but still clears the
// installment and overwrites the amount and period typed so far.
void RecordPaymentForm::setPaymentType(const QString& type)
{
    // The ledger currency belongs to the fee item it came with. Carried over to another type, it
    // would steer the currency, limit and ledger lookups of an item it was never meant for.
    if (type != m_type)
        m_ledgerCurrency.reset();
    m_type = type;
    m_installment.reset();
    m_typeField->setValue(std::optional(type));
    m_currency = rules::currencyFor(m_tenant, type, m_ledgerCurrency);
    // Cleared first, so the field holds exactly one currency and never one left from the previous
    // type.
    m_currencyField->clear();
    m_currencyField->addOption(console_labels::label(m_currency), m_currency.wireValue());
    m_currencyField->setCurrentIndex(0);
    m_amount->setLabel(u"Tahsil Edilecek Tutar ("_s + m_currency.sign() + u") *"_s);
    fillInstallments();
    rewriteAmountAndPeriod();
}

// Serves both the dropdown and the preset. Without an id it selects the automatic option, whose
// value is the empty string. The typed amount and period are replaced by the proposals for the new
// choice.
void RecordPaymentForm::chooseInstallment(const std::optional<QString>& id)
{
    m_installment = id;
    m_installmentField->setValue(std::optional(id.value_or(QString())));
    rewriteAmountAndPeriod();
}

// Offers the open installments of the item's active plan, or hides the field if there is no such
// plan. The options are cleared before that check, so none of an earlier type survive.
// setPaymentType() has reset m_installment by now, which is why the automatic option at index 0 is
// the right one to select.
void RecordPaymentForm::fillInstallments()
{
    m_installmentField->clear();
    const auto plan = m_tenant.activePlanForFeeItem(m_type, m_ledgerCurrency);
    m_installmentField->setVisible(plan.has_value());
    if (!plan)
        return;
    m_installmentField->addOption(u"Otomatik (Sıradaki Ödenmemiş Taksit)"_s, QString());
    for (const InstallmentItemModel& item : plan->installments) {
        // Installments with nothing left to pay are not offered. A partly paid one still is, with
        // its remaining amount instead of its full one.
        if (item.remainingAmount > Money())
            m_installmentField->addOption(
                QString::number(item.installmentNo) + u". Taksit ("_s + console_labels::dueDay(item)
                    + u") — Kalan: "_s
                    + recordPaymentAmountText(item.remainingAmount, plan->currency),
                item.id.value_or(QString()));
    }
    m_installmentField->setCurrentIndex(0);
}

// Puts the proposals for the current type and installment into both fields. The closing update()
// is explicit, so the banner, sections and preview are refreshed even if the new amount reads the
// same as the old one.
void RecordPaymentForm::rewriteAmountAndPeriod()
{
    m_amount->setText(InputRules::formatCurrencyForEditing(
        rules::defaultAmountFor(m_tenant, m_type, m_installment, m_ledgerCurrency)));
    m_period->setText(rules::periodTextFor(m_tenant, m_type, m_installment, m_openedAt));
    update();
}

// QWidget deletes the children only after this body has run and the form's own members, m_tenant
// among them, are destroyed. Here the fields are still alive and can be disconnected in time.
RecordPaymentForm::~RecordPaymentForm()
{
    // An amount field that loses the focus as the children go reformats its text and says so;
    // the summaries it would update are gone by then.
    for (AppTextField* field : findChildren<AppTextField*>())
        disconnect(field, nullptr, this, nullptr);
}

// Worked out anew for each call and shared by the amount's validator and the partial payment
// banner, so both judge the amount against the same bound.
ManualPaymentLimit RecordPaymentForm::limit() const
{
    return rules::limitFor(m_tenant, m_type, m_installment, m_ledgerCurrency);
}

// Brings everything that depends on state up to date. It hides QWidget::update(): a bare update()
// inside this class refreshes the form's content and does not ask for a repaint. It can be called
// at any time once the constructor has built all widgets, and calling it again without a change
// does no harm to the input.
void RecordPaymentForm::update()
{
    updateLedgerSummary();
    const auto amount = InputRules::tryParseCurrency(m_amount->text());
    // An amount that can't be read gives no rest, so the banner stays hidden while the text is
    // incomplete.
    const auto rest = amount ? rules::partialRest(*amount, limit()) : std::nullopt;
    m_banner->setVisible(rest.has_value());
    if (rest)
        m_bannerText->setText(
            u"Kısmi Tahsilat: Girilen tutar ("_s + recordPaymentAmountText(*amount, m_currency)
            + u") kalan borçtan düşük olduğu için kısmi tahsilat olarak kaydedilecek. İşlem sonrası bu kalemde kalan borç: "_s
            + recordPaymentAmountText(*rest, m_currency));

    // Both conditions are needed: a white-label tenant and a one-time item. m_plannerOpen is left
    // alone when the section hides, so the panel comes back open if the operator returns to a
    // one-time item.
    const bool section =
        m_tenant.serviceType == ServiceType::WhiteLabel && rules::isOneTime(m_type);
    m_installmentSection->setVisible(section);
    m_toggle->setText(m_plannerOpen ? u"Taksit Alanını Gizle"_s : u"Taksit Planı Oluştur"_s);
    m_toggle->setIconName(m_plannerOpen ? u"expand_less"_s : u"calendar_month"_s);
    m_planner->setVisible(section && m_plannerOpen);
    m_interestRow->setVisible(m_withInterest);
    m_firstDueButton->setText(u"İlk Vade: "_s + rules::formatDateIso(m_firstDue));
    updatePreview();
}

// Rebuilds the box with the item's total, collected and remaining amounts. The type alone is
// enough as the key, because m_ledgerCurrency changes only in setPaymentType() and only together
// with the type. Code that changed the currency by itself would leave an old summary standing.
void RecordPaymentForm::updateLedgerSummary()
{
    // Built again only for another payment type, not at every keystroke of the amount (nor when
    // a field reformats its text as the window closes around it).
    if (m_ledgerShownFor == m_type)
        return;
    m_ledgerShownFor = m_type;
    auto* layout = m_ledgerHost->layout();
    // takeAt() hands over the layout item but not its widget, so both have to be disposed of. The
    // widget goes through deleteLater(), which waits for the event loop instead of destroying it
    // in the middle of this call.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    const auto ledger = m_tenant.ledgerForFeeItem(m_type, m_ledgerCurrency);
    m_ledgerHost->setVisible(ledger.has_value());
    if (!ledger)
        return;
    auto* box = console_card::box(u"payment_modal_ledger_summary"_s,
                                  QColor::fromRgba(console_card::kPurple));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 10, 12, 10);
    auto* top = new QHBoxLayout;
    top->addWidget(
        makeTokenLabel(
            ledger->feeItemLabel,
            {.role = TokenLabel::Role::Primary, .size = 13, .weight = QFont::Bold, .wrap = true}),
        1);
    // Nothing remaining counts as paid even if the ledger's flag is not set. With 1.000 owed in
    // total, 400 paid and 600 remaining the badge is the blue partly paid one; with 0 paid and
    // 1.000 remaining it is the orange waiting one.
    const bool paid = ledger->isPaid || ledger->remainingAmount <= Money();
    const bool partly = !paid && ledger->paidAmount > Money();
    top->addWidget(console_card::badge(paid     ? u"Ödendi"_s
                                       : partly ? u"Kısmen Ödendi"_s
                                                : u"Ödeme Bekliyor"_s,
                                       QColor::fromRgba(paid     ? console_card::kGreen
                                                        : partly ? console_card::kBlue
                                                                 : console_card::kOrange),
                                       u"paymentLedgerBadge"_s));
    column->addLayout(top);
    auto* figures = new QHBoxLayout;
    // The figures use the ledger's own currency, not m_currency.
    figures->addWidget(makeTokenLabel(
        u"Toplam Bedel: "_s + recordPaymentAmountText(ledger->totalDebtAmount, ledger->currency),
        {.role = TokenLabel::Role::Secondary, .size = 12, .wrap = true}));
    figures->addWidget(makeTokenLabel(
        u"Tahsil Edilen: "_s + recordPaymentAmountText(ledger->paidAmount, ledger->currency),
        {.size = 12,
         .weight = QFont::Bold,
         .wrap = true,
         .ink = console_palette::ink(QColor::fromRgba(console_card::kGreen))}));
    figures->addWidget(makeTokenLabel(
        u"Kalan Borç: "_s + recordPaymentAmountText(ledger->remainingAmount, ledger->currency),
        {.size = 12,
         .weight = QFont::Bold,
         .wrap = true,
         .name = u"paymentLedgerRest"_s,
         .ink = console_palette::ink(QColor::fromRgba(console_card::kOrange))}));
    column->addLayout(figures);
    layout->addWidget(box);
}

// Reads the planner into one value for both updatePreview() and savePlan(), so a plan is saved
// from the same inputs it was previewed with. The principal comes from the rules for the fee item;
// the amount typed for a payment has no influence on it.
InstallmentPreviewInput RecordPaymentForm::previewInput() const
{
    // The rate is parsed as an amount, so it arrives in hundredths: "12,5" gives 1250 and, divided
    // by 100, 12.5 per cent. An unreadable rate counts as 0. With interest switched off, the rate
    // is 0 and the method InterestFree whatever the hidden fields still hold.
    const double rate =
        m_withInterest
            ? double(InputRules::tryParseCurrency(m_rate->text()).value_or(Money()).kurus()) / 100.0
            : 0.0;
    return {.feeItemCode = m_type,
            .currency = m_currency,
            .principal = rules::planPrincipal(m_tenant, m_type, m_ledgerCurrency),
            .interestRatePercent = rate,
            .interestMethod = m_withInterest
                                  ? InterestMethod::fromString(m_interestMethod->value<QString>())
                                  : InterestMethod(InterestMethod::InterestFree),
            .installmentCount = m_count->value<int>().value_or(3),
            .interval = InstallmentInterval::fromString(m_interval->value<QString>()),
            .firstDueDate = rules::formatDateIso(m_firstDue)};
}

void RecordPaymentForm::updatePreview()
{
    const InstallmentPreviewInput input = previewInput();
    // A plan past Money's bound (a rate of millions of per cent) is neither previewed nor saved.
    const auto preview = input.principal > Money()
                             ? installment_preview::calculateLocalPreview(input, m_openedAt)
                             : std::nullopt;
    // The summary and the save button appear and vanish together, so saving is offered only for a
    // plan that could be calculated.
    m_preview->setVisible(preview.has_value());
    m_savePlan->setVisible(preview.has_value());
    if (!preview)
        return;
    const InstallmentPlanModel& plan = *preview;
    const SaleCurrency currency = input.currency;
    QStringList spread;
    for (const InstallmentItemModel& item : plan.installments)
        spread.append(QString::number(item.installmentNo) + u". Taksit ("_s
                      + console_labels::dueDay(item) + u"): "_s
                      + recordPaymentAmountText(item.totalAmount, currency));
    // Light texts on the night panel, the same in both themes.
    const auto line = [](const QString& text, QRgb colour = hues::kSlate200, int size = 12) {
        // The text is escaped and inserted last. Put in earlier, a percent sign followed by a
        // digit in it, as in a rate, could be taken for a placeholder by the next arg().
        return u"<div style=\"color:%1; font-size:%2px;\">%3</div>"_s
            .arg(QColor::fromRgba(colour).name())
            .arg(size)
            .arg(text.toHtmlEscaped());
    };
    m_previewText->setText(
        line(u"📋 Anlık Taksit Özeti (Kaydetmeden Önce Hesaplama)"_s, hues::kWhite, 13)
        + line(u"• Ana Para: "_s + recordPaymentAmountText(plan.principalAmount, currency))
        + line(u"• Taksit Sayısı: "_s + QString::number(plan.installmentCount))
        + line(u"• Faiz Hesaplama Yöntemi: "_s + console_labels::label(plan.interestMethod)
               + u" ("_s + console_labels::formula(plan.interestMethod) + u')')
        + line(u"• Uygulanan Faiz Oranı: "_s
               + console_labels::interestRate(plan.interestRatePercent))
        + line(u"• Toplam Faiz Tutarı: "_s
                   + recordPaymentAmountText(plan.totalInterestAmount, currency),
               hues::kAmber300)
        + line(u"• Toplam Geri Ödeme: "_s
                   + recordPaymentAmountText(plan.totalRepaymentAmount, currency),
               hues::kGreen400, 15)
        + line(u"• Taksit Dağılımı: "_s + spread.join(u" · "_s)));
    // Taken from the text just set, with the tags removed, so that assistive tools get the words
    // without the markup. It has to stay after setText().
    m_previewText->setAccessibleName(
        m_previewText->text().remove(QRegularExpression(u"<[^>]*>"_s)));
}

// The range hangs on the year the dialog counts from, not on the chosen date: opened in 2025, it
// runs from 1 January 2024 to 31 December 2035. Dismissing the picker keeps the current date, and
// so does a failure, which is ignored.
void RecordPaymentForm::pickFirstDueDate()
{
    const int year = m_openedAt.date().year();
    whenDone(
        showDatePicker(this, {.title = u"İlk Vade"_s,
                              .firstDate = QDate(year - 1, 1, 1),
                              .lastDate = QDate(year + 10, 12, 31),
                              .selected = m_firstDue}),
        this,
        [this](std::optional<QDate> chosen) {
            if (!chosen)
                return;
            m_firstDue = *chosen;
            update();
        },
        [](std::exception_ptr) {});
}

// Starts the write of the plan, or returns no future when there is no principal to split, in which
// case nothing is sent. Values come from previewInput(); only the first due date is taken from
// m_firstDue directly, as local midnight, because the preview carries it as text.
std::optional<QFuture<QVariant>> RecordPaymentForm::savePlan()
{
    const InstallmentPreviewInput preview = previewInput();
    if (preview.principal <= Money())
        return std::nullopt;
    const InstallmentPlanInput input{
        .tenantId = m_tenant.id,
        .feeItemCode = m_type,
        .currency = m_currency,
        .principal = preview.principal,
        .installmentCount = preview.installmentCount,
        .interestMethod = preview.interestMethod,
        .interestRatePercent = preview.interestRatePercent,
        .firstDueDate = QDateTime(m_firstDue, QTime(0, 0)),
        .interval = preview.interval,
    };
    // A failure keeps the dialog with every input.
    return closingWith(
        TenantAdminRepository(m_context.client(), m_context.clock()).createInstallmentPlan(input),
        [](const TenantAdminModel&) { return RecordPaymentChoice{.planSaved = true}; });
}

// Checks the input and answers with the payment without sending it. Returning no future means the
// confirmation was refused.
std::optional<QFuture<QVariant>> RecordPaymentForm::confirm()
{
    // Both fields are validated before either result is looked at, so that one wrong field does
    // not keep the other from showing its error.
    const bool amountWrong = m_amount->validate().has_value();
    const bool periodWrong = m_period->validate().has_value();
    if (amountWrong || periodWrong)
        return std::nullopt;
    // Built only after both validators have passed. An empty installmentId stands for the
    // automatic option, and the currency is the one fixed by the type.
    ManualPaymentInput payment{
        .tenantId = m_tenant.id,
        .amount = InputRules::tryParseCurrency(m_amount->text()).value_or(Money()),
        .currency = m_currency,
        .period = m_period->text().trimmed(),
        .paymentType = m_type,
        .paymentMethod = m_method->value<QString>().value_or(u"BANK_TRANSFER"_s),
        .installmentId = m_installment,
        .description = m_note->text().trimmed(),
    };
    return FormSubmission::answer(RecordPaymentChoice{.payment = std::move(payment)});
}

// Each way out of the dialog completes the promise once, with an outcome or an exception.
// `tenants` is held as a plain pointer until the dialog closes, so it must live that long or be
// null; with null a confirmed payment is not sent and the outcome is Left.
QFuture<RecordPaymentOutcome> showRecordPaymentDialog(QWidget* context, const PageContext& pages,
                                                      TenantsListState* tenants,
                                                      const TenantAdminModel& tenant,
                                                      const ManualPaymentPreset& preset,
                                                      const std::optional<QDateTime>& openedAt)
{
    auto* form = new RecordPaymentForm(pages, tenant, preset, openedAt.value_or(pages.now()));
    // Shared because a QPromise can only be moved, while the callbacks below each need to hold it
    // until the last of them has finished.
    auto promise = std::make_shared<QPromise<RecordPaymentOutcome>>();
    promise->start();
    QFuture<RecordPaymentOutcome> outcome = promise->future();
    const auto finish = [promise](RecordPaymentOutcome value) {
        promise->addResult(value);
        promise->finish();
    };
    AppModal::show<RecordPaymentChoice>(
        context, {.icon = u"payments"_s,
                  .title = u"Manuel Ödeme, Kısmi Tahsilat & Taksitlendirme"_s,
                  .subtitle = tenant.name + u" ("_s + console_labels::label(tenant.serviceType)
                              + u") için tahsilat kaydı işleyin veya taksit planı oluşturun."_s,
                  .body = form,
                  .actions = form->submission()->actions(),
                  .maxWidth = 760})
        .then([tenants, promise, finish](std::optional<RecordPaymentChoice> choice) {
            // Covers a dialog that was dismissed as well as a choice with neither a payment nor a
            // saved plan.
            if (!choice || (!choice->payment && !choice->planSaved))
                return finish(RecordPaymentOutcome::Left);
            // A saved plan was already written from inside the dialog, so it needs no further
            // call. Past this point there is both a payment and a list to send it through.
            if (choice->planSaved || !tenants)
                return finish(choice->planSaved ? RecordPaymentOutcome::PlanSaved
                                                : RecordPaymentOutcome::Left);
            // The dialog has closed: the payment goes once, whatever was pressed meanwhile.
            tenants->recordPayment(*choice->payment)
                .then([promise, finish](QFuture<TenantAdminModel> done) {
                    // The continuation takes the future itself, not its value, so it also runs
                    // when the payment failed. result() then rethrows the failure, which is passed
                    // on to the caller's future.
                    try {
                        done.result();
                    } catch (...) {
                        promise->setException(std::current_exception());
                        promise->finish();
                        return;
                    }
                    finish(RecordPaymentOutcome::Recorded);
                });
        });
    return outcome;
}

} // namespace velmora

#include "moc_record_payment_form.cpp"
