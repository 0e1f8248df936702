#pragma once

#include "shared/forms/date_range.h"

#include <optional>
#include <QFuture>
#include <QWidget>

class QCalendarWidget;

namespace velmora {

class ActionButton;
class TokenLabel;

// A calendar on which the first click picks the start of a range and the second its end.
class DateRangePicker final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateRangePicker)

public:
    DateRangePicker(const std::optional<DateRange>& current, QDate firstDate, QDate lastDate,
                    QWidget* parent = nullptr);

    std::optional<DateRange> range() const;
    QCalendarWidget* calendar() const { return m_calendar; }

signals:
    void rangeChanged();

private:
    void pick(QDate date);
    void paintRange();

    QCalendarWidget* m_calendar;
    TokenLabel* m_summary;
    QDate m_start;
    QDate m_end;
};

// Opens the date-range picker in a modal dialog; the future holds the chosen range, or nothing
// when the picker is cancelled.
QFuture<std::optional<DateRange>> showDateRangePicker(QWidget* context,
                                                      const std::optional<DateRange>& current,
                                                      QDate firstDate, QDate lastDate);

} // namespace velmora
