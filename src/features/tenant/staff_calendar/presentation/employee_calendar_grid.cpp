/*
 * Draws the month part of the panel and handles the taps that change which days are chosen. The
 * focused day fixes the month throughout: the title, the first grid cell, the days handed to the
 * range picker and the step to another month all derive from it. Changes to the selection alone
 * call showPanel() and reuse the loaded events, while a change of period clears the selection and
 * calls load(). Each cell takes its look from dayLook(), and m_shownLooks remembers what was last
 * drawn so that new cells can change from it.
 */
#include "core/async/guarded.h"
#include "features/tenant/staff_calendar/domain/planner_rules.h"
#include "features/tenant/staff_calendar/presentation/calendar_day_cell.h"
#include "features/tenant/staff_calendar/presentation/calendar_palette.h"
#include "features/tenant/staff_calendar/presentation/employee_calendar.h"
#include "features/tenant/staff_calendar/presentation/planner_widgets.h"
#include "shared/widgets/date_range_picker.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

QWidget* EmployeeCalendar::periodRow()
{
    auto* box = new QWidget(m_panel);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeTokenLabel(plannerLocale().toString(m_focusedDay, u"MMMM yyyy"_s),
                                  {.role = TokenLabel::Role::Primary,
                                   .size = 16,
                                   .weight = QFont::DemiBold,
                                   .wrap = true,
                                   .name = u"plannerMonth"_s},
                                  box));
    row->addStretch(1);
    auto* thisMonth = new TextButton(u"Bu ay"_s, TextButton::Tone::Accent, box);
    thisMonth->setObjectName(u"plannerThisMonth"_s);
    // Returns to the day the clock gives now, not the one the planner opened on. The chosen days
    // are dropped and the month is read again, even if it is already shown.
    connect(thisMonth, &TextButton::clicked, this, [this] {
        m_focusedDay = m_today();
        m_selectedDays.clear();
        load(false);
    });
    auto* previous = new TextButton(QString(), TextButton::Tone::Muted, box);
    previous->setObjectName(u"plannerPrevious"_s);
    previous->setIconName(u"chevron_left"_s);
    previous->setToolTip(u"Önceki dönem"_s);
    previous->setAccessibleName(u"Önceki dönem"_s);
    connect(previous, &TextButton::clicked, this, [this] { move(-1); });
    auto* next = new TextButton(QString(), TextButton::Tone::Muted, box);
    next->setObjectName(u"plannerNext"_s);
    next->setIconName(u"chevron_right"_s);
    next->setToolTip(u"Sonraki dönem"_s);
    next->setAccessibleName(u"Sonraki dönem"_s);
    connect(next, &TextButton::clicked, this, [this] { move(1); });
    for (QWidget* widget : std::initializer_list<QWidget*>{thisMonth, previous, next})
        row->addWidget(widget);
    return box;
}

QWidget* EmployeeCalendar::dayTools()
{
    auto* box = new QWidget(m_panel);
    auto* row = new WrapLayout(8, Qt::AlignLeft, box);
    // The action is a generic parameter, so each button's lambda goes to connect() with its own
    // type and is stored there by value.
    const auto tool = [&](const QString& text, const QString& name, auto action) {
        auto* button = new TextButton(text, TextButton::Tone::Accent, box);
        button->setObjectName(name);
        connect(button, &TextButton::clicked, this, action);
        row->addWidget(button);
    };
    tool(u"Tarih aralığı seç"_s, u"pickDayRange"_s, [this] { pickRange(); });
    // Adds to the days already chosen and replaces none; m_selectedDays is a set, so a day picked
    // twice is still held once.
    tool(u"Hafta içini seç"_s, u"pickWeekdays"_s, [this] {
        for (const QDate& day : planner_rules::weekdaysOf(m_focusedDay))
            m_selectedDays.insert(day);
        showPanel();
    });
    // Only the selection goes. The focused day stays, and with it the month and the agenda.
    tool(u"Gün seçimini temizle"_s, u"clearDays"_s, [this] {
        m_selectedDays.clear();
        showPanel();
    });
    return box;
}

