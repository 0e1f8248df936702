/*
 * Keeps one day with its shown text and turns a click into an asynchronous picker run. The
 * picker's answer comes back through setDate, which the constructor and setEmptyText use as well,
 * so text and day stay in step. Only a picked day emits dateChosen; a day set from code is silent.
 */
#include "shared/widgets/app_date_field.h"

#include "core/async/guarded.h"
#include "shared/format/date_formats.h"
#include "shared/widgets/date_picker.h"

using namespace Qt::StringLiterals;

namespace velmora {

AppDateField::AppDateField(const QString& label, QDate date, QDate firstDate, QDate lastDate,
                           QWidget* parent)
    : PickerField(label, u"event"_s, parent)
    , m_firstDate(firstDate)
    , m_lastDate(lastDate)
    , m_picker([label](QWidget* context, QDate current, QDate first, QDate last) {
        return showDatePicker(
            context, {.title = label, .firstDate = first, .lastDate = last, .selected = current});
    })
{
    setObjectName(u"appDateField"_s);
    connect(this, &QAbstractButton::clicked, this, &AppDateField::openPicker);
    setDate(date);
}

void AppDateField::setDate(QDate date)
{
    m_date = date;
    showValue(shownText());
}

QString AppDateField::shownText() const
{
    if (!m_date.isValid() && m_emptyText)
        return *m_emptyText;
    return formatDay(m_date);
}

void AppDateField::setEmptyText(const QString& text)
{
    m_emptyText = text;
    // Setting the same day again refreshes the text, which changes only while the field has no
    // day.
    setDate(m_date);
}

void AppDateField::setOpeningDay(QDate day)
{
    m_openingDay = day;
}

void AppDateField::setPicker(Picker picker)
{
    m_picker = std::move(picker);
}

void AppDateField::openPicker()
{
    // Calling an empty std::function would throw, so without a picker a click does nothing.
    if (!m_picker)
        return;
    // A day chosen after the field is gone is dropped.
    whenDone(
        m_picker(this, m_date.isValid() ? m_date : m_openingDay, m_firstDate, m_lastDate), this,
        [this](const std::optional<QDate>& picked) {
            if (!picked || !picked->isValid())
                return;
            // Stored before the signal, so a slot that reads date() gets the new day.
            setDate(*picked);
            emit dateChosen(*picked);
        },
        [](const std::exception_ptr&) {});
}

} // namespace velmora

#include "moc_app_date_field.cpp"
