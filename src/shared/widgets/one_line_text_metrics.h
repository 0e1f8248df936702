#pragma once

#include <optional>
#include <QFont>
#include <QString>

namespace velmora {

// The size of the last one-line text measured in a font. A widget's size hint is asked again at
// every layout pass, and every answer would shape the text anew: a widget keeps one of these and
// measures through it.
class OneLineTextMetrics {
public:
    struct Extent {
        qreal exactAdvance = 0; // QFontMetricsF's
        int advance = 0;        // QFontMetrics': the exact one rounded
        int height = 0;         // QFontMetrics'
    };

    Extent measure(const QFont& font, const QString& text);

private:
    QFont m_font;
    QString m_text;
    std::optional<Extent> m_extent;
};

} // namespace velmora
