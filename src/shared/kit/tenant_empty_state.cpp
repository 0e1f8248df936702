#include "shared/kit/tenant_empty_state.h"

#include "shared/kit/tenant_kit_accessibility.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

TenantEmptyState::TenantEmptyState(const QString& icon, const QString& title,
                                   const QString& message, QWidget* parent)
    : GlassSurface(kPadding, kRadius, parent)
{
    installTenantKitAccessibleRoles();
    setObjectName(u"tenantEmptyState"_s);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, kOuterSpace, 0, kOuterSpace);
    column->setSpacing(0);
    auto* iconView = new MaterialIconView(icon, kIconSize, TokenLabel::Role::Accent, body);
    iconView->setObjectName(u"tenantEmptyStateIcon"_s);
    column->addWidget(iconView, 0, Qt::AlignHCenter);
    column->addSpacing(kIconGap);
    m_title = headingLabel(title, kTitlePixelSize, body);
    m_title->setObjectName(u"tenantEmptyStateTitle"_s);
    m_title->setAlignment(Qt::AlignHCenter);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    column->addSpacing(kTitleGap);
    m_message = new TokenLabel(message, TokenLabel::Role::Muted, 14, QFont::Normal, body);
    m_message->setObjectName(u"tenantEmptyStateMessage"_s);
    m_message->setAlignment(Qt::AlignHCenter);
    m_message->setWordWrap(true);
    column->addWidget(m_message);
    setContent(body);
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
    setAccessibleName(title);
    setAccessibleDescription(message);
}

} // namespace velmora

#include "moc_tenant_empty_state.cpp"
