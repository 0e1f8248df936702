#pragma once

#include "shared/widgets/keyboard_focus.h"

#include <QAbstractButton>

namespace velmora {

// The frame's square icon button (42 × 42) in the brand's filled look (FilledLook): a Material
// icon on the accent, in the accent's ink. Its label is not drawn: it is the tooltip and what
// screen readers announce. It is no QPushButton, so the application's push-button style (its
// padding and minimum height) cannot stretch it past 42 and have its row cut it off.
class FrameIconButton final : public KeyboardFocusRing<QAbstractButton> {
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
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_icon;
    QString m_iconInDark;
};

} // namespace velmora
