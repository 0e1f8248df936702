#include "shared/kit/tenant_section.h"

#include "shared/kit/tenant_kit_accessibility.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

TenantSection::TenantSection(const QString& title, const QString& subtitle, QWidget* child,
                             QWidget* trailing, QWidget* parent)
    : GlassSurface(kPadding, kRadius, parent)
{
    installTenantKitAccessibleRoles();
    setObjectName(u"tenantSection"_s);
    setAccessibleName(title);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kContentGap);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(kTitleGap);
    m_title = headingLabel(title, kTitlePixelSize, body);
    m_title->setObjectName(u"tenantSectionTitle"_s);
    m_title->setWordWrap(true);
    titles->addWidget(m_title);
    m_subtitle =
        new TokenLabel(subtitle, TokenLabel::Role::Muted, kSubtitlePixelSize, QFont::Normal, body);
    m_subtitle->setObjectName(u"tenantSectionSubtitle"_s);
    m_subtitle->setWordWrap(true);
    m_subtitle->setVisible(!subtitle.isEmpty());
    titles->addWidget(m_subtitle);
    heading->addLayout(titles, 1);
    if (trailing) {
        trailing->setParent(body);
        heading->addWidget(trailing, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    column->addLayout(heading);
    setContent(body);
    setChild(child);
}

QString TenantSection::title() const
{
    return m_title->text();
}

void TenantSection::setTitle(const QString& title)
{
    m_title->setText(title);
    setAccessibleName(title);
}

void TenantSection::setSubtitle(const QString& subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
}

void TenantSection::setChild(QWidget* child)
{
    if (m_child == child)
        return;
    if (m_child) {
        m_child->hide();
        m_child->deleteLater();
    }
    m_child = child;
    if (!child)
        return;
    static_cast<QVBoxLayout*>(content()->layout())->addWidget(child, 1);
    // Qt shows a widget added to a shown parent only on a later turn of the event loop, and a
    // frame painted meanwhile would show the section empty: the old content gone, the new one not
    // yet there. It takes the old one's place at once. A hidden section shows it with itself:
    // shown now, it would be polished and laid out at once at the size it was made with, and
    // again when the section is shown and sizes it.
    if (content()->isVisible()
        && (!child->isHidden() || !child->testAttribute(Qt::WA_WState_ExplicitShowHide)))
        child->show();
}

} // namespace velmora

#include "moc_tenant_section.cpp"
