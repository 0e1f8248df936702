/*
 * Lays out the empty state's icon, title and message in one column on a GlassSurface, in a full or
 * a plain look. The public constructor and plain() both lead to the private constructor, which
 * fixes m_plain and ends in setTexts. From then on m_plain steers the paint, change and show
 * handlers: the full look uses the glass's versions, the plain one bypasses them.
 */
#include "shared/kit/tenant_empty_state.h"

#include "shared/kit/tenant_kit_accessibility.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

TenantEmptyState::TenantEmptyState(const QString& icon, const QString& title,
                                   const QString& message, QWidget* parent)
    : TenantEmptyState(false, icon, title, message, parent)
{
}

TenantEmptyState* TenantEmptyState::plain(const QString& icon, const QString& message,
                                          QWidget* parent)
{
    // Without a parent the caller owns the returned widget.
    return new TenantEmptyState(true, icon, QString(), message, parent);
}

TenantEmptyState::TenantEmptyState(bool plain, const QString& icon, const QString& title,
                                   const QString& message, QWidget* parent)
    : GlassSurface(plain ? 0 : kPadding, kRadius, parent)
    , m_plain(plain)
{
    installTenantKitAccessibleRoles();
    setObjectName(u"tenantEmptyState"_s);
    // Setting null removes and deletes any effect the base constructor installed.
    if (plain)
        setGraphicsEffect(nullptr);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, plain ? 0 : kOuterSpace, 0, plain ? 0 : kOuterSpace);
    column->setSpacing(0);
    // This stretch and its twin at the end share the spare height, which centres the plain content
    // vertically.
    if (plain)
        column->addStretch(1);
    if (!icon.isEmpty()) {
        auto* iconView =
            new MaterialIconView(icon, plain ? kPlainIconSize : kIconSize,
                                 plain ? TokenLabel::Role::Muted : TokenLabel::Role::Accent, body);
        iconView->setObjectName(u"tenantEmptyStateIcon"_s);
        column->addWidget(iconView, 0, Qt::AlignHCenter);
        column->addSpacing(plain ? kPlainIconGap : kIconGap);
    }
    // The title label is made in both looks and merely hidden in the plain one, so title() and
    // setTexts can use m_title without a null check.
    m_title = headingLabel(title, kTitlePixelSize, body);
    m_title->setObjectName(u"tenantEmptyStateTitle"_s);
    m_title->setAlignment(Qt::AlignHCenter);
    m_title->setWordWrap(true);
    m_title->setVisible(!plain);
    column->addWidget(m_title);
    // A layout skips a hidden label but not a spacer, so the gap would remain above the plain
    // message if it were added there.
    if (!plain)
        column->addSpacing(kTitleGap);
    m_message = new TokenLabel(message, TokenLabel::Role::Muted, 14, QFont::Normal, body);
    m_message->setObjectName(u"tenantEmptyStateMessage"_s);
    m_message->setAlignment(Qt::AlignHCenter);
    m_message->setWordWrap(true);
    column->addWidget(m_message);
    if (plain)
        column->addStretch(1);
    setContent(body);
    // The labels already hold these texts; the call is needed for the accessible name and
    // description, and must come after both labels exist.
    setTexts(title, message);
}

QString TenantEmptyState::title() const
{
    return m_title->text();
}

QString TenantEmptyState::message() const
{
    return m_message->text();
}

void TenantEmptyState::setTexts(const QString& title, const QString& message)
{
    m_title->setText(title);
    m_message->setText(message);
    // Without a title the message is what the state says.
    setAccessibleName(m_plain ? message : title);
    setAccessibleDescription(m_plain ? QString() : message);
}

void TenantEmptyState::paintEvent(QPaintEvent* event)
{
    // The plain look draws nothing of its own; the icon and message are child widgets and paint
    // themselves.
    if (!m_plain)
        GlassSurface::paintEvent(event);
}

// The plain look casts no shadow: it keeps the glass's own handling of palette and parent away.
void TenantEmptyState::changeEvent(QEvent* event)
{
    if (m_plain)
        QWidget::changeEvent(event);
    else
        GlassSurface::changeEvent(event);
}

void TenantEmptyState::showEvent(QShowEvent* event)
{
    if (m_plain)
        QWidget::showEvent(event);
    else
        GlassSurface::showEvent(event);
}

} // namespace velmora

#include "moc_tenant_empty_state.cpp"
