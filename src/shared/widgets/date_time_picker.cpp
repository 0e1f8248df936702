/*
 * Asks for a day and then a time, one picker after the other, and joins the two answers into one
 * moment. The time step runs as a continuation of the day step, and unwrap() flattens the nested
 * futures into the one the caller gets.
 */
#include "shared/widgets/date_time_picker.h"

#include "shared/widgets/date_picker.h"
#include "shared/widgets/time_picker.h"

#include <QPointer>
#include <QWidget>

namespace velmora {

QFuture<std::optional<QDateTime>> showDateTimePicker(QWidget* context,
                                                     const DateTimePickerRequest& request)
{
    QPointer<QWidget> guard(context);
    return showDatePicker(context, {.title = request.dayTitle,
                                    .firstDate = request.firstDate,
                                    .lastDate = request.lastDate,
                                    .selected = request.selected.date()})
        .then([guard, request](std::optional<QDate> day) {
            // A context destroyed while the day picker was open leaves the guard null, which ends
            // the chain as a cancelled day does.
            if (!day || !guard)
                return QtFuture::makeReadyFuture(std::optional<QDateTime>());
            return showTimePicker(guard,
                                  {.title = request.timeTitle, .selected = request.selected.time()})
                .then([day = *day, zone = request.zone](std::optional<QTime> time) {
                    // Only hour and minute are carried over, so 14:35:20 becomes 14:35:00.
                    return time ? std::optional(
                               QDateTime(day, QTime(time->hour(), time->minute()), zone))
                                : std::nullopt;
                });
        })
        .unwrap();
}

} // namespace velmora
