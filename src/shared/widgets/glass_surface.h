#pragma once

#include <QBrush>
#include <QImage>
#include <QPointer>
#include <QWidget>

namespace velmora {

class GlassBackdrop;

// The translucent panel of the brand: the design tokens' glass gradient over a blurred copy of the
// page background behind it, outlined in the glass border colour, with rounded corners and the
// tokens' shadow (but for a panel that lies on another panel). Children go into its layout
// (`setContent` or `layout()`), inset by the padding.
class GlassSurface : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GlassSurface)

public:
    static constexpr qreal kBlurSigma = 8;

    explicit GlassSurface(int padding = 24, qreal radius = 24, QWidget* parent = nullptr);

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    void setPadding(int padding);
    // A solid panel lays the glass over the page colour instead of over the blurred page: what
    // lies behind (a dimmed page under a dialog) never shows through its texts.
    void setSolid(bool solid);
    bool isSolid() const { return m_solid; }
    // The colour a solid panel is filled with, before its glass gradient.
    static QColor solidBase(const QWidget* widget);
    // Puts `content` inside the panel (the panel takes ownership), replacing an earlier one.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void applyShadow();
    bool liesOnGlass() const;

    // This panel's part of the blurred page with the glass gradient laid over it, at the blurred
    // copy's reduced resolution (see frostedPart).
    struct Frosted {
        QImage image;
        QRectF within; // the panel's part, in the picture's own pixels
        qint64 blurredKey = 0;
        QRectF part;
        QRectF shown; // the panel's rectangle the picture covers, in its own coordinates
        QGradientStops stops;
    };
    const Frosted& frostedPart(const QImage& blurred, const QRectF& part, const QRectF& shown,
                               const QGradient& glass);

    qreal m_radius;
    bool m_solid = false;
    QPointer<QWidget> m_content;
    Frosted m_frosted;
};

} // namespace velmora
