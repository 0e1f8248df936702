#include "features/tenant/property_hub/presentation/hub_tile.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/status_tone_color.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr qreal kBoxRadius = 18;
constexpr qreal kBorderWidth = 1.5;
constexpr qreal kBorderOpacity = 0.55;

// The inside of a tile: the ink of a hover and a press, the optional outline, and the clicks.
class TileBox final : public QAbstractButton {
public:
    TileBox(bool tappable, QWidget* parent)
        : QAbstractButton(parent)
        , m_tappable(tappable)
    {
        // A button hands its children the button roles (white text on the accent); the tile is
        // a panel, so its texts keep the window roles.
        setBackgroundRole(QPalette::Window);
        setForegroundRole(QPalette::WindowText);
        setFocusPolicy(tappable ? Qt::StrongFocus : Qt::NoFocus);
        if (tappable)
            setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover, tappable);
    }

    void setBorderTone(std::optional<StatusTone> tone)
    {
        m_border = tone;
        update();
    }

protected:
    bool hitButton(const QPoint& position) const override
    {
        return m_tappable && QAbstractButton::hitButton(position);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
        const VelmoraTokens& tokens = velmoraTokens(this);
        if (m_tappable && (isDown() || underMouse() || hasFocus())) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(withOpacity(tokens.accent, isDown() ? 0.10 : 0.05));
            painter.drawRoundedRect(area, kBoxRadius, kBoxRadius);
        }
        if (m_border) {
            painter.setPen(
                QPen(withOpacity(statusToneColor(this, *m_border), kBorderOpacity), kBorderWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(area, kBoxRadius, kBoxRadius);
        } else if (m_tappable && hasFocus()) {
            painter.setPen(QPen(withOpacity(tokens.accent, kBorderOpacity), kBorderWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(area, kBoxRadius, kBoxRadius);
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_tappable && clickOnEnter(*this, *event))
            return;
        QAbstractButton::keyPressEvent(event);
    }

private:
    bool m_tappable;
    std::optional<StatusTone> m_border;
};

} // namespace

HubTile::HubTile(int height, bool tappable, QWidget* parent)
    : GlassSurface(0, 24, parent)
{
    auto* box = new TileBox(tappable, this);
    m_box = box;
    box->setObjectName(u"hubTileBox"_s);
    box->setFixedHeight(height);
    m_column = new QVBoxLayout(box);
    m_column->setContentsMargins(kInnerSpace, kInnerSpace, kInnerSpace, kInnerSpace);
    m_column->setSpacing(8);
    setContent(box);
    connect(box, &QAbstractButton::clicked, this, &HubTile::activated);
}

void HubTile::setBoxHeight(int height)
{
    m_box->setFixedHeight(height);
}

void HubTile::setBorderTone(std::optional<StatusTone> tone)
{
    static_cast<TileBox*>(m_box)->setBorderTone(tone);
}

void HubTile::setAccessibleText(const QString& text)
{
    m_box->setAccessibleName(text);
    m_box->setText(text); // never drawn: the box paints its own look
}

} // namespace velmora

#include "moc_hub_tile.cpp"
