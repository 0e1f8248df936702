#pragma once

#include "drawn_texts.h"

#include <optional>
#include <QColor>
#include <QImage>
#include <QWidget>

namespace velmora::testing {

// The label and the icon a control painted, each read from its window's pixels (the ground round
// its glyphs and the glyph pixel that stands out most from it); none where it painted no such run.
struct FilledReading {
    std::optional<TextContrast> label;
    std::optional<TextContrast> icon;
};

inline FilledReading readPaintedControl(QWidget* control)
{
    QWidget* window = control->window();
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    FilledReading reading;
    const QList<DrawnText> texts = recordDrawnTexts(window);
    for (const DrawnText& text : texts) {
        if (text.widget != control)
            continue;
        (text.isIcon() ? reading.icon : reading.label) = measureDrawnText(shot, text);
    }
    return reading;
}

// White or black, as a glyph's fully covered pixel shows them.
inline bool isWhiteOrBlack(const QColor& ink)
{
    const auto all = [&ink](auto test) {
        return test(ink.red()) && test(ink.green()) && test(ink.blue());
    };
    return all([](int channel) { return channel >= 247; })
           || all([](int channel) { return channel <= 8; });
}

// Two readings of one colour, a level or two apart at most.
inline bool sameColour(const QColor& a, const QColor& b, int tolerance = 4)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace velmora::testing
