/*
 * Fills the page with one panel showing a destination's title and icon, both read once at
 * construction. Arguments set later are stored but leave the panel as it was built.
 */
#include "features/tenant/presentation/tenant_placeholder_page.h"

#include "features/tenant/domain/workspace/tenant_destinations.h"
#include "shared/workspace/placeholder_panel.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

TenantPlaceholderPage::TenantPlaceholderPage(const TenantPageArguments& arguments, QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
{
    setObjectName(u"tenantPage-"_s + QString::number(arguments.destination));
    // The destination must be a valid index, as nothing here checks it before the lookup.
    const auto& destination = TenantDestinations::all().at(arguments.destination);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PlaceholderPanel(destination.title, destination.nav.icon, this));
}

void TenantPlaceholderPage::setArguments(const TenantPageArguments& arguments)
{
    m_arguments = arguments;
}

} // namespace velmora
