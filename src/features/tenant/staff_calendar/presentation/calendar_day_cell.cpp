/*
 * Draws one day of the month grid as a checkable button and fades between looks. setLook() stores
 * the new look, lets showLook() update the button's own properties and changeFrom() start the
 * fade. Painting works from m_look alone once the fade is over; until then it mixes in m_previous
 * by m_progress, which the animation moves from 0 to 1.
 */
#include "features/tenant/staff_calendar/presentation/calendar_day_cell.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/kit_animation.h"
#include "shared/widgets/shown_ground.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The marks of a look: its tint (invalid for none), its frame and the frame's width.
struct CalendarDayMarks {
    QColor tint;
    QColor frame;
    qreal frameWidth = 1;
};

// Later rules override earlier ones. The first kind's colour takes the tint even on a selected
// day, and selection then replaces only the frame: such a day has the kind's tint at 20% and a
// 2-pixel frame in the text colour.
CalendarDayMarks calendarDayMarks(const CalendarDayCell::Look& look, const QColor& text)
{
    CalendarDayMarks marks;
    marks.frame = text;
    marks.frame.setAlphaF(0.08f);
    if (!look.kindColors.isEmpty()) {
        marks.tint = look.kindColors.first();
        marks.tint.setAlphaF(0.20f);
        marks.frame = look.kindColors.first();
        marks.frame.setAlphaF(0.35f);
    } else if (look.selected) {
        marks.tint = text;
        marks.tint.setAlphaF(0.08f);
    }
    if (look.selected) {
        marks.frame = text;
        marks.frameWidth = 2;
    }
    return marks;
}

