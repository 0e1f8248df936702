/*
 * Holds an optional day range and mirrors it in two buttons. Picking and clearing both go through
 * setRange first and emit changed afterwards, so a listener already finds the new value in
 * range(). A direct call to setRange emits nothing, which lets an owner set the range without
 * hearing its own change back.
 */
#include "shared/widgets/date_range_control.h"

#include "core/async/guarded.h"
#include "shared/format/date_formats.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/date_range_picker.h"
#include "shared/widgets/wrap_layout.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
const QString kAllDates = u"Tüm tarihler"_s;
} // namespace

// These two days limit what the picker offers; setRange does not check a range against them.
const QDate DateRangeControl::kFirstDate(2000, 1, 1);
const QDate DateRangeControl::kLastDate(2200, 1, 1);

DateRangeControl::DateRangeControl(const QString& label, const std::optional<DateRange>& range,
                                   QWidget* parent)
    : QWidget(parent)
    , m_label(label)
    , m_picker(showDateRangePicker)
{
    setObjectName(u"dateRangeControl"_s);
    auto* layout = new WrapLayout(8, Qt::AlignLeft, this);
    // The text stays empty here, as setRange fills it in at the end of the constructor.
    m_button = new ActionButton(
        {}, [this] { openPicker(); }, this);
    m_button->setObjectName(u"dateRangeButton"_s);
    m_button->setIconName(u"date_range"_s);
    m_button->setLook(ActionButton::Look::Outlined);
    layout->addWidget(m_button);
    m_clear = new ActionButton(
        kAllDates,
        [this] {
            setRange(std::nullopt);
            emit changed(std::nullopt);
        },
        this);
    m_clear->setObjectName(u"dateRangeClear"_s);
    m_clear->setLook(ActionButton::Look::Text);
    layout->addWidget(m_clear);
    // Must come after both buttons exist, since setRange writes to each of them.
    setRange(range);
}

QString DateRangeControl::buttonText(const QString& label, const std::optional<DateRange>& range)
{
    if (!range)
        return label + u" · "_s + kAllDates;
    return formatDayRange(*range);
}

void DateRangeControl::setRange(const std::optional<DateRange>& range)
{
    m_range = range;
    m_button->setText(buttonText(m_label, range));
    m_button->updateGeometry();
    m_clear->setVisible(range.has_value());
}

void DateRangeControl::setPicker(Picker picker)
{
    m_picker = std::move(picker);
}

void DateRangeControl::openPicker()
{
    // An empty function passed to setPicker makes the button do nothing; calling an empty
    // std::function would throw.
    if (!m_picker)
        return;
    // A range picked after the control is gone is dropped.
    whenDone(
        m_picker(this, m_range, kFirstDate, kLastDate), this,
        [this](const std::optional<DateRange>& picked) {
            // A cancelled picker keeps the current range and emits nothing.
            if (!picked)
                return;
            setRange(picked);
            emit changed(picked);
        },
        [](const std::exception_ptr&) {});
}

} // namespace velmora

#include "moc_date_range_control.cpp"
