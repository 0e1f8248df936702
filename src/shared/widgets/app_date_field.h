#pragma once

#include "shared/widgets/picker_field.h"

#include <functional>
#include <optional>
#include <QDate>
#include <QFuture>

namespace velmora {

// A form field that shows a day ("31.03.2026") under its floating label, with a calendar icon;
// a click, Space or Enter opens the day picker within the field's range, and a chosen day becomes
// the field's day (`dateChosen`). A cancelled picker changes nothing.
class AppDateField final : public PickerField {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppDateField)

public:
    using Picker = std::function<QFuture<std::optional<QDate>>(QWidget* context, QDate current,
                                                               QDate firstDate, QDate lastDate)>;

    AppDateField(const QString& label, QDate date, QDate firstDate, QDate lastDate,
                 QWidget* parent = nullptr);

    QDate date() const { return m_date; }
    void setDate(QDate date);
    QDate firstDate() const { return m_firstDate; }
    QDate lastDate() const { return m_lastDate; }
    // The day as the field shows it; the empty text without a day.
    QString shownText() const;
    void setEmptyText(const QString& text);
    // The day the picker opens on while the field has none: the form's today. Without one it
    // opens on the last day of the field's range.
    void setOpeningDay(QDate day);
    // Replaces the picker (the default one opens the modal day picker).
    void setPicker(Picker picker);

signals:
    void dateChosen(QDate date);

private:
    void openPicker();

    std::optional<QString> m_emptyText;
    QDate m_date;
    QDate m_firstDate;
    QDate m_lastDate;
    QDate m_openingDay;
    Picker m_picker;
};

} // namespace velmora