QColor calendarDayBlend(QColor from, QColor to, qreal progress)
{
    // No tint blends through the other colour at no opacity, not through black.
    if (!from.isValid() && !to.isValid())
        return {};
    if (!from.isValid()) {
        from = to;
        from.setAlphaF(0);
    }
    if (!to.isValid()) {
        to = from;
        to.setAlphaF(0);
    }
    // A linear step for each channel: a tint fading in from opacity 0 to 0.20 stands at 0.05 when
    // progress is 0.25.
    const auto mix = [progress](float a, float b) { return a + (b - a) * float(progress); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

// Decides whether a new look is worth a fade. A painted field missing from this comparison would
// change at once instead of fading.
bool calendarDayLooksEqual(const CalendarDayCell::Look& a, const CalendarDayCell::Look& b)
{
    return a.day == b.day && a.inMonth == b.inMonth && a.today == b.today
           && a.selected == b.selected && a.kindColors == b.kindColors && a.records == b.records;
}

} // namespace

CalendarDayCell::CalendarDayCell(const Look& look, QWidget* parent)
    : QAbstractButton(parent)
    , m_look(look)
{
    setObjectName(u"employee-calendar-day-"_s + look.day.toString(u"yyyy-MM-dd"_s));
    // Cells share the row: a narrow planner may shrink them to their minimum.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCheckable(true);
    showLook();
}

void CalendarDayCell::setLook(const Look& look)
{
    // Copied before m_look is overwritten, because changeFrom() needs both looks.
    const Look previous = m_look;
    m_look = look;
    showLook();
    changeFrom(previous);
    update();
}

void CalendarDayCell::showLook()
{
    // The checked state mirrors the look for the button's users; painting reads m_look.selected
    // instead.
    setChecked(m_look.selected);
    setEnabled(m_look.inMonth);
    setCursor(m_look.inMonth ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAccessibleName(
        QLocale(QLocale::Turkish, QLocale::Turkey).toString(m_look.day, u"d MMMM dddd"_s) + u", "_s
        + QString::number(m_look.records) + u" kayıt"_s);
    setText(caption());
}

// Starts the fade from `previous` to the look already stored in m_look. A change during a running
// fade begins again at 0 from the look just replaced.
void CalendarDayCell::changeFrom(const Look& previous)
{
    if (calendarDayLooksEqual(previous, m_look))
        return;
    m_previous = previous;
    if (!m_change) {
        m_change = new KitAnimation(this);
        m_change->setDuration(kLookChangeMs);
        m_change->setStartValue(0.0);
        m_change->setEndValue(1.0);
        connect(m_change, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            m_progress = value.toReal();
            update();
        });
    }
    // start() does nothing on a running animation, so it is stopped first. Setting the progress to
    // 0 makes a repaint before the first tick show the old look, not the finished new one.
    m_change->stop();
    m_progress = 0;
    m_change->start();
}

bool CalendarDayCell::isChanging() const
{
    return m_change && m_change->state() == QAbstractAnimation::Running;
}

// A record count comes before the selection: a selected day with 2 records reads "2 kayıt", and
// "Seçili" appears only on a day without records.
QString CalendarDayCell::caption() const
{
    if (m_look.records > 0)
        return QString::number(m_look.records) + u" kayıt"_s;
    return m_look.selected ? u"Seçili"_s : u"—"_s;
}

// With the fixed vertical policy a layout takes the height from here, while the width may shrink
// to that of the minimum hint.
QSize CalendarDayCell::sizeHint() const
{
    return {88, 76};
}

QSize CalendarDayCell::minimumSizeHint() const
{
    return {40, 64};
}

void CalendarDayCell::paintEvent(QPaintEvent*)
{
    const VelmoraTokens& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The frame's stroke is centred on the path, so the 2-pixel inset leaves room for its outer
    // half.
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QColor text = tokens.textPrimary;
    CalendarDayMarks marks = calendarDayMarks(m_look, text);
    // m_previous stays set after a fade, so it is the progress reaching 1 that ends the blending.
    if (m_previous && m_progress < 1.0) {
        const CalendarDayMarks before = calendarDayMarks(*m_previous, text);
        marks.tint = calendarDayBlend(before.tint, marks.tint, m_progress);
        marks.frame = calendarDayBlend(before.frame, marks.frame, m_progress);
        marks.frameWidth = before.frameWidth + (marks.frameWidth - before.frameWidth) * m_progress;
    }
    QPainterPath shape;
    shape.addRoundedRect(box, 12, 12);
    if (marks.tint.isValid())
        painter.fillPath(shape, marks.tint);
    painter.setPen(QPen(marks.frame, marks.frameWidth));
    // The painter has no brush by default, so this draws only the frame and leaves the tint as
    // filled.
    painter.drawPath(shape);

    QFont number = font();
    number.setPixelSize(14);
    number.setBold(m_look.selected || m_look.today);
    painter.setFont(number);
    // The day's tint is a hue; the texts on it take the shade that reads at 4.5:1 there.
    const QColor fill = marks.tint.isValid() ? marks.tint : QColor(Qt::transparent);
    // Today's accent comes before the other colours, also on a day outside the month.
    painter.setPen(readableOnFill(
        m_look.today ? tokens.accent : (m_look.inMonth ? text : tokens.textMuted), fill, this));
    const QRectF inner = box.adjusted(8, 6, -8, -6);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QString::number(m_look.day.day()));

    qreal barTop = inner.top() + 22;
    // One bar for each of the first three kinds, 4 pixels high in steps of 7: they start 22, 29
    // and 36 pixels below the inner top. A fourth kind gets no bar, which keeps the caption's
    // space free.
    for (qsizetype i = 0; i < m_look.kindColors.size() && i < 3; ++i) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(inner.left(), barTop, inner.width(), 4), 2, 2);
        painter.fillPath(bar, m_look.kindColors.at(i));
        barTop += 7;
    }
    // The caption is small: in a medium weight its strokes fill whole pixels, so it is seen in
    // its colour and not in a paler blend of it and the tint.
    QFont small = font();
    small.setPixelSize(11);
    small.setWeight(QFont::Medium);
    painter.setFont(small);
    painter.setPen(readableOnFill(tokens.textMuted, fill, this));
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, caption());
}

} // namespace velmora

#include "moc_calendar_day_cell.cpp"
