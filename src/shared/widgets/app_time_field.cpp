/*
 * Keeps a time of day in whole minutes and lets a picker change it. A click leads to openPicker,
 * whose result arrives later through whenDone and goes through setTime, which stores and shows it.
 * Only a picked time sends `timeChanged`; a call of setTime from outside is silent.
 */
#include "shared/widgets/app_time_field.h"

#include "core/async/guarded.h"
#include "shared/widgets/time_picker.h"

using namespace Qt::StringLiterals;

namespace velmora {

AppTimeField::AppTimeField(const QString& label, QTime time, QWidget* parent)
    : PickerField(label, u"schedule"_s, parent)
    , m_picker([label](QWidget* context, QTime current) {
        return showTimePicker(context, {.title = label, .selected = current});
    })
{
    setObjectName(u"appTimeField"_s);
    connect(this, &QAbstractButton::clicked, this, &AppTimeField::openPicker);
    setTime(time);
}

void AppTimeField::setTime(QTime time)
{
    // 09:42:37 is kept as 09:42 and an invalid time becomes 00:00, so m_time is valid after this.
    m_time = time.isValid() ? QTime(time.hour(), time.minute()) : QTime(0, 0);
    showValue(shownText());
}

QString AppTimeField::shownText() const
{
    return m_time.toString(u"HH:mm"_s);
}

void AppTimeField::setPicker(Picker picker)
{
    m_picker = std::move(picker);
}

void AppTimeField::openPicker()
{
    // setPicker may have stored an empty function, and calling that would throw.
    if (!m_picker)
        return;
    // A time chosen after the field is gone is dropped.
    whenDone(
        m_picker(this, m_time), this,
        [this](const std::optional<QTime>& picked) {
            if (!picked || !picked->isValid())
                return;
            const QTime before = m_time;
            setTime(*picked);
            // Choosing the time already shown sends no signal.
            if (m_time != before)
                emit timeChanged(m_time);
        },
        [](const std::exception_ptr&) {});
}

} // namespace velmora

#include "moc_app_time_field.cpp"
