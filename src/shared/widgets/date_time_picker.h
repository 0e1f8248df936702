#pragma once

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QFuture>
#include <QString>
#include <QTimeZone>

class QWidget;

namespace velmora {

struct DateTimePickerRequest {
    QString dayTitle;
    QString timeTitle;
    QDate firstDate;
    QDate lastDate;
    // The day and time the pickers start at.
    QDateTime selected;
    // The zone the chosen day and time are read in (a company's, not the computer's).
    QTimeZone zone;
};

// A moment picked as a person reads it: the day picker, then the time picker over the same
// context. The future holds the day and time (seconds 0) in `zone`, or nothing when either picker
// was left; a left day picker opens no time picker.
QFuture<std::optional<QDateTime>> showDateTimePicker(QWidget* context,
                                                     const DateTimePickerRequest& request);

} // namespace velmora
