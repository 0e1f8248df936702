#pragma once

#include <optional>
#include <QDate>
#include <QFuture>
#include <QWidget>

class QCalendarWidget;

namespace velmora {

// A calendar for one day in the tr-TR locale, limited to a range of days.
class DatePicker final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DatePicker)

public:
    DatePicker(QDate current, QDate firstDate, QDate lastDate, QWidget* parent = nullptr);

    QDate date() const;
    QCalendarWidget* calendar() const { return m_calendar; }

signals:
    // A day was chosen with a double click or Enter.
    void dayActivated(QDate date);

private:
    QCalendarWidget* m_calendar;
};

// Opens the day picker in a modal dialog; the future holds the chosen day, or nothing when the
// picker is cancelled.
QFuture<std::optional<QDate>> showDatePicker(QWidget* context, QDate current, QDate firstDate,
                                             QDate lastDate);

} // namespace velmora
