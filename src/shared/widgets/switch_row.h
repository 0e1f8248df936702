#pragma once

#include <QAbstractButton>
#include <QWidget>

namespace velmora {

class TokenLabel;

// An on/off switch: a pill track in the accent when on, the outline colour when off, with a round
// thumb. Screen readers see a check box carrying the row's title.
class AppSwitch final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppSwitch)

public:
    static constexpr int kWidth = 44;
    static constexpr int kHeight = 26;

    explicit AppSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// A switch with its title and an optional subtitle beside it; a click on the texts flips it too.
class SwitchRow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SwitchRow)

public:
    explicit SwitchRow(const QString& title, const QString& subtitle = {},
                       QWidget* parent = nullptr);

    AppSwitch* toggle() const { return m_switch; }
    bool isOn() const;
    void setOn(bool on);
    QString title() const;
    QString subtitle() const;
    void setSubtitle(const QString& subtitle);

signals:
    // The user flipped the switch.
    void toggled(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    AppSwitch* m_switch;
    TokenLabel* m_title;
    TokenLabel* m_subtitle;
};

} // namespace velmora
