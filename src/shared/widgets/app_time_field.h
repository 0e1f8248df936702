#pragma once

#include "shared/widgets/picker_field.h"

#include <functional>
#include <optional>
#include <QFuture>
#include <QTime>

namespace velmora {

// A form field that shows a time of day ("09:42") under its floating label, with a clock icon;
// a click, Space or Enter opens the time picker, and a chosen time becomes the field's time
// (`timeChanged`). A cancelled picker changes nothing.
class AppTimeField final : public PickerField {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppTimeField)

public:
    using Picker = std::function<QFuture<std::optional<QTime>>(QWidget* context, QTime current)>;

    AppTimeField(const QString& label, QTime time, QWidget* parent = nullptr);

    QTime time() const { return m_time; }
    // Hours and minutes of `time`.
    void setTime(QTime time);
    // "HH:mm".
    QString shownText() const;
    // Replaces the picker (the default one opens the modal time picker).
    void setPicker(Picker picker);

signals:
    void timeChanged(QTime time);

private:
    void openPicker();

    QTime m_time;
    Picker m_picker;
};

} // namespace velmora
