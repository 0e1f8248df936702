#include "shared/widgets/text_measure.h"

#include <algorithm>
#include <QFontMetricsF>
#include <QTextOption>
#include <QtMath>

namespace velmora {

namespace {

// What QFontMetrics lays a line out in when it does not wrap: wide enough for any text.
constexpr qreal kUnwrappedLineWidth = 0x01000000;

// The text as QFontMetrics lays it out: a line break breaks the line, a carriage return and a
// tab (without tab stops asked for) are spaces.
QString laidOut(QString text)
{
    for (QChar& c : text) {
        if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == u'\r' || c == u'\t')
            c = u' ';
    }
    return text;
}

} // namespace

TextMeasure::TextMeasure(const QString& text, const QFont& font)
    : m_text(text)
    , m_font(font)
    , m_layout(laidOut(text), font)
    , m_leading(QFontMetricsF(font).leading())
{
    m_layout.setCacheEnabled(true);
    // The layout stays open: beginning it again would drop the shaped text.
    m_layout.beginLayout();
}

bool TextMeasure::handles(const QString& text)
{
    // Length variants and paragraph breaks are laid out in ways of their own.
    return !text.isEmpty() && !text.isRightToLeft()
           && std::none_of(text.cbegin(), text.cend(), [](QChar c) {
                  return c == QChar(0x9c) || c == QChar::ParagraphSeparator;
              });
}

QRect TextMeasure::boundingRect(int width, int flags) const
{
    const bool wrap = flags & Qt::TextWordWrap;
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout.setTextOption(option);
    m_layout.clearLayout();

    const QRectF area(0, 0, width, 2000);
    const qreal lineWidth = wrap ? qMax<qreal>(0, area.width()) : kUnwrappedLineWidth;
    qreal height = -m_leading;
    qreal textWidth = 0;
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(lineWidth);
        height = qCeil(height + m_leading); // lines sit on whole pixels
        line.setPosition(QPointF(0, height));
        height += line.height();
        textWidth = qMax(textWidth, line.naturalTextWidth());
    }
    qreal x = 0;
    qreal y = 0;
    if (flags & Qt::AlignRight)
        x = area.width() - textWidth;
    else if (flags & Qt::AlignHCenter)
        x = (area.width() - textWidth) / 2;
    if (flags & Qt::AlignBottom)
        y = area.height() - height;
    else if (flags & Qt::AlignVCenter)
        y = (area.height() - height) / 2;
    return QRectF(x, y, textWidth, height).toAlignedRect();
}

} // namespace velmora
