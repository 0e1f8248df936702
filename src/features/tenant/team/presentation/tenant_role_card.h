#pragma once

#include "features/tenant/team/data/tenant_role_model.h"
#include "shared/widgets/glass_surface.h"

namespace velmora {

// One role on the roles page: its picture, name, kind, description and how many permissions it
// grants; with management rights the actions its state allows.
class TenantRoleCard final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantRoleCard)

public:
    static constexpr int kHeight = 220;

    TenantRoleCard(const TenantRoleModel& role, bool canManage, QWidget* parent = nullptr);

    const TenantRoleModel& role() const { return m_role; }

signals:
    void editRequested(const TenantRoleModel& role);
    void archiveRequested(const TenantRoleModel& role);
    void restoreRequested(const TenantRoleModel& role);

private:
    TenantRoleModel m_role;
};

} // namespace velmora
