/*
 * Fills the page edge to edge with one panel showing the destination's title and icon. The
 * arguments are stored but don't affect the panel, so a new company needs no redraw.
 */
#include "features/tenant/workspace/presentation/tenant_placeholder_page.h"

#include "shared/workspace/placeholder_panel.h"

#include <QVBoxLayout>

namespace velmora {

TenantPlaceholderPage::TenantPlaceholderPage(const WorkspaceDestination& destination,
                                             const Arguments& arguments, QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PlaceholderPanel(destination.title, destination.nav.icon, this));
}

} // namespace velmora

#include "moc_tenant_placeholder_page.cpp"
