/*
 * Builds the form that charges a property, a block or one unit, and holds the charge back until a
 * preview of it has arrived. Both the preview and the apply request send what draft() reads from
 * the fields. A current answer is kept in m_preview, and updateActions() makes the submit ready
 * only while that preview has a non-zero unit count. A changed amount, audience, basis or unit
 * amount raises m_previewGeneration, which the answer handlers compare with the value they
 * captured to recognise stale answers. The free functions at the end put the form in a modal and
 * reduce its outcome to a bool.
 */
#include "features/tenant/dues/presentation/charge_run_form.h"

#include "core/async/guarded.h"
#include "features/tenant/dues/domain/charge_run_rules.h"
#include "features/tenant/dues/domain/dues_amount_rules.h"
#include "features/tenant/dues/presentation/charge_basis_card.h"
#include "features/tenant/dues/presentation/charge_preview_view.h"
#include "features/tenant/dues/presentation/form_rows.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/format/date_formats.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_modal_section.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/text_button.h"

#include <QHBoxLayout>
#include <QSet>
#include <QTime>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace rules = charge_run_rules;

const QString kDefaultChargeType = u"PERIODIC_DUE"_s;
const QString kDefaultAudience = u"ALL_UNITS"_s;
// Equals the header's initial value of m_basis. draft() sends it for a single unit regardless of
// what m_basis holds.
const QString kEqualBasis = u"TOTAL_BY_EQUAL"_s;

// Callers static_cast the returned widget's layout to QVBoxLayout to reach addLayout() and
// addSpacing(), which QLayout does not offer. The layout installed here must therefore stay a
// QVBoxLayout, or those casts become undefined behaviour.
QWidget* column(QWidget* parent, int spacing = 14)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return widget;
}

} // namespace

