/*
 * Builds the content of a portal card and animates its growth under the mouse. The event filter
 * sees the mouse enter or leave the panel and calls animateTo(); each animation step stores
 * m_scale, and applyScale() turns it into smaller layout margins, so the panel gains what the
 * margins lose. A tap on the panel leaves the card as the chosen() signal.
 */
#include "features/auth/presentation/portal_card.h"

#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/tappable_surface.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Room around the panel for its growth under the mouse and, below it, its shadow (a widget's
// effect cannot draw outside the widget). Two cards side by side stand 2 × kSide = 18 apart.
constexpr int kSide = 9;
constexpr int kTop = 6;
constexpr int kBottom = 38;

} // namespace

PortalCard::PortalCard(LoginPortal portal, QWidget* parent)
    : QWidget(parent)
    , m_portal(portal)
{
    const auto& info = loginPortalInfo(portal);
    setObjectName(u"portalCard_" + info.wire);
    // Cards side by side share the height of the taller one.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_animation.setDuration(kHoverMs);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_scale = value.toReal();
        applyScale();
    });

    m_surface = new TappableSurface(0, 26, this);
    m_surface->setObjectName(u"portalCardPanel_" + info.wire);
    m_surface->setAccessibleName(info.title);
    m_surface->setAccessibleDescription(info.audience + u". " + info.description);
    // setFocus() on the card lands on the panel, the part that can be pressed; the gate page
    // relies on this when it focuses its first card.
    setFocusProxy(m_surface);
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
    // The line height needs rich text, so the description is escaped first; otherwise a "<" or "&"
    // in it would be read as markup.
    auto* description = new TokenLabel(u"<div style=\"line-height:145%\">"
                                           + info.description.toHtmlEscaped() + u"</div>",
                                       TokenLabel::Role::Muted, 14, QFont::Normal, content);
    description->setTextFormat(Qt::RichText);
    description->setWordWrap(true);
    column->addWidget(description);
    // Takes up the spare height when the neighbouring card is taller, which keeps the last row at
    // the bottom of both cards.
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
    m_surface->setContent(content);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kSide, kTop, kSide, kBottom);
    layout->addWidget(m_surface);
    connect(m_surface, &TappableSurface::tapped, this, &PortalCard::chosen);
    // The panel grows under the mouse alone; the focus shows as the panel's outline.
    m_surface->installEventFilter(this);
}

void PortalCard::animateTo(qreal scale)
{
    // start() does nothing on a running animation, so it is stopped first. Starting from m_scale
    // lets a mouse that leaves halfway, say at 1.008, shrink the panel from there without a jump.
    m_animation.stop();
    m_animation.setStartValue(m_scale);
    m_animation.setEndValue(scale);
    m_animation.start();
}

void PortalCard::applyScale()
{
    // The panel's size at rest is the card less the margins; grown, it takes part of them.
    const int growX = qRound((width() - 2 * kSide) * (m_scale - 1.0) / 2.0);
    // A card of 418 × 344 has a panel of 400 × 300 at rest. At scale 1.015 growX is 3 and growY is
    // 2, so the margins go from 9, 6, 9, 38 to 6, 4, 6, 36. A very large panel can outgrow its
    // margin; qMax then stops that margin at 0.
    const int growY = qRound((height() - kTop - kBottom) * (m_scale - 1.0) / 2.0);
    layout()->setContentsMargins(qMax(0, kSide - growX), qMax(0, kTop - growY),
                                 qMax(0, kSide - growX), qMax(0, kBottom - growY));
}

void PortalCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The growth is a share of the card's size, so margins worked out for the old size no longer
    // fit after a resize during hover.
    applyScale();
}

bool PortalCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_surface
        && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        m_hovered = event->type() == QEvent::Enter;
        animateTo(m_hovered ? kHoverScale : 1.0);
    }
    // The base filter returns false, so the panel still gets its own enter and leave events.
    return QWidget::eventFilter(watched, event);
}

} // namespace velmora

#include "moc_portal_card.cpp"
