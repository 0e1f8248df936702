#pragma once

#include <QScrollArea>

namespace velmora {

// A row of choices (tabs, segments) that keeps its natural width. In a window too narrow for it,
// it scrolls sideways without a scroll bar: the chosen (checked) control is kept in view whenever
// it changes or the row is resized, a chevron at an edge with choices beyond it hints at them and
// scrolls the row a screenful that way when clicked, and the wheel scrolls the row. A chevron
// stands in room of its own beside the choices, never over one. The row it holds lies on what is
// behind it.
class SidewaysScrollRow final : public QScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SidewaysScrollRow)

public:
    static constexpr int kHintWidth = 28;

    explicit SidewaysScrollRow(QWidget* row, QWidget* parent = nullptr);

    // Whether choices lie beyond the left or right edge.
    bool hasMoreBefore() const;
    bool hasMoreAfter() const;
    // Scrolls a screenful towards the end (1) or the start (-1).
    void scrollByScreenful(int direction);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class EdgeHint;

    void fitRow();
    void showChosen();
    void updateHints();
    void placeHints();

    QWidget* m_row;
    EdgeHint* m_before;
    EdgeHint* m_after;
    bool m_insetting = false;
};

} // namespace velmora
