#pragma once

#include "core/network/company_scope.h"
#include "shared/navigation/workspace_destination.h"

#include <QWidget>

namespace velmora {

// Stands in for a management page that has not arrived yet: the destination's title on a glass
// panel. Like a real page it is built for the shown company and handed the new one when the
// company changes.
class TenantPlaceholderPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantPlaceholderPage)

public:
    using Arguments = CompanyScope;

    TenantPlaceholderPage(const WorkspaceDestination& destination, const Arguments& arguments,
                          QWidget* parent = nullptr);

    void setArguments(const Arguments& arguments) { m_arguments = arguments; }
    const Arguments& arguments() const { return m_arguments; }

private:
    Arguments m_arguments;
};

} // namespace velmora