// Builds legend, weekday names and day cells anew. It also refills m_dayCells and m_shownLooks,
// which showDays() depends on when it updates the same cells without building them again.
QWidget* EmployeeCalendar::monthGrid()
{
    auto* box = new QWidget(m_panel);
    box->setObjectName(u"plannerGrid"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* legendBox = new QWidget(box);
    legendBox->setObjectName(u"plannerLegend"_s);
    auto* legend = new WrapLayout(12, Qt::AlignLeft, legendBox);
    for (QStringView kind : planner_rules::kLegendKinds) {
        auto* entry = new QWidget(legendBox);
        auto* pair = new QHBoxLayout(entry);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(6);
        auto* dot = new QLabel(entry);
        QPixmap pixmap(10, 10);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor::fromRgba(calendarColor(kind)));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(0, 0, 10, 10);
        // The painter must be finished before the label takes the pixmap, because a pixmap should
        // not be copied while it is still being painted on.
        painter.end();
        dot->setPixmap(pixmap);
        pair->addWidget(dot);
        auto* label = makeTokenLabel(plannerKindLabel(kind.toString()),
                                     {.role = TokenLabel::Role::Secondary,
                                      .size = 11.5,
                                      .wrap = true,
                                      .name = u"legendLabel"_s},
                                     entry);
        // Each entry stays on one line; the wrap layout moves whole entries to the next row
        // instead.
        label->setWordWrap(false);
        pair->addWidget(label);
        legend->addWidget(entry);
    }
    column->addWidget(legendBox);
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    for (int i = 0; i < 7; ++i) {
        auto* name = makeTokenLabel(planner_rules::kWeekdayNames.at(std::size_t(i)).toString(),
                                    {.role = TokenLabel::Role::Muted,
                                     .size = 12,
                                     .weight = QFont::DemiBold,
                                     .wrap = true,
                                     .name = u"weekdayName"_s},
                                    box);
        name->setAlignment(Qt::AlignCenter);
        grid->addWidget(name, 0, i);
    }
    const QDate first = planner_rules::monthOf(m_focusedDay);
    // The grid starts on a Monday, often in the month before: if the first falls on a Thursday,
    // the first cell is three days earlier.
    const QDate start = planner_rules::gridStart(first);
    const int rows = planner_rules::weekRows(first);
    // Read once for the whole grid, so two cells cannot both be marked as today if midnight passes
    // while it is drawn.
    const QDate today = m_today();
    QHash<QDate, CalendarDayCell::Look> shown;
    // These are plain pointers to the previous grid's cells, so they must leave the list before
    // the new ones enter it.
    m_dayCells.clear();
    for (int cell = 0; cell < rows * 7; ++cell) {
        const QDate day = start.addDays(cell);
        QString records;
        auto* dayCell = new CalendarDayCell(dayLook(day, today, records), box);
        dayCell->setToolTip(records);
        connect(dayCell, &CalendarDayCell::clicked, this, [this, day] { tapDay(day); });
        // Row 0 holds the weekday names, hence the 1. Cell 9 goes to row 1 + 9 / 7 = 2 and column
        // 9 % 7 = 2, the Wednesday of the second week.
        grid->addWidget(dayCell, 1 + cell / 7, cell % 7);
        // Must come before m_shownLooks is replaced below. A day that was not in the last drawing
        // has no earlier look and is left as built.
        if (const auto before = m_shownLooks.constFind(day); before != m_shownLooks.cend())
            dayCell->changeFrom(*before);
        shown.insert(day, dayCell->look());
        m_dayCells.append(dayCell);
    }
    // Replaced whole, so looks of days that are no longer drawn do not pile up.
    m_shownLooks = std::move(shown);
    column->addLayout(grid);
    return box;
}

