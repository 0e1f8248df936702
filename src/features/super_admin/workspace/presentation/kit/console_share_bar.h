#pragma once

#include <QColor>
#include <QWidget>

namespace velmora {

// A thin determinate bar with rounded ends: a share from 0 to 1 in a colour, on the theme's
// border colour. Read by screen readers as a progress bar with its percentage.
class ConsoleShareBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConsoleShareBar)

public:
    explicit ConsoleShareBar(int height, QWidget* parent = nullptr);

    void setShare(double share, const QColor& color);
    double share() const { return m_share; }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_share = 0;
    QColor m_color;
};

} // namespace velmora