// The order matters: updateActions() dereferences both m_submission and m_previewButton, so it
// runs last, after both exist. The sections connect their change handlers only after giving the
// fields their starting values, so filling in the defaults does not reach updateActions() while
// m_previewButton is still null.
ChargeRunForm::ChargeRunForm(DuesRepository dues, ChargeRunTarget target, QDate today,
                             QWidget* parent)
    : QWidget(parent)
    , m_dues(std::move(dues))
    , m_target(std::move(target))
    , m_today(today)
{
    setObjectName(u"chargeRunForm"_s);
    m_submission = new FormSubmission(this,
                                      {.submitText = u"Borçlandır"_s,
                                       .submitName = u"applyButton"_s,
                                       .errorName = u"chargeRunError"_s},
                                      [this] { return request(); });
    connect(m_submission, &FormSubmission::runningChanged, this, [this] { updateActions(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(purposeSection());
    layout->addWidget(amountSection());
    layout->addWidget(periodSection());

    m_previewView = new ChargePreviewView();
    connect(m_previewView, &ChargePreviewView::overrideSubmitted, this,
            &ChargeRunForm::setOverride);
    connect(m_previewView, &ChargePreviewView::overrideCleared, this,
            &ChargeRunForm::clearOverride);
    m_previewSection =
        new AppModalSection(u"fact_check"_s, u"Önizleme"_s,
                            u"Uygulamadan önce tutarları kontrol edin."_s, m_previewView, this);
    m_previewSection->setObjectName(u"previewSection"_s);
    // Stays hidden until showPreview() runs with a preview in m_preview.
    m_previewSection->hide();
    layout->addWidget(m_previewSection);

    layout->addWidget(m_submission->errorLine());

    m_previewButton = new ActionButton(u"Önizle"_s, [this] { requestPreview(); });
    m_previewButton->setObjectName(u"previewButton"_s);
    m_previewButton->setIconName(u"calculate"_s);
    // Beside "Borçlandır", the primary action, the preview is the outlined one.
    m_previewButton->setLook(ActionButton::Look::Outlined);
    // Owned by the dialog once it opens, like the submission's buttons.
    connect(this, &QObject::destroyed, m_previewButton, [button = m_previewButton] {
        // The button is captured by value because the form's own members are gone by the time
        // destroyed is emitted. A parent means another widget owns the button and deletes it, so
        // deleting it here as well would free it twice. With the button as the connection's
        // context, this does not run if the button goes first.
        if (!button->parent())
            delete button;
    });
    updateActions();
}

QList<QWidget*> ChargeRunForm::actions() const
{
    return {m_submission->cancelButton(), m_previewButton, m_submission->submitButton()};
}

TextButton* ChargeRunForm::cancelButton() const
{
    return m_submission->cancelButton();
}

AppButton* ChargeRunForm::applyButton() const
{
    return m_submission->appButton();
}

// Covers both kinds of request, so while either runs requestPreview() returns at once and
// chooseBasis() refuses the change.
bool ChargeRunForm::isBusy() const
{
    return m_previewing || m_submission->isRunning();
}

// For a single unit m_audience stays null and a read-only field naming the unit takes its place.
// Code that reads m_audience must check the target first, as draft() does.
QWidget* ChargeRunForm::purposeSection()
{
    const bool single = m_target.isSingleUnit();
    QWidget* body = column(nullptr);
    m_title = makeFormField({.name = u"chargeTitleField"_s,
                             .config = {.label = u"Açıklama / başlık"_s,
                                        .prefixIcon = u"title"_s,
                                        .validator = &rules::validateTitle},
                             .text = rules::defaultTitle(m_today)},
                            body);
    body->layout()->addWidget(m_title);

    m_chargeType = new AppDropdownFormField(u"Borç türü"_s, body);
    m_chargeType->setObjectName(u"chargeTypeField"_s);
    for (const WireLabel& type : rules::offeredChargeTypes())
        m_chargeType->addOption(type.label.toString(), type.wire.toString());
    m_chargeType->setValue(std::optional(kDefaultChargeType));
    if (single) {
        body->layout()->addWidget(m_chargeType);
        auto* unit =
            makeFormField({.name = u"unitScopeField"_s,
                           .config = {.label = u"Borçlandırılacak bölüm"_s, .readOnly = true},
                           .text = u"Daire "_s + m_target.unitNumber + u" · yalnız bu bölüm"_s},
                          body);
        if (auto* editor = unit->editor()) {
            QFont bold = editor->font();
            bold.setWeight(QFont::Bold);
            editor->setFont(bold);
        }
        body->layout()->addWidget(unit);
    } else {
        m_audience = new AppDropdownFormField(u"Kapsam"_s, body);
        m_audience->setObjectName(u"audienceField"_s);
        for (const WireLabel& audience : audienceLabels())
            m_audience->addOption(audience.label.toString(), audience.wire.toString());
        m_audience->setValue(std::optional(kDefaultAudience));
        // Another audience charges other units: the preview no longer holds.
        connect(m_audience, &AppDropdownFormField::valueChosen, this, [this] { discardPreview(); });
        static_cast<QVBoxLayout*>(body->layout())->addLayout(sideBySide(m_chargeType, m_audience));
    }
    auto* section = new AppModalSection(
        u"tune"_s, single ? u"Daireye yazılacak borç"_s : u"Ne için borçlandırıyorsunuz?"_s,
        scopeDescription(), body, this);
    section->setObjectName(u"purposeSection"_s);
    return section;
}

QString ChargeRunForm::scopeDescription() const
{
    const QString& name = m_target.property.name;
    // The unit is tested before the block, so a target with both set is described as the one unit.
    // draft() agrees with this by sending no block for a single unit.
    if (m_target.isSingleUnit())
        return name + u" / Daire "_s + m_target.unitNumber + u" · Yalnız bu bağımsız bölüm"_s;
    if (m_target.blockId) {
        return u"Kapsam: "_s + name + u" / "_s
               + rules::blockName(m_target.property, *m_target.blockId) + u" · Yalnız bu blok"_s;
    }
    return u"Kapsam: "_s + name + u" · Yapının tüm bağımsız bölümleri"_s;
}

// Basis cards are made only when the charge is split between units. For a single unit m_basisCards
// stays empty, and the loops over it elsewhere do nothing.
QWidget* ChargeRunForm::amountSection()
{
    const bool single = m_target.isSingleUnit();
    QWidget* body = column(nullptr, 10);
    if (!single) {
        for (const WireLabel& basis : rules::offeredBases()) {
            auto* card = new ChargeBasisCard(basis.wire.toString(), basis.label.toString(),
                                             rules::basisDescription(basis.wire), body);
            card->setChecked(card->basis() == m_basis);
            connect(card, &ChargeBasisCard::tapped, this,
                    [this, card] { chooseBasis(card->basis()); });
            m_basisCards.append(card);
            body->layout()->addWidget(card);
        }
        static_cast<QVBoxLayout*>(body->layout())->addSpacing(6);
    }
    m_amount = makeFormField({.name = u"chargeAmountField"_s,
                              .config = {.kind = AppInputKind::Currency,
                                         .label = single ? u"Daireye yazılacak tutar (₺)"_s
                                                         : u"Paylaştırılacak toplam tutar (₺)"_s,
                                         .prefixIcon = u"payments"_s,
                                         .required = true,
                                         .validator = &validatePositiveAmount}},
                             body);
    // Another amount drops the preview. The field's rewriting of what was typed when it loses
    // the focus ("1000" to "1.000,00") reads the same amount and keeps it: otherwise a click into
    // a unit's field of the preview would take the preview away.
    connect(m_amount, &AppTextField::changed, this, [this](const QString& text) {
        // Unreadable text gives nullopt, which takes part in the comparison like an amount: going
        // from 500 to unreadable text drops the preview, while going from one unreadable text to
        // another changes nothing.
        const std::optional<Money> amount = InputRules::tryParseCurrency(text);
        if (amount == m_typedAmount)
            return;
        m_typedAmount = amount;
        discardPreview();
    });
    body->layout()->addWidget(m_amount);
    auto* section = new AppModalSection(
        u"calculate"_s, single ? u"Borç tutarı"_s : u"Tutar nasıl hesaplansın?"_s,
        single ? u"Bu tutarın tamamı yalnız seçili daireye yazılır."_s
               : u"Üç yöntemden birini seçin."_s,
        body, this);
    section->setObjectName(u"amountSection"_s);
    return section;
}

// None of these fields is connected to discardPreview(), so a new month, year or due date keeps
// the preview on screen. The values reach the applied run because draft() reads them again then.
QWidget* ChargeRunForm::periodSection()
{
    QWidget* body = column(nullptr);
    m_month = new AppDropdownFormField(u"Ay"_s, body);
    m_month->setObjectName(u"periodMonthField"_s);
    for (int month = 1; month <= 12; ++month)
        m_month->addOption(monthName(month), month);
    m_month->setValue(std::optional(m_today.month()));
    m_year = new AppDropdownFormField(u"Yıl"_s, body);
    m_year->setObjectName(u"periodYearField"_s);
    for (int year : rules::offeredYears(m_today.year()))
        m_year->addOption(QString::number(year), year);
    m_year->setValue(std::optional(m_today.year()));
    static_cast<QVBoxLayout*>(body->layout())->addLayout(sideBySide(m_month, m_year));

    const DateRange bounds = rules::dueDateBounds(m_today);
    // The starting date comes from the month of m_today, not from the month field. Choosing
    // another month or year later leaves the due date as it is.
    m_dueDate = new AppDateField(u"Son ödeme tarihi"_s,
                                 rules::lastDayOfMonth(m_today.year(), m_today.month()),
                                 bounds.start, bounds.end, body);
    m_dueDate->setObjectName(u"dueDateField"_s);
    body->layout()->addWidget(m_dueDate);
    auto* section =
        new AppModalSection(u"calendar_month"_s, u"Dönem ve vade"_s,
                            u"Vadesi geçen borç raporu bu tarihe göre hesaplanır."_s, body, this);
    section->setObjectName(u"periodSection"_s);
    return section;
}

QString ChargeRunForm::dialogTitle() const
{
    return m_target.isSingleUnit() ? u"Daire "_s + m_target.unitNumber + u" borçlandırma"_s
                                   : u"Borçlandırma"_s;
}

QString ChargeRunForm::dialogSubtitle() const
{
    return m_target.property.name
           + (m_target.isSingleUnit()
                  ? u" içindeki yalnız bu bağımsız bölüme borç yazılır."_s
                  : u" · önce önizleyin, tutarları onaylayın, sonra uygulayın."_s);
}

ChargeRunDraft ChargeRunForm::draft() const
{
    // A single unit needs no split, so its run goes out with fixed values: a charge of 1.000,00 is
    // sent with the equal basis, the ALL_UNITS audience, no block and no overrides, and unitId
    // alone narrows it to the unit. The test also guards m_audience, which is null in that case.
    const bool single = m_target.isSingleUnit();
    return {.propertyId = m_target.property.id,
            .title = m_title->text(),
            .chargeType = m_chargeType->value<QString>().value_or(kDefaultChargeType),
            .basis = single ? kEqualBasis : m_basis,
            .audience =
                single ? kDefaultAudience : m_audience->value<QString>().value_or(kDefaultAudience),
            .amount = rules::amountToSend(m_amount->text()),
            .periodYear = m_year->value<int>().value_or(m_today.year()),
            .periodMonth = m_month->value<int>().value_or(m_today.month()),
            .blockId = single ? std::nullopt : m_target.blockId,
            .unitId = m_target.unitId,
            .dueAt = QDateTime(m_dueDate->date(), QTime(0, 0)),
            .overrides =
                basisIsPerUnitEditable(m_basis) && !single ? m_overrides : QList<ChargeOverride>()};
}

bool ChargeRunForm::validate()
{
    bool valid = true;
    // A field's validate() yields a message when it fails, hence the negation. The call stands
    // left of && so that it is made even when valid is already false: a rejected title does not
    // keep the amount from being checked.
    for (AppTextField* field : {m_title, m_amount})
        valid = !field->validate() && valid; // every field shows its own message
    return valid;
}

// A busy form or a failed validation returns before any state changes. previewOverrides() depends
// on this: it looks at m_previewing afterwards to learn whether a request is under way.
void ChargeRunForm::requestPreview()
{
    if (isBusy() || !validate())
        return;
    setPreviewing(true);
    m_submission->clearError();
    // Remembers which state of the form the request belongs to. If the counter is 4 now and a new
    // amount raises it to 5 before the answer comes, 4 no longer matches and the answer is
    // dropped.
    const quint64 generation = m_previewGeneration;
    whenDone(
        m_dues.previewChargeRun(draft()), this,
        [this, generation](const ChargeRunPreviewModel& preview) {
            // Comes before the generation check so that a dropped answer also unlocks the cards,
            // the cancel button and the preview button.
            setPreviewing(false);
            // Whatever raised the counter has also emptied m_preview, so showPreview() hides the
            // section here. That is needed because previewOverrides() leaves the old figures on
            // screen while it waits.
            if (generation != m_previewGeneration) {
                showPreview(); // asked for values the user has changed since
                return;
            }
            m_preview = preview;
            showPreview();
        },
        [this, generation](const std::exception_ptr& error) {
            setPreviewing(false);
            // An error about values that have since changed is left unshown, because it says
            // nothing about what the form holds now.
            if (generation == m_previewGeneration)
                m_submission->showError(tenantApiMessage(error));
        });
}

void ChargeRunForm::apply()
{
    m_submission->submit();
}

std::optional<QFuture<QVariant>> ChargeRunForm::request()
{
    // Repeats the conditions of updateActions() because apply() is public and can be called
    // without the button. Validation runs again since the title can be edited without dropping the
    // preview. Returning nullopt means there is nothing to send.
    if (m_previewing || !m_preview || m_preview->unitCount == 0 || !validate())
        return std::nullopt;
    // The returned batch is not used further; its arrival becomes true, the bool that
    // showChargeRunDialog() passes on.
    return closingWith(m_dues.applyChargeRun(draft()),
                       [](const ChargeBatchModel&) { return true; });
}

void ChargeRunForm::chooseBasis(const QString& basis)
{
    if (isBusy()) {
        // A card cannot be changed while a request runs; keep the mark on the chosen one.
        for (ChargeBasisCard* card : std::as_const(m_basisCards))
            card->setChecked(card->basis() == m_basis);
        return;
    }
    m_basis = basis;
    discardPreview();
}

// Overrides go with the preview because they were entered against its lines. The counter is raised
// even when no preview is held, since a first request may still be running and its answer would
// otherwise be accepted for the new values.
void ChargeRunForm::discardPreview()
{
    ++m_previewGeneration;
    m_overrides.clear();
    if (m_preview) {
        m_preview.reset();
        showPreview();
    }
    updateActions();
}

// Fixes one unit's amount and asks for a new preview. Text that cannot be used only shows a
// message naming the unit; the overrides and the current preview stay as they were.
void ChargeRunForm::setOverride(const ChargeRunLineModel& line, const QString& text)
{
    const std::optional<Money> amount = rules::readLineAmount(text);
    if (!amount) {
        m_submission->showError(rules::invalidLineAmountMessage(line.unitNumber));
        return;
    }
    auto existing =
        std::find_if(m_overrides.begin(), m_overrides.end(),
                     [&line](const ChargeOverride& entry) { return entry.unitId == line.unitId; });
    if (existing != m_overrides.end()) {
        // Suppose a line was fixed at 300 and the preview shows 300: submitting 300 again returns
        // here without another request. A first entry is appended even if it equals the computed
        // figure, because it pins the unit to that amount.
        if (*amount == line.amount)
            return; // already fixed at what the preview shows
        existing->amount = *amount;
    } else {
        m_overrides.append({line.unitId, *amount});
    }
    previewOverrides();
}

// Without its entry the unit is sent with no fixed amount, so the next preview works it out again.
void ChargeRunForm::clearOverride(const QString& unitId)
{
    m_overrides.removeIf([&unitId](const ChargeOverride& entry) { return entry.unitId == unitId; });
    previewOverrides();
}

void ChargeRunForm::previewOverrides()
{
    // The amounts that would be sent are no longer the ones shown: nothing can be applied until
    // they are previewed, and an answer already on its way is for the old ones.
    ++m_previewGeneration;
    m_preview.reset();
    // Must follow the increment above: requestPreview() captures the raised counter, so its own
    // answer matches while an earlier one does not.
    requestPreview();
    if (!m_previewing)
        showPreview(); // a form that cannot be previewed now keeps no figures on screen
    else
        updateActions();
}

// The flag is set first because updateActions(), called at the end, reads it both directly and
// through isBusy().
void ChargeRunForm::setPreviewing(bool previewing)
{
    m_previewing = previewing;
    // The figures are being computed: the basis and the footer wait for them (the amount stays
    // editable; a new amount drops the answer).
    m_submission->cancelButton()->setEnabled(!previewing);
    for (ChargeBasisCard* card : std::as_const(m_basisCards))
        card->setEnabled(!previewing);
    m_previewView->setBusy(previewing);
    updateActions();
}

// Brings the section in line with m_preview. Without a preview the section is only hidden; the
// view keeps its old content until the next show() replaces it.
void ChargeRunForm::showPreview()
{
    m_previewSection->setVisible(m_preview.has_value());
    if (m_preview) {
        QSet<QString> overridden;
        for (const ChargeOverride& entry : std::as_const(m_overrides))
            overridden.insert(entry.unitId);
        // The same condition decides in draft() whether overrides are sent. The two must stay
        // equal, or amounts entered in the view would be left out of the request.
        m_previewView->show(*m_preview, basisIsPerUnitEditable(m_basis) && !m_target.isSingleUnit(),
                            overridden);
    }
    updateActions();
}

void ChargeRunForm::updateActions()
{
    // An empty action is set while a preview or the apply request runs, so a press cannot start a
    // second request.
    m_previewButton->setOnPressed(isBusy() ? ActionButton::Action()
                                           : ActionButton::Action([this] { requestPreview(); }));
    // A preview with a unit count of zero is shown but cannot be applied, as there would be nobody
    // to charge.
    m_submission->setReady(!m_previewing && m_preview && m_preview->unitCount != 0);
}

QFuture<bool> showChargeRunDialog(QWidget* context, DuesRepository dues, ChargeRunTarget target,
                                  QDate today)
{
    // The form is created before the modal because it supplies the title, the subtitle and the
    // footer buttons. Leaving the dialog without a result gives nullopt, which becomes false.
    auto* form = new ChargeRunForm(std::move(dues), std::move(target), today);
    return AppModal::show<bool>(context, {.icon = u"playlist_add"_s,
                                          .title = form->dialogTitle(),
                                          .subtitle = form->dialogSubtitle(),
                                          .body = form,
                                          .actions = form->actions(),
                                          .maxWidth = 820,
                                          .closeButton = false})
        .then([](std::optional<bool> applied) { return applied.value_or(false); });
}

QFuture<bool> showUnitChargeForm(QWidget* context, const ManagedPropertyModel& property,
                                 DuesRepository dues, const QString& unitId,
                                 const QString& unitNumber, QDate today)
{
    // Setting unitId is what turns the form into its single-unit variant; unitNumber only appears
    // in texts.
    return showChargeRunDialog(
        context, std::move(dues),
        {.property = property, .blockId = std::nullopt, .unitId = unitId, .unitNumber = unitNumber},
        today);
}

} // namespace velmora

#include "moc_charge_run_form.cpp"
