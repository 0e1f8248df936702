#pragma once

#include <optional>
#include <QDate>
#include <QFuture>
#include <QString>

namespace velmora {

struct DatePickerRequest {
    QString title;
    QDate firstDate;
    QDate lastDate;
    QDate selected; // clamped into the range
};

// Opens a calendar in a modal dialog; the future holds the chosen day ("Seç"), or nothing when
// the picker is left. The calendar is named "datePickerCalendar", the buttons "datePickerCancel"
// and "datePickerChoose".
QFuture<std::optional<QDate>> showDatePicker(QWidget* context, const DatePickerRequest& request);

} // namespace velmora
