#pragma once

#include "features/tenant/team/data/permission_catalog_item.h"
#include "features/tenant/team/data/tenant_role_model.h"
#include "features/tenant/team/data/tenant_roles_repository.h"
#include "features/tenant/workspace/domain/tenant_workspace_state.h"
#include "shared/kit/archive_card_frame.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QList>
#include <QWidget>

namespace velmora {

class TenantRoleCard;

// "Rol & yetkiler": the company's roles, the permission sets its staff are given. With
// management rights roles are defined, edited, archived and restored here; without them the
// page only lists (the archive view and the search stay).
class TenantRolesPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantRolesPage)

public:
    using Arguments = ManagedPageArguments;

    // The roles of the shown view and the catalogue, loaded together and stored together.
    struct Data {
        QList<TenantRoleModel> roles;
        QList<PermissionCatalogItem> catalog;

        bool isEmpty() const { return roles.isEmpty(); }
    };

    TenantRolesPage(const Arguments& arguments, const PageContext& context,
                    QWidget* parent = nullptr);

    // Another company: a repository for it and a first load; other rights redraw the actions.
    void setArguments(const Arguments& arguments);
    void reload();
    void setArchiveView(bool archived);

    const Arguments& arguments() const { return m_arguments; }
    const PageLoad<Data>& load() const { return m_load; }
    bool isArchiveView() const { return m_archiveView; }
    TenantPageFrame* frame() const { return m_view.frame(); }
    QList<TenantRoleCard*> cards() const;
    int columnCount() const;

private:
    void bind();
    QFuture<Data> fetch();
    void show();
    void showCards();
    void showViewTexts();
    void openRoleDialog(std::optional<TenantRoleModel> role);
    void archiveRole(const TenantRoleModel& role);
    void restoreRole(const TenantRoleModel& role);

    Arguments m_arguments;
    PageContext m_context;
    std::optional<TenantRolesRepository> m_repository;
    PageLoad<Data> m_load;
    quint64 m_shownVersion = 0;
    bool m_archiveView = false;
    ArchiveCardFrame m_view;
};

} // namespace velmora
