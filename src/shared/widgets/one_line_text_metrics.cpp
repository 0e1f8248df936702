/*
 * Remembers one measurement and repeats it until the text or the font differs.
 */
#include "shared/widgets/one_line_text_metrics.h"

#include <QFontMetrics>

namespace velmora {

OneLineTextMetrics::Extent OneLineTextMetrics::measure(const QFont& font, const QString& text)
{
    // m_extent is empty before the first call, so even an empty text in a default font is measured
    // then.
    if (!m_extent || m_text != text || m_font != font) {
        const qreal exact = QFontMetricsF(font).horizontalAdvance(text);
        m_font = font;
        m_text = text;
        m_extent = Extent{exact, qRound(exact), QFontMetrics(font).height()};
    }
    return *m_extent;
}

} // namespace velmora
