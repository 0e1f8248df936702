#pragma once

#include "shared/widgets/keyboard_focus.h"
#include "shared/workspace/shell_preview_choice.h"

#include <QAbstractButton>
#include <QPointer>

namespace velmora {

class ShellPreviewMenu;

// The face of the shell-preview selector: an eye, "Önizleme: " and the shown shell's label and
// an unfold mark in a soft accent box (only the eye when narrower than 130). Pressing it opens
// the menu of the three shells above it.
class ShellPreviewSelector final : public KeyboardFocusRing<QAbstractButton> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShellPreviewSelector)

public:
    static constexpr int kNarrowBelow = 130;

    explicit ShellPreviewSelector(ShellPreviewChoice choice, QWidget* parent = nullptr);

    const ShellPreviewChoice& choice() const { return m_choice; }
    bool isNarrow() const { return width() < kNarrowBelow; }
    // The open menu, if any.
    ShellPreviewMenu* menu() const;
    void openMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ShellPreviewChoice m_choice;
    QPointer<ShellPreviewMenu> m_menu;
};

} // namespace velmora
