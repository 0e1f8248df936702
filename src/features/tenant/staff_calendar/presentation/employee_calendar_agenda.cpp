/*
 * Draws the focused day's agenda and decides what opens when one of its records is clicked. The
 * rows come from the events held by m_load, filtered to the focused day and put in start order,
 * each built as one clickable button that carries its own copy of the record. A click leads to
 * edit(), which chooses between bulk planning, a read-only notice, the overtime dialog and the
 * record form. When a dialog reports a save, the month is loaded again, so rows are never patched
 * in place.
 */
#include "core/async/guarded.h"
#include "features/tenant/staff_calendar/domain/calendar_labels.h"
#include "features/tenant/staff_calendar/domain/overtime_rules.h"
#include "features/tenant/staff_calendar/presentation/calendar_event_form.h"
#include "features/tenant/staff_calendar/presentation/calendar_palette.h"
#include "features/tenant/staff_calendar/presentation/employee_calendar.h"
#include "features/tenant/staff_calendar/presentation/overtime_form.h"
#include "features/tenant/staff_calendar/presentation/planner_widgets.h"
#include "shared/format/date_formats.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/frame_divider.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/notice.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <algorithm>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

// Builds a new widget on each call from m_focusedDay and m_load, and leaves placing it in the
// panel to the caller.
QWidget* EmployeeCalendar::dayAgenda()
{
    auto* box = new QWidget(m_panel);
    box->setObjectName(u"dayAgenda"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(8);
    QList<EmployeeCalendarEvent> rows;
    // The day starts at midnight in the planner's zone, not the computer's, so a record near
    // midnight is listed under the planner's date.
    const QDateTime midnight(m_focusedDay, QTime(0, 0), m_zone);
    for (const EmployeeCalendarEvent& event : m_load.value()) {
        if (event.onDay(midnight))
            rows.append(event);
    }
    // Stable, so records that start together keep their loaded order: two that begin at 09:00 do
    // not swap places between redraws.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.startsAt < b.startsAt; });
    // A thin line parts the agenda from the grid above it, seen on the panel in both themes.
    auto* divider = new FrameDivider(box);
    divider->setObjectName(u"agendaDivider"_s);
    column->addWidget(divider);
    auto* heading = new QHBoxLayout;
    heading->addWidget(makeTokenLabel(plannerLocale().toString(m_focusedDay, u"d MMMM dddd"_s),
                                      {.role = TokenLabel::Role::Primary,
                                       .size = 15,
                                       .weight = QFont::Bold,
                                       .wrap = true,
                                       .name = u"agendaDay"_s},
                                      box));
    heading->addStretch(1);
    heading->addWidget(makeTokenLabel(
        QString::number(rows.size()) + u" kayıt"_s,
        {.role = TokenLabel::Role::Muted, .size = 12, .wrap = true, .name = u"agendaCount"_s},
        box));
    column->addLayout(heading);
    if (rows.isEmpty()) {
        auto* empty = new QHBoxLayout;
        empty->addWidget(new MaterialIconView(u"event"_s, 20, TokenLabel::Role::Muted, box));
        empty->addWidget(makeTokenLabel(
            u"Bu gün için plan yok"_s,
            {.role = TokenLabel::Role::Muted, .size = 13, .wrap = true, .name = u"agendaEmpty"_s},
            box));
        auto* first = new TextButton(u"İlk kaydı ekle"_s, TextButton::Tone::Accent, box);
        first->setObjectName(u"agendaAddFirst"_s);
        // Disabled while loading because edit() returns at once then, and the click would do
        // nothing.
        first->setEnabled(!m_load.isLoading());
        // Without a record, edit() hands over to bulk(false).
        connect(first, &TextButton::clicked, this, [this] { edit(std::nullopt); });
        empty->addWidget(first);
        empty->addStretch(1);
        column->addLayout(empty);
        return box;
    }
    for (const EmployeeCalendarEvent& event : std::as_const(rows))
        column->addWidget(eventRow(event));
    return box;
}

// The row is a button without text of its own: stripe, lines and mark are children in its layout,
// so a click on the row opens the record.
QWidget* EmployeeCalendar::eventRow(const EmployeeCalendarEvent& event)
{
    // A cancelled record stays in the list, but with a muted stripe and a muted, struck-out title.
    const bool cancelled = event.status == u"CANCELLED";
    auto* row = new TextButton(QString(), TextButton::Tone::Muted, m_panel);
    row->setObjectName(u"agendaRow-"_s + event.id);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 8, 4);
    line->setSpacing(10);
    auto* stripe = new QWidget(row);
    stripe->setFixedWidth(4);
    stripe->setAttribute(Qt::WA_StyledBackground, true);
    const QColor colour =
        cancelled ? velmoraTokens(this).textMuted : QColor::fromRgba(calendarColor(event.kind));
    // name() writes the colour as #rrggbb, so any alpha in the palette value is dropped and the
    // stripe is opaque.
    stripe->setStyleSheet(u"background: %1; border-radius: 2px;"_s.arg(colour.name()));
    line->addWidget(stripe);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // The record's employee may no longer be in the list; the name is then left empty and the row
    // still appears.
    const auto employee = employeeOf(event.employeeId);
    auto* title =
        makeTokenLabel((employee ? employee->fullName : QString()) + u" · "_s + event.title,
                       {.role = cancelled ? TokenLabel::Role::Muted : TokenLabel::Role::Primary,
                        .size = 13.5,
                        .weight = QFont::DemiBold,
                        .wrap = true,
                        .name = u"agendaTitle"_s},
                       row);
    if (cancelled) {
        QFont struck = title->font();
        struck.setStrikeOut(true);
        title->setFont(struck);
    }
    texts->addWidget(title);
    texts->addWidget(makeTokenLabel(
        event.startsAt.toString(u"HH:mm"_s) + u" – "_s + event.endsAt.toString(u"HH:mm"_s)
            + u" · "_s + plannerKindLabel(event.kind),
        {.role = TokenLabel::Role::Secondary, .size = 12.5, .wrap = true, .name = u"agendaTimes"_s},
        row));
    // The time line holds hours only, so a record that ends on another date gets a second line:
    // 22:00 on 3 March to 06:00 on 4 March reads "22:00 – 06:00", then "03.03 → 04.03".
    if (event.startsAt.date() != event.endsAt.date())
        texts->addWidget(makeTokenLabel(event.startsAt.toString(u"dd.MM"_s) + u" → "_s
                                            + event.endsAt.toString(u"dd.MM"_s),
                                        {.role = TokenLabel::Role::Secondary,
                                         .size = 12.5,
                                         .wrap = true,
                                         .name = u"agendaDates"_s},
                                        row));
    if (event.location && !event.location->isEmpty())
        texts->addWidget(makeTokenLabel(*event.location,
                                        {.role = TokenLabel::Role::Muted,
                                         .size = 12.5,
                                         .wrap = true,
                                         .name = u"agendaLocation"_s},
                                        row));
    // PLANNED is the ordinary case and gets no line. For an EXTRA record the label comes from its
    // overtime data, not from the record's status.
    if (event.status != u"PLANNED") {
        const QString status =
            event.kind == u"EXTRA"
                ? overtime_rules::overtimeStateLabel(overtime_rules::stateOf(event.overtime))
                : wire_labels::labelOrValue(calendarStatusLabels, event.status);
        texts->addWidget(makeTokenLabel(status,
                                        {.role = TokenLabel::Role::Accent,
                                         .size = 12.5,
                                         .wrap = true,
                                         .name = u"agendaStatus"_s},
                                        row));
    }
    line->addLayout(texts, 1);
    // Revision 0 shows a lock because edit() opens such a record only as a notice; any other
    // revision gets the chevron.
    auto* mark = new MaterialIconView(event.revision == 0 ? u"lock"_s : u"chevron_right"_s, 20,
                                      TokenLabel::Role::Muted, row);
    mark->setObjectName(event.revision == 0 ? u"agendaLock"_s : u"agendaChevron"_s);
    line->addWidget(mark);
    // The lines do not wrap: the row is as high as its lines.
    for (auto* label : row->findChildren<TokenLabel*>())
        label->setWordWrap(false);
    // Counts the lines actually added: title and times alone give 2 * 20 + 12 = 52 pixels, and all
    // five lines give 112. A new kind of line added to this column is counted too, as long as it
    // fits in 20 pixels.
    row->setFixedHeight(int(texts->count()) * 20 + 12);
    // The button's text is empty, so assistive tools would have nothing to read without this name.
    row->setAccessibleName(title->text());
    // The record is captured by value, since the loaded list can be replaced while the row still
    // exists.
    connect(row, &TextButton::clicked, this, [this, event] { edit(event); });
    return row;
}

