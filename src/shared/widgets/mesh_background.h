#pragma once

#include "shared/widgets/glass_backdrop.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace velmora {

// The page background: the tokens' background gradient from top-left to bottom-right with three
// soft circles of the blob colours, and the page (`child`) on top. Glass panels on the page blur
// it.
class MeshBackground final : public QWidget, public GlassBackdrop {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MeshBackground)

public:
    // One background circle: its colour fades from the centre to transparent at the rim.
    struct Blob {
        QColor color;
        QRectF bounds;
    };

    explicit MeshBackground(QWidget* child = nullptr, QWidget* parent = nullptr);

    // Replaces the page on top (the background takes ownership).
    void setChild(QWidget* child);
    QWidget* child() const { return m_child; }

    // The three circles for an area of `size`, in the order of the tokens' blob colours.
    static QList<Blob> blobs(const QSizeF& size, const QList<QColor>& colors);

    void paintBackdrop(QPainter& painter, const QRectF& area) const override;
    quint64 backdropGeneration() const override { return m_generation; }
    // A gradient and circles hundreds of pixels wide: a panel's blur would not change them.
    bool isSoft() const override { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintBackground(QPainter& painter) const;

    QPointer<QWidget> m_child;
    quint64 m_generation = 1;
};

} // namespace velmora
