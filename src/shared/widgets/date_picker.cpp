/*
 * Builds a Turkish month calendar with two buttons, hands them to AppModal and returns the answer
 * as a future. The dialog ends in one of three ways handled here: the cancel button dismisses it,
 * the choose button closes it with the selected day, and activating a day closes it with that day.
 */
#include "shared/widgets/date_picker.h"

#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/text_button.h"

#include <QCalendarWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace velmora {

QFuture<std::optional<QDate>> showDatePicker(QWidget* context, const DatePickerRequest& request)
{
    auto* calendar = new QCalendarWidget;
    calendar->setObjectName(u"datePickerCalendar"_s);
    calendar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setDateRange(request.firstDate, request.lastDate);
    calendar->setMinimumSize(340, 280);
    // Without a valid requested day the calendar starts on the last allowed one. A day outside the
    // range moves to the nearer end: with 1 to 31 March, 5 April becomes 31 March. qBound needs
    // firstDate not to be after lastDate.
    calendar->setSelectedDate(
        qBound(request.firstDate, request.selected.isValid() ? request.selected : request.lastDate,
               request.lastDate));
    // The stock month arrows are coloured pictures; the icon font's chevrons match the theme, in
    // the ink of the accent the month bar is filled with.
    const QColor arrows = filledInk(velmoraTokens(calendar).accent);
    // The arrow is looked up by the object name Qt gives it inside the calendar; if it is not
    // found, the stock picture stays.
    if (auto* previous = calendar->findChild<QToolButton*>(u"qt_calendar_prevmonth"_s))
        previous->setIcon(materialIcon(u"chevron_left", arrows, 20));
    if (auto* next = calendar->findChild<QToolButton*>(u"qt_calendar_nextmonth"_s))
        next->setIcon(materialIcon(u"chevron_right", arrows, 20));

    auto* cancel = new TextButton(u"Vazgeç"_s, TextButton::Tone::Muted);
    cancel->setObjectName(u"datePickerCancel"_s);
    QObject::connect(cancel, &TextButton::clicked, cancel, [cancel] { AppModal::dismiss(cancel); });
    // Created without an action, because the action captures the button itself and can only be set
    // afterwards.
    auto* choose = new ActionButton(u"Seç"_s, {});
    choose->setObjectName(u"datePickerChoose"_s);
    choose->setIconName(u"check"_s);
    // The selected day is read when the button is pressed, so later changes in the calendar count.
    choose->setOnPressed([choose, calendar] { AppModal::close(choose, calendar->selectedDate()); });
    // A double click or Enter on a day chooses it at once.
    QObject::connect(calendar, &QCalendarWidget::activated, choose,
                     [choose](QDate day) { AppModal::close(choose, day); });
    return AppModal::show<QDate>(context, {.icon = u"event"_s,
                                           .title = request.title,
                                           .subtitle = {},
                                           .body = calendar,
                                           .actions = {cancel, choose},
                                           .maxWidth = 480,
                                           .closeButton = false});
}

} // namespace velmora
