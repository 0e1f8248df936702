#include "shared/widgets/brand_logo.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace velmora {

using namespace Qt::StringLiterals;

BrandLogo::BrandLogo(BrandLogoKind kind, qreal height, std::function<void()> onTap, QWidget* parent)
    : QAbstractButton(parent)
    , m_kind(kind)
    , m_height(height)
    , m_tappable(bool(onTap))
    , m_renderer(new QSvgRenderer(this))
{
    setObjectName(kind == BrandLogoKind::Icon ? u"brandLogoIcon"_s : u"brandLogoWordmark"_s);
    setAccessibleName(m_tappable ? kHomeLabel.toString() : u"Velmora"_s);
    if (m_tappable) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] { onTap(); });
    } else {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    loadPicture();
    setFixedSize(sizeHint());
}

QString BrandLogo::picturePath(BrandLogoKind kind, bool dark)
{
    if (kind == BrandLogoKind::Icon)
        return u":/assets/brand/icon.svg"_s;
    return dark ? u":/assets/brand/logo-dark.svg"_s : u":/assets/brand/logo-light.svg"_s;
}

void BrandLogo::loadPicture()
{
    m_renderer->load(picturePath(m_kind, velmoraTokens(this).isDark()));
    update();
}

QSize BrandLogo::sizeHint() const
{
    const QSizeF natural = m_renderer->isValid() ? QSizeF(m_renderer->defaultSize()) : QSizeF(1, 1);
    const qreal width =
        natural.height() > 0 ? m_height * natural.width() / natural.height() : m_height;
    return QSizeF(width, m_height).toSize();
}

void BrandLogo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_tappable && (underMouse() || hasFocus())) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 12, 12);
        painter.fillPath(shape, velmoraTokens(this).accentFaint);
    }
    m_renderer->render(&painter, QRectF(rect()));
}

void BrandLogo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        loadPicture();
    QAbstractButton::changeEvent(event);
}

void BrandLogo::keyPressEvent(QKeyEvent* event)
{
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

} // namespace velmora

#include "moc_brand_logo.cpp"
