#pragma once

#include <QColor>
#include <QWidget>

namespace velmora {

// A Material icon in a colour of its own (the console's status and accent colours), on a tinted
// square or circle where asked. An invalid colour draws in the accent of the theme the icon is
// shown in, read when it is painted.
class ConsoleIcon final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConsoleIcon)

public:
    enum class Backing { None, Square, Circle };

    ConsoleIcon(const QString& name, const QColor& color, int iconSize,
                Backing backing = Backing::None, int side = 0, qreal tintOpacity = 0.13,
                QWidget* parent = nullptr);

    void setColor(const QColor& color);
    void setName(const QString& name);
    QString name() const { return m_name; }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    QColor m_color;
    int m_iconSize;
    Backing m_backing;
    qreal m_tintOpacity;
};

} // namespace velmora
