#pragma once

#include <optional>
#include <QFuture>
#include <QString>
#include <QTime>

class QWidget;

namespace velmora {

struct TimePickerRequest {
    QString title;
    QTime selected; // 00:00 when not valid
};

// Opens a 24-hour time of day (hours and minutes) in a modal dialog; the future holds the chosen
// time ("Seç", seconds 0), or nothing when the picker is left ("Vazgeç", Esc, a tap beside it).
// The editor is named "timePickerEdit", the buttons "timePickerCancel" and "timePickerChoose".
QFuture<std::optional<QTime>> showTimePicker(QWidget* context, const TimePickerRequest& request);

} // namespace velmora
