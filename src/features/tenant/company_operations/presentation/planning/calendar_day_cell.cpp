/*
 * Paints one planner day from a Look fixed at construction. The constructor also derives the
 * button's state, accessible name and text from it. paintEvent() takes the selection from m_look
 * and not from the checked state, so a click alone does not change the picture: the owner has to
 * build a new cell.
 */
#include "features/tenant/company_operations/presentation/planning/calendar_day_cell.h"

#include "shared/theme/velmora_tokens.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace velmora {

CalendarDayCell::CalendarDayCell(const Look& look, QWidget* parent)
    : QAbstractButton(parent)
    , m_look(look)
{
    setObjectName(u"employee-calendar-day-"_s + look.day.toString(u"yyyy-MM-dd"_s));
    // Cells share the row: a narrow planner may shrink them to their minimum.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCheckable(true);
    setChecked(look.selected);
    setEnabled(look.inMonth);
    setCursor(look.inMonth ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAccessibleName(
        QLocale(QLocale::Turkish, QLocale::Turkey).toString(look.day, u"d MMMM dddd"_s) + u", "_s
        + QString::number(look.records) + u" kayıt"_s);
    setText(caption());
}

// Records win over selection: a selected day with 2 records reads "2 kayıt", and "Seçili" appears
// only on a selected day without any.
QString CalendarDayCell::caption() const
{
    if (m_look.records > 0)
        return QString::number(m_look.records) + u" kayıt"_s;
    return m_look.selected ? u"Seçili"_s : u"—"_s;
}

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
    // The 2 pixel inset leaves room for the thick frame, whose pen reaches 1 pixel outside the
    // path.
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    QColor text = tokens.textPrimary;
    // Stays invalid when the day has neither kinds nor selection, and then nothing is filled.
    QColor tint;
    QColor frame = text;
    frame.setAlphaF(0.08f);
    if (!m_look.kindColors.isEmpty()) {
        tint = m_look.kindColors.first();
        tint.setAlphaF(0.20f);
        frame = m_look.kindColors.first();
        frame.setAlphaF(0.35f);
    } else if (m_look.selected) {
        tint = text;
        tint.setAlphaF(0.08f);
    }
    // Selection takes the frame over from the first kind's colour but leaves its tint.
    if (m_look.selected)
        frame = text;
    QPainterPath shape;
    shape.addRoundedRect(box, 12, 12);
    if (tint.isValid())
        painter.fillPath(shape, tint);
    painter.setPen(QPen(frame, m_look.selected ? 2 : 1));
    painter.drawPath(shape);

    QFont number = font();
    number.setPixelSize(14);
    number.setBold(m_look.selected || m_look.today);
    painter.setFont(number);
    painter.setPen(m_look.today ? tokens.accent : (m_look.inMonth ? text : tokens.textMuted));
    const QRectF inner = box.adjusted(8, 6, -8, -6);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QString::number(m_look.day.day()));

    // In a cell 76 high the inner box starts at 8, so the bars lie at 30, 37 and 44, above the
    // caption at the bottom.
    qreal barTop = inner.top() + 22;
    for (qsizetype i = 0; i < m_look.kindColors.size() && i < 3; ++i) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(inner.left(), barTop, inner.width(), 4), 2, 2);
        painter.fillPath(bar, m_look.kindColors.at(i));
        barTop += 7;
    }
    QFont small = font();
    small.setPixelSize(11);
    painter.setFont(small);
    painter.setPen(tokens.textMuted);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, caption());
}

} // namespace velmora

#include "moc_calendar_day_cell.cpp"
