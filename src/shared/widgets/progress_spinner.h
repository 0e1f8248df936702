#pragma once

#include <QColor>
#include <QWidget>

namespace velmora {

class KitAnimation;

// An indeterminate circular progress indicator: an arc that turns while the widget is shown.
// Without a colour of its own it draws in the tokens' accent.
class ProgressSpinner final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressSpinner)

public:
    explicit ProgressSpinner(int diameter = 36, qreal strokeWidth = 4, QWidget* parent = nullptr);

    void setColor(const QColor& color);

    QSize sizeHint() const override;

    // Draws the turning arc at `phase` (0..1 of a turn) inside `rect`; the button's spinner uses
    // it.
    static void paintArc(QPainter& painter, const QRectF& rect, qreal phase, const QColor& color,
                         qreal strokeWidth);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_diameter;
    qreal m_strokeWidth;
    QColor m_color;
    KitAnimation* m_turn;
};

} // namespace velmora
