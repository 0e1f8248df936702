/*
 * Holds the body of a dialog that edits one existing calendar record. The constructor copies the
 * record's kind, status, start and end into members, which the dropdowns and pickers then
 * overwrite, while title, place, break and notes stay in their text fields until they are read.
 * save() hands over to the FormSubmission, whose callback request() checks the input and builds
 * the edit from both sources. showCalendarEventForm() wraps the form in a modal and reduces its
 * outcome to a bool.
 */
#include "features/tenant/staff_calendar/presentation/calendar_event_form.h"

#include "core/async/guarded.h"
#include "features/tenant/staff_calendar/domain/calendar_event_rules.h"
#include "features/tenant/staff_calendar/domain/calendar_labels.h"
#include "shared/format/date_formats.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/date_time_picker.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace eventFormRules = calendar_event_rules;

// The returned text is the error to show; nullopt means the title passes.
std::optional<QString> calendarEventTitleRule(const QString& text)
{
    return InputRules::isBlank(text) ? std::optional(eventFormRules::kTitleRequired.toString())
                                     : std::nullopt;
}

// request() dereferences wholeMinutes() for the same text without testing it again, so this rule
// must keep refusing everything wholeMinutes() cannot read.
std::optional<QString> calendarEventBreakRule(const QString& text)
{
    return eventFormRules::wholeMinutes(text)
               ? std::nullopt
               : std::optional(eventFormRules::kMinutesRequired.toString());
}

} // namespace

// m_kind, m_status, m_start and m_end read the member m_event, because the parameter has been
// moved from by then. This relies on m_event being declared ahead of them in the class.
CalendarEventForm::CalendarEventForm(EmployeeCalendarRepository repository, EmployeeModel employee,
                                     EmployeeCalendarEvent event, QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_employee(std::move(employee))
    , m_event(std::move(event))
    , m_kind(m_event.kind)
    , m_status(m_event.status)
    , m_start(m_event.startsAt)
    , m_end(m_event.endsAt)
{
    setObjectName(u"calendarEventForm"_s);
    // The callback reaches the text fields created further down, so it must not run before the
    // constructor is through.
    m_submission = new FormSubmission(this, {}, [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    m_kindField = new AppDropdownFormField(u"Kayıt türü"_s, this);
    m_kindField->setObjectName(u"calendarKindField"_s);
    // The label is what the user sees; the wire text is the value that comes back in valueChosen
    // and goes into the edit.
    for (const WireLabel& kind : calendarKindLabels)
        m_kindField->addOption(kind.label.toString(), kind.wire.toString());
    m_kindField->setValue(std::optional(m_kind));
    // showStatuses() uses m_statusField, a pointer without an initial value that is set further
    // down. Nothing may choose a kind before then, which is why the first value is set ahead of
    // this connection.
    connect(m_kindField, &AppDropdownFormField::valueChosen, this, [this](const QVariant& value) {
        m_kind = value.toString();
        showStatuses();
    });

    m_title = makeFormField(
        {.name = u"calendarTitleField"_s,
         .config = {.label = u"Başlık / izin türü"_s, .validator = &calendarEventTitleRule},
         .text = m_event.title},
        this);
    m_startButton = new TextButton(QString(), TextButton::Tone::Accent, this);
    m_startButton->setObjectName(u"calendarStartButton"_s);
    m_startButton->setIconName(u"event"_s);
    connect(m_startButton, &TextButton::clicked, this, [this] { pick(true); });
    m_endButton = new TextButton(QString(), TextButton::Tone::Accent, this);
    m_endButton->setObjectName(u"calendarEndButton"_s);
    m_endButton->setIconName(u"event_available"_s);
    connect(m_endButton, &TextButton::clicked, this, [this] { pick(false); });
    // A record without a place starts with empty text. From then on the field's text is what
    // counts, and request() passes it on as it is.
    m_location = makeFormField({.name = u"calendarLocationField"_s,
                                .config = {.label = u"Görev yeri (isteğe bağlı)"_s},
                                .text = m_event.location.value_or(QString())},
                               this);
    // The keyboard hint is advice to input methods and does not stop other characters from being
    // typed, so the validator still has to check the text.
    m_break = makeFormField({.name = u"calendarBreakField"_s,
                             .config = {.label = u"Mola (dakika)"_s,
                                        .keyboard = Qt::ImhFormattedNumbersOnly,
                                        .validator = &calendarEventBreakRule},
                             .text = QString::number(m_event.breakMinutes)},
                            this);
    m_notes = makeFormField(
        {.name = u"calendarNotesField"_s,
         .config = {.label = u"Açıklama (özel sağlık bilgisi yazmayın)"_s, .maxLines = 2},
         .text = m_event.notes.value_or(QString())},
        this);
    m_statusField = new AppDropdownFormField(u"Durum"_s, this);
    m_statusField->setObjectName(u"calendarStatusField"_s);
    connect(m_statusField, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& value) { m_status = value.toString(); });
    auto* note = new TokenLabel(u"İptal edilen kayıt silinmez. Düzenleme yalnız bu kaydı "
                                u"değiştirir. İzin ve rapor planları resmi izin bakiyesinden "
                                u"otomatik düşülmez."_s,
                                TokenLabel::Role::Muted, 12.5, QFont::Normal, this);
    note->setObjectName(u"calendarFormNote"_s);
    note->setWordWrap(true);

    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_kindField, m_title, m_startButton, m_endButton,
                                         m_location, m_break, m_notes, m_statusField, note})
        column->addWidget(widget);
    column->addWidget(m_submission->errorLine());
    // The start and end buttons and the status list were created empty; these two calls give them
    // their first content.
    showStatuses();
    showTimes();
}

