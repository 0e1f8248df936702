/*
 * Builds one form for an overtime and turns the chosen action into a repository call. The state
 * fixed at construction decides what is built: a paid overtime gets labels only, any other gets
 * the action list, three field panels and the note. Picking an action goes through `chooseAction`,
 * which shows that action's panel; picked times and days go through the setters, which refresh the
 * button texts. On submit, `request` checks the fields of the current action and either shows an
 * error or hands the call to `m_submission`. `showOvertimeDialog` wraps the form in a modal and
 * turns its result into a plain bool.
 */
#include "features/tenant/staff_calendar/presentation/overtime_form.h"

#include "core/async/guarded.h"
#include "features/tenant/staff_calendar/domain/calendar_event_rules.h"
#include "features/tenant/staff_calendar/domain/overtime_rules.h"
#include "shared/format/date_formats.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/date_picker.h"
#include "shared/widgets/date_time_picker.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace overtimeSteps = overtime_rules;

// The layout is given the panel as its parent and so installs itself; callers add their widgets
// through `layout()`.
QWidget* overtimePanel(const QString& name, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    return panel;
}

} // namespace

// The initializers read `m_event`, not `event`, which has been moved from by then. They also
// depend on the members' declaration order: `m_event` before `m_state`, and `m_state` before
// `m_action`. A state without a default action leaves `m_action` empty.
OvertimeForm::OvertimeForm(EmployeeCalendarRepository repository, EmployeeCalendarEvent event,
                           EditPlan planEditor, QDate today, QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_event(std::move(event))
    , m_editPlan(std::move(planEditor))
    , m_today(today)
    , m_state(m_event.overtime.value_or(OvertimeDetails{}).state)
    , m_action(overtimeSteps::defaultActionOf(m_state).value_or(QString()))
    , m_start(overtimeSteps::initialActualTimes(m_event).start)
    , m_end(overtimeSteps::initialActualTimes(m_event).end)
    , m_paidOn(today)
{
    setObjectName(u"overtimeForm"_s);
    // An event without overtime details falls back to default ones, the same fallback that
    // `m_state` uses.
    const OvertimeDetails details = m_event.overtime.value_or(OvertimeDetails{});

    // Made before any field, since the edit button, the paid branch, the error line and
    // `chooseAction` all need it. The lambda reads the fields only when it is called, so it may be
    // set up while they are still null.
    m_submission = new FormSubmission(
        this, {.cancelText = u"Kapat"_s, .submitText = overtimeSteps::saveTextOf(m_action)},
        [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(makeTokenLabel(
        u"Plan: "_s + formatDayTime(m_event.startsAt) + u" – "_s + formatDayTime(m_event.endsAt),
        {.role = TokenLabel::Role::Primary, .size = 13.5, .wrap = true, .name = u"overtimePlan"_s},
        this));
    // In other states `m_editPlanButton` stays null, so code that uses it must check first.
    if (m_state == u"PLANNED") {
        m_editPlanButton =
            new TextButton(u"Planı düzenle / iptal et"_s, TextButton::Tone::Accent, this);
        m_editPlanButton->setObjectName(u"overtimeEditPlan"_s);
        m_editPlanButton->setIconName(u"edit"_s);
        // Another action of the form: it opens the plan's editor, which sends on its own.
        m_submission->addAction(m_editPlanButton, [this]() -> FormSubmission::Request {
            editPlan();
            return std::nullopt;
        });
        column->addWidget(m_editPlanButton, 0, Qt::AlignLeft);
    }
    // Minutes and amount are shown whenever the details carry them, not by state.
    if (details.minutes)
        column->addWidget(makeTokenLabel(u"Gerçekleşen net süre: "_s
                                             + overtimeSteps::figureAsItCame(*details.minutes)
                                             + u" dakika"_s,
                                         {.role = TokenLabel::Role::Primary,
                                          .size = 13.5,
                                          .wrap = true,
                                          .name = u"overtimeMinutes"_s},
                                         this));
    if (details.amount)
        column->addWidget(makeTokenLabel(u"Kontrol edilmiş tutar: "_s
                                             + overtimeSteps::figureAsItCame(*details.amount)
                                             + u" TL"_s,
                                         {.role = TokenLabel::Role::Primary,
                                          .size = 13.5,
                                          .wrap = true,
                                          .name = u"overtimeAmount"_s},
                                         this));
    if (m_state == u"PAID") {
        // The payment day is text and is shown as received; a missing one shows as a dash.
        const QString paid = details.paidOn.value_or(u"—"_s);
        column->addWidget(
            makeTokenLabel(u"Ödeme tarihi: "_s + paid + u" · Personel giderine bir kez işlendi."_s,
                           {.role = TokenLabel::Role::Primary,
                            .size = 13.5,
                            .wrap = true,
                            .name = u"overtimePaid"_s},
                           this));
        // A paid overtime changes no more: the footer keeps "Kapat" alone.
        m_submission->submitButton()->setParent(this);
        // `actions()` leaves this button out of the paid footer, so the form owns it instead. The
        // explicit hide keeps it from appearing together with the form when that is shown.
        m_submission->submitButton()->hide();
        // Leaves every field pointer below null. `showValues` and `request` rely on their own
        // guards for this; `chooseAction` has none and must not be called on a paid form.
        return;
    }

    m_actionField = new AppDropdownFormField(u"İşlem"_s, this);
    m_actionField->setObjectName(u"overtimeActionField"_s);
    for (const QString& action : overtimeSteps::actionsOf(m_state))
        m_actionField->addOption(overtimeSteps::actionLabel(action), action);
    m_actionField->setValue(std::optional(m_action));
    // Connected after the initial value is set: `chooseAction` touches the three panels, which do
    // not exist yet. The constructor calls it once itself when they do.
    connect(m_actionField, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& value) { chooseAction(value.toString()); });
    column->addWidget(m_actionField);

    m_actualFields = overtimePanel(u"overtimeActualFields"_s, this);
    // The texts of this button, the end button and the payment day button start empty and are
    // filled by `showValues`.
    m_startButton = new TextButton(QString(), TextButton::Tone::Accent, m_actualFields);
    m_startButton->setObjectName(u"overtimeStartButton"_s);
    m_startButton->setIconName(u"event"_s);
    connect(m_startButton, &TextButton::clicked, this, [this] { pickActual(true); });
    m_endButton = new TextButton(QString(), TextButton::Tone::Accent, m_actualFields);
    m_endButton->setObjectName(u"overtimeEndButton"_s);
    m_endButton->setIconName(u"event_available"_s);
    connect(m_endButton, &TextButton::clicked, this, [this] { pickActual(false); });
    // A recorded break wins over the planned one: with 20 recorded and 30 planned the field starts
    // at 20, with none recorded at 30. A recorded 0 counts as recorded.
    m_break = makeFormField(
        {.name = u"overtimeBreakField"_s,
         .config = {.label = u"Gerçek mola (dakika)"_s, .keyboard = Qt::ImhFormattedNumbersOnly},
         .text = QString::number(details.breakMinutes.value_or(m_event.breakMinutes))},
        m_actualFields);
    // The element type is spelled out because the pointers are of different classes and would not
    // deduce to a common list type.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_startButton, m_endButton, m_break})
        m_actualFields->layout()->addWidget(widget);
    // Without an alignment the column would stretch the buttons over its whole width.
    m_actualFields->layout()->setAlignment(m_startButton, Qt::AlignLeft);
    m_actualFields->layout()->setAlignment(m_endButton, Qt::AlignLeft);

    m_approveFields = overtimePanel(u"overtimeApproveFields"_s, this);
    // A plain text field: the amount is read the Turkish way when it is sent.
    m_amount = makeFormField({.name = u"overtimeAmountField"_s,
                              .config = {.label = u"Kontrol edilmiş toplam mesai tutarı (TL)"_s}},
                             m_approveFields);
    m_approveFields->layout()->addWidget(m_amount);
    m_approveFields->layout()->addWidget(makeTokenLabel(
        u"Otomatik bordro hesabı değildir. Sözleşme, haftalık süre, tatil/gece çalışması ve "
        u"geçerli mevzuata göre tutarı yetkili belirler."_s,
        {.role = TokenLabel::Role::Muted,
         .size = 12.5,
         .wrap = true,
         .name = u"overtimeApproveNote"_s},
        m_approveFields));

    m_payFields = overtimePanel(u"overtimePayFields"_s, this);
    m_paidOnButton = new TextButton(QString(), TextButton::Tone::Accent, m_payFields);
    m_paidOnButton->setObjectName(u"overtimePaidOnButton"_s);
    m_paidOnButton->setIconName(u"event"_s);
    connect(m_paidOnButton, &TextButton::clicked, this, [this] { pickPaidOn(); });
    m_payFields->layout()->addWidget(m_paidOnButton);
    m_payFields->layout()->setAlignment(m_paidOnButton, Qt::AlignLeft);
    m_payFields->layout()->addWidget(makeTokenLabel(
        u"Bu işlem banka transferi yapmaz. Tam tutarda yapılmış ödemeyi personel maliyetine ve "
        u"şirket giderine tek bağlantılı kayıt olarak işler. Ayrıca elle gider eklemeyin."_s,
        {.role = TokenLabel::Role::Muted, .size = 12.5, .wrap = true, .name = u"overtimePayNote"_s},
        m_payFields));

    m_note = makeFormField({.name = u"overtimeNoteField"_s,
                            .config = {.label = u"İşlem açıklaması (zorunlu)"_s, .maxLines = 2}},
                           this);
    // All three panels join the column here; hidden ones take no room in it, so the visible one
    // sits right above the note.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_actualFields, m_approveFields, m_payFields, m_note})
        column->addWidget(widget);
    column->addWidget(m_submission->errorLine());
    // Needs all three panels to exist. It hides the two that do not belong to the default action;
    // with an empty action it hides all three and the note alone remains.
    chooseAction(m_action);
    showValues();
}

QList<QWidget*> OvertimeForm::actions() const
{
    // Must agree with the constructor, which has already taken the save button out of use for this
    // state.
    if (m_state == u"PAID")
        return {m_submission->cancelButton()};
    return m_submission->actions();
}

void OvertimeForm::save()
{
    m_submission->submit();
}

// The fields of every action live side by side: switching keeps what was typed or picked.
void OvertimeForm::chooseAction(const QString& action)
{
    m_action = action;
    m_actualFields->setVisible(m_action == u"ACTUAL");
    m_approveFields->setVisible(m_action == u"APPROVE");
    m_payFields->setVisible(m_action == u"PAY");
    // The save button is shared by the actions, so its text has to follow the choice.
    m_submission->submitButton()->setText(overtimeSteps::saveTextOf(m_action));
}

void OvertimeForm::setActualStart(const QDateTime& start)
{
    m_start = start;
    showValues();
}

void OvertimeForm::setActualEnd(const QDateTime& end)
{
    m_end = end;
    showValues();
}

void OvertimeForm::setPaidOn(const QDate& day)
{
    m_paidOn = day;
    showValues();
}

void OvertimeForm::showValues()
{
    // A null start button marks the paid form, where none of the three buttons was made; the
    // setters can still be called there and just store their value.
    if (!m_startButton)
        return;
    m_startButton->setText(u"Gerçek başlangıç: "_s + m_start.toString(u"dd.MM HH:mm"_s));
    m_endButton->setText(u"Gerçek bitiş: "_s + m_end.toString(u"dd.MM HH:mm"_s));
    m_paidOnButton->setText(u"Ödeme tarihi: "_s + formatDay(m_paidOn));
}

// Serves both ends of the actual time; `start` selects the title, the preset value and the setter.
// The picker works in the repository's zone.
void OvertimeForm::pickActual(bool start)
{
    const QString title = start ? u"Gerçek başlangıç"_s : u"Gerçek bitiş"_s;
    whenDone(
        showDateTimePicker(this, {.dayTitle = title,
                                  .timeTitle = title,
                                  .firstDate = QDate(2000, 1, 1),
                                  .lastDate = QDate(2100, 1, 1),
                                  .selected = start ? m_start : m_end,
                                  .zone = m_repository.zone()}),
        this,
        [this, start](std::optional<QDateTime> picked) {
            // A picker left without a choice yields no value, and the earlier time stays. `start`
            // is captured by copy, as this runs after `pickActual` has returned.
            if (picked)
                start ? setActualStart(*picked) : setActualEnd(*picked);
        },
        [](const std::exception_ptr&) {});
}

// The latest day offered is `m_today`, handed in at construction and not read from the clock
// again, so a form left open past midnight keeps its limit.
void OvertimeForm::pickPaidOn()
{
    whenDone(
        showDatePicker(this, {.title = u"Ödeme tarihi"_s,
                              .firstDate = QDate(2020, 1, 1),
                              .lastDate = m_today,
                              .selected = m_paidOn}),
        this,
        [this](std::optional<QDate> day) {
            if (day)
                setPaidOn(*day);
        },
        [](const std::exception_ptr&) {});
}

void OvertimeForm::editPlan()
{
    // Calling an empty `std::function` would throw, so a form opened without a plan editor ignores
    // the click.
    if (!m_editPlan)
        return;
    whenDone(
        m_editPlan(), this,
        [this](bool saved) {
            // Only a saved plan closes the dialog, with the same `true` a saved action gives;
            // leaving the editor returns to this form with its input intact.
            if (saved)
                AppModal::close(this, true);
        },
        [](const std::exception_ptr&) {});
}

// No value means that nothing is sent. Checks run in order and stop at the first failure: the note
// first, then the fields of the chosen action.
std::optional<QFuture<QVariant>> OvertimeForm::request()
{
    // Also protects the lines below, since `m_note` is null on a paid form.
    if (m_state == u"PAID")
        return std::nullopt;
    if (InputRules::isBlank(m_note->text())) {
        m_submission->showError(overtimeSteps::kNoteRequired.toString());
        return std::nullopt;
    }
    // Only the current action's values are added below. An amount typed under "APPROVE" is
    // therefore not sent after switching to "PAY", though its field still holds it.
    OvertimeAction action{.action = m_action, .note = m_note->text()};
    if (m_action == u"ACTUAL") {
        // The text has to read as whole minutes; otherwise the error is shown and the recorded
        // times are not sent either.
        const std::optional<int> minutes = calendar_event_rules::wholeMinutes(m_break->text());
        if (!minutes) {
            m_submission->showError(u"Mola dakikasını doğru girin."_s);
            return std::nullopt;
        }
        action.actualStart = m_start;
        action.actualEnd = m_end;
        action.breakMinutes = *minutes;
    } else if (m_action == u"APPROVE") {
        // Parsing the typed amount belongs to the domain rules; here a missing result only means
        // an error line and no call.
        const std::optional<Money> amount = overtimeSteps::approvedAmount(m_amount->text());
        if (!amount) {
            m_submission->showError(overtimeSteps::kAmountInvalid.toString());
            return std::nullopt;
        }
        action.amount = *amount;
    } else if (m_action == u"PAY") {
        action.paidOn = m_paidOn;
    }
    // The `true` given here is the dialog's result, and its type has to match the `show<bool>` in
    // `showOvertimeDialog`.
    return closingWith(m_repository.overtimeAction(m_event, action), [] { return true; });
}

QFuture<bool> showOvertimeDialog(QWidget* context, EmployeeCalendarRepository repository,
                                 const EmployeeCalendarEvent& event,
                                 OvertimeForm::EditPlan editPlan, QDate today)
{
    // Made without a parent and passed to the modal as its body. It has to exist first, because
    // the subtitle and the footer are taken from it.
    auto* form = new OvertimeForm(std::move(repository), event, std::move(editPlan), today);
    // A dialog dismissed without a result yields an empty optional, which callers receive as
    // `false`.
    return AppModal::show<bool>(context,
                                {.icon = u"more_time"_s,
                                 .title = u"Mesai takibi"_s,
                                 .subtitle = overtime_rules::overtimeStateLabel(form->state()),
                                 .body = form,
                                 .actions = form->actions(),
                                 .maxWidth = 760,
                                 .closeButton = false})
        .then([](std::optional<bool> saved) { return saved.value_or(false); });
}

} // namespace velmora

#include "moc_overtime_form.cpp"
