#pragma once

#include "shared/widgets/window_overlay.h"

class QAbstractItemModel;
class QListView;

namespace velmora {

// The menu of a drop-down field, laid over the window below the field (above it when there is no
// room): a rounded panel of the menu surface listing the items. A click outside or Esc closes it
// without a choice.
class DropdownMenu final : public WindowOverlay {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DropdownMenu)

public:
    DropdownMenu(QWidget* field, QAbstractItemModel* model, int currentRow, int maxHeight,
                 int radius);

    QListView* list() const { return m_list; }
    QWidget* panel() const { return m_panel; }
    void close();

signals:
    void chosen(int row);
    void closed();

protected:
    void placeInWindow(const QSize& windowSize) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_field;
    QWidget* m_panel;
    QListView* m_list;
    int m_maxHeight;
    bool m_closed = false;
};

} // namespace velmora