// The checks run from general to specific: nothing opens during a load or without a focused
// employee, no record means bulk planning, and a locked record is only shown. Past these, the
// record has a nonzero revision.
void EmployeeCalendar::edit(const std::optional<EmployeeCalendarEvent>& event)
{
    if (m_load.isLoading() || !m_focusedEmployee)
        return;
    if (!event)
        return bulk(false);
    if (event->revision == 0)
        return showLocked(*event);
    // A record without an employee id is taken as the focused employee's; the check at the top
    // ensures there is one to dereference.
    const auto employee =
        employeeOf(event->employeeId.isEmpty() ? *m_focusedEmployee : event->employeeId);
    // A record of someone no longer listed is shown, never edited without its employee.
    if (!employee)
        return showLocked(*event);
    // Closing a dialog without saving leaves the planner as it is; only a save reads the month
    // again.
    const auto reloadWhenSaved = [this](bool saved) {
        if (saved)
            load(false);
    };
    // Overtime that still stands goes to its follow-up dialog. Cancelled overtime falls through to
    // the ordinary form below.
    if (event->kind == u"EXTRA" && event->status != u"CANCELLED") {
        // Copies for the callback, which can run long after this method has returned. The event
        // refers to the clicked row's capture, and a redraw may have destroyed that row by then.
        const EmployeeCalendarEvent overtime = *event;
        const EmployeeModel owner = *employee;
        // The follow-up dialog gets a callback that opens the ordinary form for the same record.
        // The outcome reaches reloadWhenSaved, while a failure starts no reload.
        whenDone(showOvertimeDialog(
                     this, *m_repository, overtime,
                     [this, owner, overtime] {
                         return showCalendarEventForm(this, *m_repository, owner, overtime);
                     },
                     m_today()),
                 this, reloadWhenSaved, [](const std::exception_ptr&) {});
        return;
    }
    whenDone(showCalendarEventForm(this, *m_repository, *employee, *event), this, reloadWhenSaved,
             [](const std::exception_ptr&) {});
}

// Read-only view of a record. Its notes come first, then the start and end with their dates;
// without notes the first line is empty.
void EmployeeCalendar::showLocked(const EmployeeCalendarEvent& event)
{
    showNotice(this,
               {.icon = u"info"_s,
                .title = event.title,
                .subtitle = u"Mevcut personel kaydı"_s,
                .text = event.notes.value_or(QString()) + u'\n' + formatDayTime(event.startsAt)
                        + u" – "_s + formatDayTime(event.endsAt),
                .textName = u"lockedRecordBody"_s,
                .buttonName = u"lockedRecordClose"_s,
                .maxWidth = 760});
}

} // namespace velmora
