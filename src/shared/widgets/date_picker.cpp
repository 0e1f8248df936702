#include "shared/widgets/date_picker.h"

#include "core/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/material_icon.h"

#include <QCalendarWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

DatePicker::DatePicker(QDate current, QDate firstDate, QDate lastDate, QWidget* parent)
    : QWidget(parent)
    , m_calendar(new QCalendarWidget(this))
{
    setObjectName(u"datePicker"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_calendar->setObjectName(u"datePickerCalendar"_s);
    m_calendar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setDateRange(firstDate, lastDate);
    m_calendar->setMinimumSize(360, 280);
    if (current.isValid())
        m_calendar->setSelectedDate(current); // kept inside the range by the calendar
    connect(m_calendar, &QCalendarWidget::activated, this, &DatePicker::dayActivated);
    column->addWidget(m_calendar);
    // The stock month arrows are coloured pictures; the icon font's chevrons match the theme.
    const QColor arrows = brandTheme(this).onPrimary;
    if (auto* previous = m_calendar->findChild<QToolButton*>(u"qt_calendar_prevmonth"_s))
        previous->setIcon(materialIcon(u"chevron_left", arrows, 20));
    if (auto* next = m_calendar->findChild<QToolButton*>(u"qt_calendar_nextmonth"_s))
        next->setIcon(materialIcon(u"chevron_right", arrows, 20));
}

QDate DatePicker::date() const
{
    return m_calendar->selectedDate();
}

QFuture<std::optional<QDate>> showDatePicker(QWidget* context, QDate current, QDate firstDate,
                                             QDate lastDate)
{
    auto* picker = new DatePicker(current, firstDate, lastDate);
    auto* cancel = new ActionButton(u"İptal"_s, {});
    cancel->setObjectName(u"datePickerCancel"_s);
    cancel->setOnPressed([cancel] { AppModal::dismiss(cancel); });
    auto* choose = new ActionButton(u"Seç"_s, {});
    choose->setObjectName(u"datePickerChoose"_s);
    choose->setIconName(u"check"_s);
    choose->setOnPressed([picker, choose] { AppModal::close(choose, picker->date()); });
    QObject::connect(picker, &DatePicker::dayActivated, choose,
                     [choose](QDate day) { AppModal::close(choose, day); });
    return AppModal::show<QDate>(context, {.icon = u"event"_s,
                                           .title = u"Tarih seçin"_s,
                                           .subtitle = {},
                                           .body = picker,
                                           .actions = {cancel, choose},
                                           .maxWidth = 480});
}

} // namespace velmora
