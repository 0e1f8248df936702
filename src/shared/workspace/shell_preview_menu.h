#pragma once

#include "shared/widgets/window_overlay.h"
#include "shared/workspace/shell_preview_choice.h"

#include <QList>
#include <QPointer>

class QAbstractButton;

namespace velmora {

// The menu of the shell-preview selector, laid over the window 120 above the selector's face:
// the three shells, each with a radio mark, the shown one checked. Picking an entry closes the
// menu and runs the selection handler; a click outside or Esc closes it without a pick.
class ShellPreviewMenu final : public WindowOverlay {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShellPreviewMenu)

public:
    static constexpr int kEntryHeight = 56;
    static constexpr int kOpensAbove = 120;

    ShellPreviewMenu(QWidget* face, ShellPreviewChoice choice);

    QWidget* panel() const { return m_panel; }
    // The entries in menu order ("Velmora sistem yönetimi", "Yönetim şirketi paneli", "Sakin
    // paneli").
    const QList<QAbstractButton*>& entries() const { return m_entries; }
    void close();

protected:
    void placeInWindow(const QSize& windowSize) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(UserShell shell);

    QPointer<QWidget> m_face;
    ShellPreviewChoice m_choice;
    QWidget* m_panel;
    QList<QAbstractButton*> m_entries;
    bool m_closed = false;
};

} // namespace velmora
