#pragma once

#include <QWidget>

namespace velmora {

// The square tile cards and dialogs put their icon on: a Material icon in the accent over the
// soft accent, with rounded corners and, where asked, an outline in the accent at 28 %.
class AccentIconTile final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccentIconTile)

public:
    struct Shape {
        int side;
        qreal radius;
        int iconSize;
        bool outlined;
    };

    AccentIconTile(const QString& icon, const Shape& shape, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    Shape m_shape;
};

} // namespace velmora
