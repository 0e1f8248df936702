#pragma once

#include <QColor>
#include <QWidget>

namespace velmora {

// A round badge with a channel's icon in one colour over a faint fill of that colour.
class ChannelBadge final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChannelBadge)

public:
    ChannelBadge(const QString& icon, const QColor& color, int radius, QWidget* parent = nullptr);

    QString iconName() const { return m_icon; }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    QColor m_color;
};

} // namespace velmora
