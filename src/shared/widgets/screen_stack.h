#pragma once

#include <QPointer>
#include <QWidget>

class QStackedLayout;

namespace velmora {

// A base screen with screens opened on top of it (the password reset over the login page). The
// top screen fills the stack; Esc or `pop` closes it and shows the one below. Replacing the base
// closes every screen opened over the old one.
class ScreenStack final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenStack)

public:
    explicit ScreenStack(QWidget* parent = nullptr);

    // The nearest stack a widget lives in, or none.
    static ScreenStack* of(const QWidget* widget);

    void setBase(QWidget* base);
    QWidget* base() const { return m_base; }
    void push(QWidget* screen);
    // Closes the top screen opened over the base; the base itself stays.
    void pop();
    // Closes `screen` when it is the top screen.
    void close(QWidget* screen);
    QWidget* top() const;
    int depth() const;

signals:
    void topChanged();

private:
    void focusTop();

    QStackedLayout* m_layout;
    QPointer<QWidget> m_base;
};

} // namespace velmora
