#pragma once

#include <QColor>
#include <QLabel>

namespace velmora {

// A Material icon in a colour of its own (the credit green, the accent), where the tokens'
// roles do not give it.
class TintedIcon final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TintedIcon)

public:
    TintedIcon(const QString& name, const QColor& color, int size, QWidget* parent = nullptr);

    QString name() const { return m_name; }
    QColor color() const { return m_color; }
    void setIcon(const QString& name, const QColor& color);

private:
    QString m_name;
    QColor m_color;
    int m_size;
};

} // namespace velmora
