/*
 * Builds the bulk planning form and runs its two steps through one submit button. m_ready decides
 * what a press does: while it is false, request() asks for a preview, and once answered() has set
 * it, the next press saves. Edits clear it again, so a save carries the entries that were
 * previewed. answered() only stores the result of a preview; showOutcome() draws it when the
 * submission stops running.
 */
#include "features/tenant/staff_calendar/presentation/bulk_planning_form.h"

#include "core/async/guarded.h"
#include "features/tenant/staff_calendar/domain/bulk_planning_rules.h"
#include "features/tenant/staff_calendar/domain/calendar_labels.h"
#include "shared/format/date_formats.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/check_row.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/time_picker.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace bulkRules = bulk_planning_rules;

// Two texts for the same button; showOutcome() picks one by m_ready, so the text tells which step
// the next press takes.
const QString kBulkPreviewText = u"Önizle ve kontrol et"_s;
const QString kBulkSaveText = u"Onayla ve kaydet"_s;

} // namespace

// `overtime` is settled here for the form's life: it fixes the kind to "EXTRA" and leaves out the
// kind field, so m_kindField stays null. Otherwise the kind starts as "SHIFT" and the user may
// change it. The start and end are only suggestions, which setStart() and setEnd() replace.
BulkPlanningForm::BulkPlanningForm(EmployeeCalendarRepository repository,
                                   QList<EmployeeModel> employees, QList<QDate> days, bool overtime,
                                   QWidget* snackAnchor, QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_employees(std::move(employees))
    , m_days(std::move(days))
    , m_overtime(overtime)
    , m_snackAnchor(snackAnchor)
    , m_kind(overtime ? u"EXTRA"_s : u"SHIFT"_s)
    , m_start(overtime ? QTime(18, 0) : QTime(9, 0))
    , m_end(overtime ? QTime(20, 0) : QTime(17, 0))
{
    setObjectName(u"bulkPlanningForm"_s);
    // Created before the layout because the column takes its error line and showOutcome() writes
    // on its button.
    m_submission =
        new FormSubmission(this, {.submitText = kBulkPreviewText}, [this] { return request(); });
    // The result is drawn when the run ends, whatever its end was. request() clears m_ready
    // without redrawing, so after a failed save this is also what brings the preview text back to
    // the button.
    connect(m_submission, &FormSubmission::runningChanged, this, [this](bool running) {
        if (!running)
            showOutcome();
    });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    QStringList names;
    for (const EmployeeModel& employee : m_employees)
        names.append(employee.fullName);
    QStringList dayTexts;
    for (const QDate& day : m_days)
        dayTexts.append(day.toString(u"dd.MM"_s));
    column->addWidget(makeTokenLabel(
        names.join(u", "_s),
        {.role = TokenLabel::Role::Primary, .size = 14, .wrap = true, .name = u"bulkEmployees"_s},
        this));
    column->addWidget(makeTokenLabel(
        dayTexts.join(u" · "_s),
        {.role = TokenLabel::Role::Secondary, .size = 13, .wrap = true, .name = u"bulkDays"_s},
        this));

    if (m_overtime) {
        auto* info = new QWidget(this);
        info->setObjectName(u"bulkOvertimeInfo"_s);
        auto* row = new QHBoxLayout(info);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        row->addWidget(new MaterialIconView(u"more_time"_s, 22, TokenLabel::Role::Accent, info), 0,
                       Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(makeTokenLabel(u"Ek çalışma saatlerini planlayın"_s,
                                        {.role = TokenLabel::Role::Primary,
                                         .size = 14,
                                         .wrap = true,
                                         .name = u"bulkOvertimeHeading"_s},
                                        info));
        texts->addWidget(makeTokenLabel(
            u"Bu kayıt mesaidir. Gerçekleşen süre, onay ve ödeme bu mesai kaydı üzerinden takip "
            u"edilir."_s,
            {.role = TokenLabel::Role::Secondary,
             .size = 13,
             .wrap = true,
             .name = u"bulkOvertimeText"_s},
            info));
        row->addLayout(texts, 1);
        column->addWidget(info);
    } else {
        m_kindField = new AppDropdownFormField(u"Gün durumu"_s, this);
        m_kindField->setObjectName(u"bulkKindField"_s);
        // The label is what the user reads, the wire text is the option's value and what m_kind
        // receives.
        for (QStringView kind : bulkRules::kDayStateKinds)
            m_kindField->addOption(wire_labels::labelOrValue(calendarKindLabels, kind),
                                   kind.toString());
        // Set before the handler is connected, so this first value cannot reach showKind(), which
        // needs m_timed, created further down.
        m_kindField->setValue(std::optional(m_kind));
        connect(m_kindField, &AppDropdownFormField::valueChosen, this,
                [this](const QVariant& value) {
                    m_kind = value.toString();
                    showKind();
                    invalidate();
                });
        column->addWidget(m_kindField);
    }

    // The times, the break and the location share one parent, so showKind() can hide them with a
    // single call. The notes stay outside it, since they are offered for kinds without hours too.
    m_timed = new QWidget(this);
    m_timed->setObjectName(u"bulkTimedFields"_s);
    auto* timed = new QVBoxLayout(m_timed);
    timed->setContentsMargins(0, 0, 0, 0);
    timed->setSpacing(10);
    auto* times = new QHBoxLayout;
    times->setSpacing(16);
    m_startButton = new TextButton(QString(), TextButton::Tone::Accent, m_timed);
    m_startButton->setObjectName(u"bulkStartButton"_s);
    m_startButton->setIconName(u"schedule"_s);
    connect(m_startButton, &TextButton::clicked, this, [this] { pick(true); });
    m_endButton = new TextButton(QString(), TextButton::Tone::Accent, m_timed);
    m_endButton->setObjectName(u"bulkEndButton"_s);
    m_endButton->setIconName(u"schedule"_s);
    connect(m_endButton, &TextButton::clicked, this, [this] { pick(false); });
    times->addWidget(m_startButton);
    times->addWidget(m_endButton);
    times->addStretch(1);
    timed->addLayout(times);
    m_nextDay = makeTokenLabel(
        bulkRules::kNextDayNote.toString(),
        {.role = TokenLabel::Role::Accent, .size = 13, .wrap = true, .name = u"bulkNextDayLine"_s},
        m_timed);
    timed->addWidget(m_nextDay);
    // Whatever the keyboard setting lets through, the text is parsed in request(), which stops a
    // timed kind with an unreadable break.
    m_break = makeFormField({.name = u"bulkBreakField"_s,
                             .config = {.label = u"Mola (dakika)"_s, .keyboard = Qt::ImhDigitsOnly},
                             .text = u"0"_s},
                            m_timed);
    m_location = makeFormField(
        {.name = u"bulkLocationField"_s, .config = {.label = u"Görev yeri (isteğe bağlı)"_s}},
        m_timed);
    timed->addWidget(m_break);
    timed->addWidget(m_location);
    column->addWidget(m_timed);

    m_notes = makeFormField({.name = u"bulkNotesField"_s,
                             .config = {.label = u"Açıklama / izin alt türü (isteğe bağlı)"_s}},
                            this);
    column->addWidget(m_notes);
    // These texts go into the entries, so an edit after the preview would otherwise save something
    // the service has not checked.
    for (AppTextField* field : {m_break, m_location, m_notes})
        connect(field, &AppTextField::changed, this, [this] { invalidate(); });

    auto* skip = new CheckRow(u"Dolu saatleri atla, uygun günleri kaydet"_s, this);
    skip->setObjectName(u"bulkSkipRow"_s);
    m_skip = skip->box();
    m_skip->setObjectName(u"bulkSkipBox"_s);
    // Whether a preview with clashes may be saved depends on this box, so toggling it makes the
    // earlier verdict void and asks for a new preview.
    connect(m_skip, &QCheckBox::toggled, this, [this] { invalidate(); });
    column->addWidget(skip);
    column->addWidget(makeTokenLabel(
        u"Mevcut vardiya ve izinler korunur. Atlanacak kayıtlar aşağıda gösterilir."_s,
        {.role = TokenLabel::Role::Muted, .size = 12.5, .wrap = true, .name = u"bulkSkipHelp"_s},
        this));
    column->addWidget(
        makeTokenLabel(u"Gün durumları planlamadır; izin bakiyesi ve bordro otomatik değişmez."_s,
                       {.role = TokenLabel::Role::Muted,
                        .size = 12.5,
                        .wrap = true,
                        .name = u"bulkPlanningNote"_s},
                       this));
    if (m_overtime)
        column->addWidget(makeTokenLabel(
            u"Mesai normal çalışma kaydından ayrıdır. Gerçekleşen saatleri daha sonra mesai "
            u"kartından kaydedin."_s,
            {.role = TokenLabel::Role::Muted,
             .size = 12.5,
             .wrap = true,
             .name = u"bulkOvertimeNote"_s},
            this));

    m_readyLine = makeTokenLabel(
        QString(),
        {.role = TokenLabel::Role::Primary, .size = 13, .wrap = true, .name = u"bulkReadyLine"_s},
        this);
    column->addWidget(m_readyLine);
    // A container of its own for the clash rows: showOutcome() empties and refills it without
    // touching the rest of the column.
    m_conflictList = new QWidget(this);
    m_conflictList->setObjectName(u"bulkConflicts"_s);
    m_conflictRows = new QVBoxLayout(m_conflictList);
    m_conflictRows->setContentsMargins(0, 0, 0, 0);
    m_conflictRows->setSpacing(8);
    column->addWidget(m_conflictList);
    column->addWidget(m_submission->errorLine());

    // These come last because they write to the widgets made above. They hide what does not apply
    // yet: the timed fields for a kind without hours, the ready line and the empty clash list.
    showKind();
    showTimes();
    showOutcome();
}

void BulkPlanningForm::submit()
{
    m_submission->submit();
}

// Leaves the end as it is, even when the new start lies after it; showTimes() then decides whether
// the next-day note is shown.
void BulkPlanningForm::setStart(const QTime& start)
{
    m_start = start;
    m_ready = false; // the clashes of the last preview stay listed until the next answer
    showTimes();
    showOutcome();
}

void BulkPlanningForm::setEnd(const QTime& end)
{
    m_end = end;
    // As in setStart(), only the readiness goes; the listed clashes stay for the user to compare
    // while choosing a time.
    m_ready = false;
    showTimes();
    showOutcome();
}

// Unlike the time setters, this drops the listed clashes as well. m_count keeps its old value,
// which is not seen because the ready line is hidden while m_ready is false.
void BulkPlanningForm::invalidate()
{
    m_ready = false;
    m_conflicts = {};
    showOutcome();
}

void BulkPlanningForm::showKind()
{
    // Hiding keeps what was entered, so switching to a kind without hours and back brings the same
    // times, break and location again.
    m_timed->setVisible(bulkRules::isTimedKind(m_kind));
}

void BulkPlanningForm::showTimes()
{
    // The locale is fixed to Turkish, so the times match the form's own texts whatever language
    // the system uses.
    const QLocale locale(QLocale::Turkish, QLocale::Turkey);
    m_startButton->setText(u"Başlangıç "_s + locale.toString(m_start, QLocale::ShortFormat));
    m_endButton->setText(u"Bitiş "_s + locale.toString(m_end, QLocale::ShortFormat));
    m_nextDay->setVisible(bulkRules::endsNextDay(m_start, m_end));
}

void BulkPlanningForm::showOutcome()
{
    m_submission->submitButton()->setText(m_ready ? kBulkSaveText : kBulkPreviewText);
    m_readyLine->setVisible(m_ready);
    m_readyLine->setText(
        u"%1 kayıt hazır; %2 kayıt atlanacak. Onaylayarak kaydedebilirsiniz."_s.arg(m_count).arg(
            m_conflicts.size()));
    // takeAt() hands over the layout item, which does not own its widget, so both are deleted; the
    // row's labels go with the row as its children. At the end takeAt(0) gives null and the loop
    // stops.
    while (QLayoutItem* item = m_conflictRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const BulkPlanningConflict& conflict : std::as_const(m_conflicts)) {
        QString name;
        // A clash carries only the employee's id, so the name is looked up in the list the form
        // was opened with. An id that is not there leaves the name empty, and the row still shows
        // the time and message.
        for (const EmployeeModel& employee : std::as_const(m_employees)) {
            if (employee.id == conflict.employeeId)
                name = employee.fullName;
        }
        // A clash without a start goes on as an invalid date-time, so formatDayTime() gets a value
        // in either case.
        const QDateTime at = conflict.startsAt.value_or(QDateTime());
        auto* row = new QWidget(m_conflictList);
        row->setObjectName(u"bulkConflict"_s);
        auto* lines = new QVBoxLayout(row);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        lines->addWidget(makeTokenLabel(name + u" · "_s + formatDayTime(at),
                                        {.role = TokenLabel::Role::Primary,
                                         .size = 13,
                                         .wrap = true,
                                         .name = u"bulkConflictWho"_s},
                                        row));
        lines->addWidget(makeTokenLabel(conflict.message,
                                        {.role = TokenLabel::Role::Error,
                                         .size = 12.5,
                                         .wrap = true,
                                         .name = u"bulkConflictMessage"_s},
                                        row));
        m_conflictRows->addWidget(row);
    }
    // A hidden widget takes no room in the column, so an empty list leaves no extra gap above the
    // error line.
    m_conflictList->setVisible(!m_conflicts.isEmpty());
}

// One picker serves both buttons, with `start` choosing the title, the initial time and the
// setter. An empty answer changes nothing, so a ready preview stays ready; a chosen time drops it
// even when it equals the old one.
void BulkPlanningForm::pick(bool start)
{
    whenDone(
        showTimePicker(this, {.title = start ? u"Başlangıç"_s : u"Bitiş"_s,
                              .selected = start ? m_start : m_end}),
        this,
        [this, start](std::optional<QTime> time) {
            if (time)
                start ? setStart(*time) : setEnd(*time);
        },
        [](const std::exception_ptr&) {});
}

// Checks the form, then sends either the preview or the save. An empty return means nothing was
// sent, and the error line says why.
std::optional<QFuture<QVariant>> BulkPlanningForm::request()
{
    const bool timed = bulkRules::isTimedKind(m_kind);
    const std::optional<int> breakMinutes = bulkRules::breakMinutes(m_break->text());
    // The break counts only for a timed kind. A bad text left in the hidden field does not block
    // the others, which send 0 below.
    if (timed && !breakMinutes) {
        m_submission->showError(bulkRules::kBreakInvalid.toString());
        return std::nullopt;
    }
    QStringList ids;
    for (const EmployeeModel& employee : std::as_const(m_employees))
        ids.append(employee.id);
    // Built anew from the fields for the preview and again for the save. The two agree because a
    // change of an input clears m_ready; a field added to the entries has to do the same.
    const QList<BulkPlanningEntry> entries =
        bulkRules::entries({.kind = m_kind,
                            .start = m_start,
                            .end = m_end,
                            .breakMinutes = timed ? *breakMinutes : 0,
                            .notes = m_notes->text(),
                            .location = m_location->text()},
                           m_days);
    // Must be read before m_ready is cleared on the next line, or a save would go out as another
    // preview. The first press sends a preview; if that sets m_ready, the second sends the save;
    // if the save fails, the third is a preview again.
    const bool preview = !m_ready;
    // Whatever the answer, the request returns to "not ready" until a preview says otherwise.
    m_ready = false;
    // The form may be gone by the time the answer arrives; the guarded pointer is then null and
    // the answer is dropped.
    QPointer<BulkPlanningForm> self(this);
    return steppingWith(m_repository.bulk(ids, entries, preview, m_skip->isChecked()),
                        [self](const BulkPlanningAnswer& answer) -> std::optional<QVariant> {
                            if (!self)
                                return std::nullopt;
                            return self->answered(answer);
                        });
}

// A returned value is the dialog's result and ends it; an empty return keeps the form open with
// the preview.
std::optional<QVariant> BulkPlanningForm::answered(const BulkPlanningAnswer& answer)
{
    if (answer.saved) {
        // The anchor is a guarded pointer: if that widget has been deleted, the message is left
        // out and the save still counts as done.
        if (m_snackAnchor)
            showSnackBar(m_snackAnchor,
                         u"%1 kayıt oluşturuldu. %2 çakışan kayıt atlandı."_s.arg(answer.count)
                             .arg(answer.conflicts.size()));
        return QVariant(true);
    }
    // Reached by a preview, and also by a save the service answered without saving; its clashes
    // are then shown like those of a new preview.
    m_conflicts = answer.conflicts;
    m_count = answer.count;
    // With 10 entries to save and 2 clashes the form is ready only if the skip box is ticked. With
    // none to save it is not ready, ticked or not.
    m_ready = answer.count >= 1 && (answer.conflicts.isEmpty() || m_skip->isChecked());
    return std::nullopt;
}

QFuture<bool> showBulkPlanningDialog(QWidget* context, EmployeeCalendarRepository repository,
                                     const QList<EmployeeModel>& employees,
                                     const QList<QDate>& days, bool overtime)
{
    // `context` is passed as the anchor of the snack bar, not the form, since the message appears
    // as the dialog is closing.
    auto* form = new BulkPlanningForm(std::move(repository), employees, days, overtime, context);
    // The buttons come from the form's own submission, so the dialog's action row follows the
    // form's state. A dialog left without a result yields an empty optional, which becomes false.
    return AppModal::show<bool>(context,
                                {.icon = overtime ? u"more_time"_s : u"event_available"_s,
                                 .title = overtime ? u"Toplu mesai planla"_s : u"Gün durumu ekle"_s,
                                 .subtitle = bulkRules::subtitle(employees.size(), days.size()),
                                 .body = form,
                                 .actions = form->submission()->actions(),
                                 .maxWidth = 760,
                                 .closeButton = false})
        .then([](std::optional<bool> saved) { return saved.value_or(false); });
}

} // namespace velmora

#include "moc_bulk_planning_form.cpp"
