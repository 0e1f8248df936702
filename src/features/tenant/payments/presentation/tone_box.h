#pragma once

#include <QColor>
#include <QWidget>

class QVBoxLayout;

namespace velmora {

// A rounded box in fixed colours (a warning, a notice, a summary card): its fill, an outline of
// a given width, and its children in a column inset by the padding.
class ToneBox final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ToneBox)

public:
    ToneBox(QColor fill, QColor border, qreal borderWidth = 1, qreal radius = 14, int padding = 14,
            QWidget* parent = nullptr);

    QVBoxLayout* column() const { return m_column; }
    QColor fill() const { return m_fill; }
    QColor border() const { return m_border; }
    qreal borderWidth() const { return m_borderWidth; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_border;
    qreal m_borderWidth;
    qreal m_radius;
    QVBoxLayout* m_column;
};

} // namespace velmora
