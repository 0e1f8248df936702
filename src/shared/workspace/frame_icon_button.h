#pragma once

#include "shared/workspace/keyboard_focus.h"

#include <QPushButton>

namespace velmora {

// The frame's square icon button (42 × 42) in the brand's action-button look: a Material icon on
// the accent. Its label is not drawn: it is the tooltip and what screen readers announce.
class FrameIconButton final : public KeyboardFocusRing<QPushButton> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrameIconButton)

public:
    static constexpr int kSize = 42;

    // `iconInDark` replaces `icon` while the dark theme is shown (the theme button shows the
    // mode it switches to).
    FrameIconButton(const QString& label, const QString& icon, const QString& iconInDark = {},
                    QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setIconNames(const QString& icon, const QString& iconInDark = {});
    // The icon drawn in the current theme.
    QString shownIconName() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QWidget* themed() const;

    QString m_icon;
    QString m_iconInDark;
};

} // namespace velmora