// The drawn month's days take what they hold now; the cells and the grid around them stay.
void EmployeeCalendar::showDays()
{
    const QDate today = m_today();
    QHash<QDate, CalendarDayCell::Look> shown;
    for (CalendarDayCell* dayCell : std::as_const(m_dayCells)) {
        QString records;
        // The day is read back from the cell, so the dates never move here. Showing another month
        // needs monthGrid().
        dayCell->setLook(dayLook(dayCell->look().day, today, records));
        dayCell->setToolTip(records);
        shown.insert(dayCell->look().day, dayCell->look());
    }
    m_shownLooks = std::move(shown);
}

// Gives its result in two parts: the look is returned and the tooltip text is written to
// `records`, replacing whatever it held. It changes no state, so monthGrid() and showDays() share
// it.
CalendarDayCell::Look EmployeeCalendar::dayLook(const QDate& day, const QDate& today,
                                                QString& records) const
{
    const QDate first = planner_rules::monthOf(m_focusedDay);
    const auto onDay =
        planner_rules::dayRecords(m_load.value(), QDateTime(day, QTime(0, 0), m_zone));
    // The colours stand for kinds, while the count returned below is of the day's records, so the
    // two can differ: two records of one kind still count as 2.
    QList<QColor> colours;
    for (const QString& kind : planner_rules::kindsOf(onDay))
        colours.append(QColor::fromRgba(calendarColor(kind)));
    QStringList lines;
    for (const EmployeeCalendarEvent& record : onDay)
        lines.append(plannerKindLabel(record.kind) + u" · "_s + record.title);
    records = lines.isEmpty() ? u"Kayıt yok"_s : lines.join(u'\n');
    // Comparing month numbers without the year is enough, since the grid reaches only a few days
    // beyond the focused month.
    return {.day = day,
            .inMonth = day.month() == first.month(),
            .today = day == today,
            .selected = m_selectedDays.contains(day),
            .kindColors = colours,
            .records = int(onDay.size())};
}

// One tap does two things: it focuses the day for the agenda and toggles it in the selection.
// Neighbouring months' days in the grid ignore it.
void EmployeeCalendar::tapDay(const QDate& day)
{
    if (planner_rules::monthOf(day) != planner_rules::monthOf(m_focusedDay))
        return;
    // The focus moves even when the tap takes the day out of the selection, so its agenda is shown
    // either way.
    m_focusedDay = day;
    if (m_selectedDays.contains(day))
        m_selectedDays.remove(day);
    else
        m_selectedDays.insert(day);
    showPanel();
    // The redrawn grid keeps the focus on the day the person tapped.
    if (auto* cell = m_panel->findChild<CalendarDayCell*>(u"employee-calendar-day-"_s
                                                          + day.toString(u"yyyy-MM-dd"_s)))
        cell->setFocus(Qt::MouseFocusReason);
}

void EmployeeCalendar::move(int months)
{
    // Steps from the first of the month, so no day is cut short on the way: from 31 January, one
    // month forward gives 1 February. The focus lands on the first, not on the same day number.
    m_focusedDay = planner_rules::monthOf(m_focusedDay).addMonths(months);
    m_selectedDays.clear();
    load(false);
}

void EmployeeCalendar::pickRange()
{
    const QDate first = planner_rules::monthOf(m_focusedDay);
    // The last day is found by going one month on and one day back: for February 2024, 1 March
    // less a day is 29 February.
    whenDone(
        showDateRangePicker(this, std::nullopt, first, first.addMonths(1).addDays(-1)), this,
        [this](const std::optional<DateRange>& range) {
            // Without a range the selection stays as it was.
            if (!range)
                return;
            // Both ends are included: the 10th to the 12th adds three days to those already
            // chosen.
            for (QDate day = range->start; day <= range->end; day = day.addDays(1))
                m_selectedDays.insert(day);
            showPanel();
        },
        [](const std::exception_ptr&) {});
}

} // namespace velmora