void CalendarEventForm::save()
{
    m_submission->submit();
}

// The order of start and end is not checked here. Moving a record from 09:00-17:00 to the next
// day, start first, passes through a state where the start lies after the end; request() refuses
// it if it is still so on saving.
void CalendarEventForm::setStart(const QDateTime& start)
{
    m_start = start;
    showTimes();
}

void CalendarEventForm::setEnd(const QDateTime& end)
{
    m_end = end;
    showTimes();
}

// The statuses follow the kind chosen now; a status the list does not offer (a pending record,
// or a completed one turned into an overtime) stays as it is, shown as no choice.
void CalendarEventForm::showStatuses()
{
    // Blocks the field's signals until the function returns, so emptying and refilling the list
    // cannot reach the handler that writes m_status and lose the record's status.
    const QSignalBlocker quiet(m_statusField);
    m_statusField->clear();
    for (const WireLabel& status : eventFormRules::offeredStatuses(m_kind))
        m_statusField->addOption(status.label.toString(), status.wire.toString());
    m_statusField->setValue(std::optional(m_status));
}

void CalendarEventForm::showTimes()
{
    m_startButton->setText(u"Başlangıç: "_s + formatDayTime(m_start));
    m_endButton->setText(u"Bitiş: "_s + formatDayTime(m_end));
}

// One picker flow serves both ends, told apart by the flag. The repository's zone is passed along
// so that the chosen time of day is meant in the calendar's zone. A picker left without a choice,
// or one that fails, leaves the time as it was.
void CalendarEventForm::pick(bool start)
{
    whenDone(
        showDateTimePicker(this, {.dayTitle = start ? u"Başlangıç"_s : u"Bitiş"_s,
                                  .timeTitle = start ? u"Başlangıç saati"_s : u"Bitiş saati"_s,
                                  .firstDate = QDate(2000, 1, 1),
                                  .lastDate = QDate(2100, 1, 1),
                                  .selected = start ? m_start : m_end,
                                  .zone = m_repository.zone()}),
        this,
        [this, start](std::optional<QDateTime> picked) {
            if (picked)
                start ? setStart(*picked) : setEnd(*picked);
        },
        [](const std::exception_ptr&) {});
}

// Returning nullopt means that nothing is sent.
std::optional<QFuture<QVariant>> CalendarEventForm::request()
{
    bool valid = true;
    // validate() stands left of the && so that it runs for both fields. With a blank title and an
    // unreadable break both are checked in one attempt; with the operands swapped, the failed
    // title would skip the break.
    for (AppTextField* input : {m_title, m_break})
        valid = !input->validate() && valid;
    if (!valid)
        return std::nullopt;
    // An equal start and end is refused too: 09:00 to 09:00 fails, 09:00 to 09:01 passes. The
    // comparison is between moments, so a record over midnight is judged by its full dates.
    if (m_end <= m_start) {
        m_submission->showError(eventFormRules::kEndAfterStart.toString());
        return std::nullopt;
    }
    // The edit carries all values, changed or not, and the revision of the record the form was
    // opened with.
    const CalendarEventEdit edit{.kind = m_kind,
                                 .title = m_title->text(),
                                 .start = m_start,
                                 .end = m_end,
                                 .location = m_location->text(),
                                 .notes = m_notes->text(),
                                 .status = m_status,
                                 .revision = m_event.revision,
                                 .breakMinutes = *eventFormRules::wholeMinutes(m_break->text())};
    // The id makes this a change to the existing record. Whatever save() yields is replaced by
    // true, the bool that show<bool>() below expects.
    return closingWith(m_repository.save(m_employee.id, edit, m_event.id), [] { return true; });
}

QFuture<bool> showCalendarEventForm(QWidget* context, EmployeeCalendarRepository repository,
                                    const EmployeeModel& employee,
                                    const EmployeeCalendarEvent& event)
{
    // The form is built before the modal because the modal takes its action buttons from the
    // form's submission.
    auto* form = new CalendarEventForm(std::move(repository), employee, event);
    return AppModal::show<bool>(context, {.icon = u"edit_calendar"_s,
                                          .title = u"Takvim kaydını düzenle"_s,
                                          .subtitle = employee.fullName,
                                          .body = form,
                                          .actions = form->submission()->actions(),
                                          .maxWidth = 760,
                                          .closeButton = false})
        .then([](std::optional<bool> saved) { return saved.value_or(false); });
}

} // namespace velmora

#include "moc_calendar_event_form.cpp"
