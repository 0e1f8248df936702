#include "features/auth/presentation/portal_card.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Room around the panel for its growth under the mouse, the keyboard-focus ring and, below it,
// its shadow (a widget's effect cannot draw outside the widget). Two cards side by side stand
// 2 × kSide = 18 apart.
constexpr int kSide = 9;
constexpr int kTop = 6;
constexpr int kBottom = 38;

} // namespace

PortalCard::PortalCard(LoginPortal portal, QWidget* parent)
    : QAbstractButton(parent)
    , m_portal(portal)
{
    const auto& info = loginPortalInfo(portal);
    setObjectName(u"portalCard_" + info.wire);
    setText(info.title);
    setAccessibleName(info.title);
    setAccessibleDescription(info.audience + u". " + info.description);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // A button hands its children the button roles (white text on the accent); the card is a
    // panel, so its texts keep the window roles.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    // Cards side by side share the height of the taller one.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_animation.setDuration(kHoverMs);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_scale = value.toReal();
        applyScale();
    });

    auto* surface = new GlassSurface(0, 26, this);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(26, 26, 26, 24);
    column->setSpacing(0);
    column->addWidget(new AccentIconTile(info.icon, {58, 18, 28, /* outlined */ true}, content), 0,
                      Qt::AlignLeft);
    column->addSpacing(18);
    auto* title = new TokenLabel(info.title, TokenLabel::Role::Primary, 22, QFont::Black, content);
    title->setWordWrap(true);
    column->addWidget(title);
    column->addSpacing(6);
    column->addWidget(
        new TokenLabel(info.audience, TokenLabel::Role::Accent, 12.5, QFont::Bold, content));
    column->addSpacing(10);
    auto* description = new TokenLabel(u"<div style=\"line-height:145%\">"
                                           + info.description.toHtmlEscaped() + u"</div>",
                                       TokenLabel::Role::Muted, 14, QFont::Normal, content);
    description->setTextFormat(Qt::RichText);
    description->setWordWrap(true);
    column->addWidget(description);
    column->addStretch(1);
    column->addSpacing(18);
    auto* go = new QHBoxLayout;
    go->setSpacing(6);
    go->addWidget(new TokenLabel(QStringLiteral("Giriş yap"), TokenLabel::Role::Primary, 14,
                                 QFont::ExtraBold, content));
    go->addWidget(new MaterialIconView(QStringLiteral("arrow_forward"), 18,
                                       TokenLabel::Role::Accent, content));
    go->addStretch(1);
    column->addLayout(go);
    surface->setContent(content);

    // The card is one button: its parts never take the mouse from it.
    surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kSide, kTop, kSide, kBottom);
    layout->addWidget(surface);
}

void PortalCard::animateTo(qreal scale)
{
    m_animation.stop();
    m_animation.setStartValue(m_scale);
    m_animation.setEndValue(scale);
    m_animation.start();
}

void PortalCard::applyScale()
{
    // The panel's size at rest is the card less the margins; grown, it takes part of them.
    const int growX = qRound((width() - 2 * kSide) * (m_scale - 1.0) / 2.0);
    const int growY = qRound((height() - kTop - kBottom) * (m_scale - 1.0) / 2.0);
    layout()->setContentsMargins(qMax(0, kSide - growX), qMax(0, kTop - growY),
                                 qMax(0, kSide - growX), qMax(0, kBottom - growY));
}

void PortalCard::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    applyScale();
}

void PortalCard::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    // Keyboard focus: an accent ring around the card.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(velmoraTokens(this).accent, 2));
    painter.drawRoundedRect(QRectF(rect()).adjusted(kSide - 4, kTop - 4, 4 - kSide, 4 - kBottom),
                            29, 29);
}

void PortalCard::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    animateTo(kHoverScale);
    QAbstractButton::enterEvent(event);
}

void PortalCard::leaveEvent(QEvent* event)
{
    m_hovered = false;
    animateTo(1.0);
    QAbstractButton::leaveEvent(event);
}

void PortalCard::keyPressEvent(QKeyEvent* event)
{
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

} // namespace velmora

#include "moc_portal_card.cpp"
