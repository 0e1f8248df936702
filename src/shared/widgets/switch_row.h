#pragma once

#include "shared/widgets/keyboard_focus.h"

#include <QAbstractButton>
#include <QWidget>

namespace velmora {

class TokenLabel;

// An on/off switch: a pill track in the accent when on, the outline colour when off, with a round
// thumb. Screen readers see a check box carrying the row's title; their toggle presses it as a
// person does.
class AppSwitch final : public KeyboardFocusRing<QAbstractButton> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppSwitch)

public:
    static constexpr int kWidth = 44;
    static constexpr int kHeight = 26;
    static constexpr int kCompactWidth = 36;
    static constexpr int kCompactHeight = 20;
    // Room round the track for the ring it shows while hovered or focused.
    static constexpr int kRingRoom = 2;

    explicit AppSwitch(QWidget* parent = nullptr);

    // Compact: the smaller track of a row in a list of switches, whose row shows the hover and the
    // keyboard focus in the ring's place.
    void setCompact(bool compact);
    bool isCompact() const { return m_compact; }
    // Whether a press flips the switch (the default). Without, a press only asks for the other
    // value (`clicked` with the value still shown) and the switch shows the one it is given
    // (setChecked): a value stored elsewhere, changed once the change is stored.
    void setFlipsOnPress(bool flips);
    bool flipsOnPress() const { return m_flipsOnPress; }
    // Whether it holds the focus from the keyboard (Tab), not from a click.
    bool hasKeyboardFocus() const { return showsFocusRing(); }

    QSize sizeHint() const override;

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_compact = false;
    bool m_flipsOnPress = true;
};

// A switch with its title and an optional subtitle beside it; a click on the texts flips it too.
// Regular: a form's switch. Compact: one of a list of switches (a card of notification channels),
// with a smaller track and subtitle, the whole row lit while the pointer is over it and outlined
// while its switch holds the keyboard focus.
class SwitchRow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SwitchRow)

public:
    enum class Density { Regular, Compact };

    explicit SwitchRow(const QString& title, const QString& subtitle = {},
                       QWidget* parent = nullptr);
    SwitchRow(const QString& title, const QString& subtitle, Density density,
              QWidget* parent = nullptr);

    AppSwitch* toggle() const { return m_switch; }
    Density density() const { return m_density; }
    bool isOn() const;
    void setOn(bool on);
    // See AppSwitch::setFlipsOnPress: without, a press asks for the other value (`toggled`) and
    // the row shows what setOn gives it.
    void setFlipsOnPress(bool flips);
    bool hasKeyboardFocus() const { return m_switch->hasKeyboardFocus(); }
    QString title() const;
    QString subtitle() const;
    void setSubtitle(const QString& subtitle);

signals:
    // The user flipped the switch to `on`, or asked for `on` where a press does not flip it.
    void toggled(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Density m_density;
    AppSwitch* m_switch;
    TokenLabel* m_title;
    TokenLabel* m_subtitle;
};

} // namespace velmora
