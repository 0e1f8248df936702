#pragma once

#include <QWidget>

class QBoxLayout;

namespace velmora {

// Widgets side by side, each taking its share of the width, from `breakpoint` of available
// width; below it one above the other. The dialogs' paired fields and cards use it.
//
// The row's height is its heightForWidth() at the width offered, whichever arrangement is shown:
// the widgets sit in an inner box laid over the whole row (a layout of the row's own would give
// the parent that layout's height for the arrangement of the moment instead).
class BreakpointRow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BreakpointRow)

public:
    struct Spacing {
        int sideBySide = 12;
        int stacked = 10;
    };

    BreakpointRow(int breakpoint, Spacing spacing, QWidget* parent = nullptr);

    // `parts`: the widget's share of the width when side by side; 0 keeps its own width.
    void addWidget(QWidget* widget, int parts = 1);
    bool isSideBySide() const { return m_sideBySide; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool sideBySide);

    int m_breakpoint;
    Spacing m_spacing;
    QWidget* m_inner;
    QBoxLayout* m_layout;
    QList<std::pair<QWidget*, int>> m_items;
    bool m_sideBySide = false;
};

} // namespace velmora
