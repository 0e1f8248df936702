#pragma once

#include <QProxyStyle>

namespace velmora {

// The house scroll bar, drawn directly: a transparent track 10 pixels across, no arrow buttons,
// and a pill-shaped handle (6 pixels across, at least 32 long) in the theme's muted text colour
// at 45 %, read from the bar's palette when painted, so a theme change needs nothing more.
// `StockWidgetStyler` sets it on every scroll bar: as a style sheet, each of a page's bars was
// parsed and measured by the style-sheet style, and its tall handle was a fill Qt hands to its
// thread pool.
class ScrollBarStyle final : public QProxyStyle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScrollBarStyle)

public:
    static constexpr int kExtent = 10;
    static constexpr int kMargin = 2;
    static constexpr int kHandleMinimum = 32;
    static constexpr int kHandleRadius = 3;

    explicit ScrollBarStyle(QObject* parent = nullptr);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     const QPoint& position,
                                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

} // namespace velmora
