#pragma once

#include "shared/forms/date_range.h"

#include <functional>
#include <optional>
#include <QFuture>
#include <QWidget>

namespace velmora {

class ActionButton;

// A period filter: a button with the current range ("01.03.2026 – 31.03.2026", or the label and
// " · Tüm tarihler" without one) that opens the date-range picker, and with a range a
// "Tüm tarihler" button that clears it. `changed` reports the new range, or none for all dates.
class DateRangeControl final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateRangeControl)

public:
    using Picker = std::function<QFuture<std::optional<DateRange>>(
        QWidget* context, const std::optional<DateRange>& current, QDate firstDate,
        QDate lastDate)>;

    static const QDate kFirstDate;
    static const QDate kLastDate;

    explicit DateRangeControl(const QString& label, const std::optional<DateRange>& range = {},
                              QWidget* parent = nullptr);

    std::optional<DateRange> range() const { return m_range; }
    void setRange(const std::optional<DateRange>& range);
    // Replaces the picker (the default one opens the modal date-range picker).
    void setPicker(Picker picker);

    static QString buttonText(const QString& label, const std::optional<DateRange>& range);

signals:
    void changed(const std::optional<velmora::DateRange>& range);

private:
    void openPicker();

    QString m_label;
    std::optional<DateRange> m_range;
    Picker m_picker;
    ActionButton* m_button;
    ActionButton* m_clear;
};

} // namespace velmora
