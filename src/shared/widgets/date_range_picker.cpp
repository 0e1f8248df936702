/*
 * Collects the first and last day of a range on a single calendar and wraps that calendar in a
 * modal dialog. Every chosen day goes through pick, which updates the two ends, repaints the marks
 * and then emits rangeChanged. The dialog listens to that signal to give its save button an action
 * or take it away. An invalid m_start means nothing is picked yet, and an invalid m_end means the
 * range is half picked.
 */
#include "shared/widgets/date_range_picker.h"

#include "shared/format/date_formats.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/token_label.h"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
const QString kDateRangePickerTitle = u"Tarih aralığı seçin"_s;
const QString kDateRangePickerSubtitle = u"Önce başlangıç, sonra bitiş gününü seçin."_s;
const QString kNoSelection = u"Başlangıç – Bitiş"_s;
const QString kCancel = u"İptal"_s;
const QString kSave = u"Kaydet"_s;

QString dayText(QDate date)
{
    return date.isValid() ? formatDay(date) : u"…"_s;
}
} // namespace

DateRangePicker::DateRangePicker(const std::optional<DateRange>& current, QDate firstDate,
                                 QDate lastDate, QWidget* parent)
    : QWidget(parent)
    , m_calendar(new QCalendarWidget(this))
    , m_summary(new TokenLabel({}, TokenLabel::Role::Primary, 18, QFont::Bold, this))
{
    setObjectName(u"dateRangePicker"_s);
    if (current) {
        m_start = current->start;
        m_end = current->end;
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    m_summary->setObjectName(u"dateRangeSummary"_s);
    column->addWidget(m_summary);
    m_calendar->setObjectName(u"dateRangeCalendar"_s);
    m_calendar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setDateRange(firstDate, lastDate);
    m_calendar->setMinimumSize(360, 280);
    if (m_start.isValid())
        m_calendar->setSelectedDate(m_start);
    connect(m_calendar, &QCalendarWidget::clicked, this, &DateRangePicker::pick);
    // Enter on a day arrives as activated rather than clicked, so the keyboard needs this second
    // connection.
    connect(m_calendar, &QCalendarWidget::activated, this, &DateRangePicker::pick);
    // paintRange marks days around the shown month only, so turning the page has to paint again.
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, [this] { paintRange(); });
    column->addWidget(m_calendar);
    // The stock month arrows are coloured pictures; the icon font's chevrons match the theme, in
    // the ink of the accent the month bar is filled with.
    const QColor arrows = filledInk(velmoraTokens(this).accent);
    if (auto* previous = m_calendar->findChild<QToolButton*>(u"qt_calendar_prevmonth"_s))
        previous->setIcon(materialIcon(u"chevron_left", arrows, 20));
    if (auto* next = m_calendar->findChild<QToolButton*>(u"qt_calendar_nextmonth"_s))
        next->setIcon(materialIcon(u"chevron_right", arrows, 20));
    paintRange();
}

std::optional<DateRange> DateRangePicker::range() const
{
    // A half-picked range counts as none, which keeps it from being saved.
    if (!m_start.isValid() || !m_end.isValid())
        return std::nullopt;
    return DateRange{m_start, m_end};
}

void DateRangePicker::pick(QDate date)
{
    // Nothing picked, or a complete range, means this day starts a new one. After 10 March as the
    // start, 15 March gives 10–15, 5 March swaps the ends to give 5–10, and 10 March again gives a
    // range of one day.
    if (!m_start.isValid() || m_end.isValid()) {
        m_start = date;
        m_end = QDate();
    } else if (date < m_start) {
        m_end = m_start;
        m_start = date;
    } else {
        m_end = date;
    }
    paintRange();
    // Comes after both ends are updated, because the dialog's listener calls range() at once.
    emit rangeChanged();
}

void DateRangePicker::paintRange()
{
    // With only a start, dayText puts "…" in place of the missing end.
    m_summary->setText(m_start.isValid() ? dayText(m_start) + u" – "_s + dayText(m_end)
                                         : kNoSelection);
    // A null date clears the formats of all days. This comes before the early return, so marks of
    // an earlier range or page never remain.
    m_calendar->setDateTextFormat(QDate(), QTextCharFormat());
    if (!m_start.isValid())
        return;
    const auto& tokens = velmoraTokens(this);
    QTextCharFormat inside;
    inside.setBackground(tokens.accentSoft);
    QTextCharFormat end;
    end.setBackground(tokens.accent);
    end.setForeground(filledInk(tokens.accent));
    // With only a start, both ends are the same day, and it is painted as an end.
    const QDate last = m_end.isValid() ? m_end : m_start;
    // Only the shown page is marked (a range may span two centuries).
    const QDate page(m_calendar->yearShown(), m_calendar->monthShown(), 1);
    // The range is cut to the shown month and a week on either side, so April gives 25 March to 8
    // May at most. A range wholly outside that stretch leaves from after to, and the loop does not
    // run.
    const QDate from = qMax(m_start, page.addDays(-7));
    const QDate to = qMin(last, page.addMonths(1).addDays(7));
    // For 10 to 12 March, the 10th and 12th get the full accent and the 11th the soft one.
    for (QDate day = from; day <= to; day = day.addDays(1))
        m_calendar->setDateTextFormat(day, day == m_start || day == last ? end : inside);
}

QFuture<std::optional<DateRange>> showDateRangePicker(QWidget* context,
                                                      const std::optional<DateRange>& current,
                                                      QDate firstDate, QDate lastDate)
{
    auto* picker = new DateRangePicker(current, firstDate, lastDate);
    auto* cancel = new ActionButton(kCancel, {});
    cancel->setObjectName(u"dateRangeCancel"_s);
    cancel->setOnPressed([cancel] { AppModal::dismiss(cancel); });
    auto* save = new ActionButton(kSave, {});
    save->setObjectName(u"dateRangeSave"_s);
    save->setIconName(u"check"_s);
    // The save action dereferences range() without a check. That holds because the action is set
    // only while a range exists and is replaced on every rangeChanged, so picking a new start
    // removes it.
    auto updateSave = [picker, save] {
        if (picker->range())
            save->setOnPressed([picker, save] { AppModal::close(save, *picker->range()); });
        else
            save->setOnPressed({});
    };
    QObject::connect(picker, &DateRangePicker::rangeChanged, save, updateSave);
    // The constructor of the picker emits no signal, so the first state is set by hand; with a
    // current range, saving is possible straight away.
    updateSave();
    // The dialog's fields are filled by position, so their order here must follow their
    // declaration.
    return AppModal::show<DateRange>(context, {u"date_range"_s,
                                               kDateRangePickerTitle,
                                               kDateRangePickerSubtitle,
                                               picker,
                                               {cancel, save},
                                               520});
}

} // namespace velmora

#include "moc_date_range_picker.cpp"
