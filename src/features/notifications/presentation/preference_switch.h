#pragma once

#include "shared/widgets/keyboard_focus.h"

#include <QAbstractButton>

namespace velmora {

class TokenLabel;

// A compact switch row of the notification preferences: the channel's name and a line about it,
// and the switch at the end. It shows the value it is given and never flips by itself: a press
// asks for the other value (toggleRequested), and the switch changes once that value is stored.
class PreferenceSwitch final : public KeyboardFocusRing<QAbstractButton> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreferenceSwitch)

public:
    PreferenceSwitch(const QString& title, const QString& subtitle, QWidget* parent = nullptr);

    QString subtitle() const;
    // Whether it holds the focus from the keyboard (and shows its ring).
    bool hasKeyboardFocus() const { return showsFocusRing(); }

signals:
    void toggleRequested(bool enabled);

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TokenLabel* m_subtitle;
};

} // namespace velmora
