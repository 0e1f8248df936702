/*
 * Edits a role's name, description and permissions in a modal dialog and saves them as a new role
 * or over an existing one. The chosen codes live in one list on the form: group tiles and the
 * select-all button work out a new list and pass it to one setter, which then refreshes the button
 * and the tiles. On submit the name is checked, a draft is built from the fields and that list,
 * and the repository is called. A successful save closes the dialog with true.
 */
#include "features/tenant/team/presentation/tenant_role_dialog.h"

#include "features/tenant/team/domain/team_rules.h"
#include "features/tenant/team/presentation/permission_group_tile.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/frame_divider.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// An empty result means the name is accepted; otherwise the returned text is the error to show.
std::optional<QString> roleNameRule(const QString& text)
{
    if (InputRules::isBlank(text))
        return u"Lütfen bir rol adı girin"_s;
    return std::nullopt;
}

} // namespace

TenantRoleForm::TenantRoleForm(TenantRolesRepository roles, QList<PermissionCatalogItem> catalog,
                               std::optional<TenantRoleModel> role, QStringList selection,
                               QWidget* parent)
    : QWidget(parent)
    , m_roles(std::move(roles))
    , m_catalog(std::move(catalog))
    , m_role(std::move(role))
    , m_selection(std::move(selection))
{
    setObjectName(u"tenantRoleForm"_s);
    // Built first because the layout below needs its error line. The callback reads fields that
    // are created further down, so it must not run before the constructor is done.
    m_submission =
        new FormSubmission(this,
                           {.cancelText = u"İptal"_s,
                            .submitText = m_role ? u"Değişiklikleri Kaydet"_s : u"Rolü Oluştur"_s,
                            .submitName = u"save_role_button"_s,
                            .failurePrefix = u"Kayıt başarısız: "_s},
                           [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    m_name = makeFormField({.name = u"role_name_field"_s,
                            .config = {.label = u"Rol Adı"_s,
                                       .hint = u"Örn. Site Müdürü, Güvenlik Şefi"_s,
                                       .required = true,
                                       .validator = &roleNameRule},
                            .text = m_role ? m_role->name : QString()},
                           this);
    m_description =
        makeFormField({.name = u"role_description_field"_s,
                       .config = {.label = u"Açıklama"_s,
                                  .hint = u"Bu rolün görev ve sorumlulukları"_s,
                                  .maxLines = 2},
                       .text = m_role ? m_role->description.value_or(QString()) : QString()},
                      this);
    column->addWidget(m_name);
    column->addWidget(m_description);

    auto* heading = new QHBoxLayout();
    auto* title =
        new TokenLabel(u"İzinler ve Yetkiler"_s, TokenLabel::Role::Primary, 16, QFont::Bold, this);
    title->setObjectName(u"permissionsHeading"_s);
    heading->addWidget(title, 1);
    m_selectAll = new TextButton(QString(), TextButton::Tone::Accent, this);
    m_selectAll->setObjectName(u"selectAllPermissions"_s);
    m_selectAll->setIconName(u"select_all"_s);
    // Works out the new list from the selection at the time of the click, then goes through the
    // same setter as a single toggle.
    connect(m_selectAll, &TextButton::clicked, this,
            [this] { setSelection(team_rules::toggledAll(m_selection, m_catalog)); });
    heading->addWidget(m_selectAll);
    column->addLayout(heading);
    auto* divider = new FrameDivider(this);
    column->addWidget(divider);

    for (team_rules::PermissionGroup& group : team_rules::permissionGroups(m_catalog)) {
        auto* tile = new PermissionGroupTile(std::move(group), this);
        connect(tile, &PermissionGroupTile::codeToggled, this,
                [this](const QString& code, bool selected) {
                    // Works on a copy, so the member changes only in setSelection and the button
                    // and tiles cannot fall out of step with it. With a and b chosen, ticking c
                    // gives a, b, c; unticking a then gives b, c. The contains check prevents a
                    // double entry, and removeAll also clears duplicates that came in with the
                    // initial selection.
                    QStringList next = m_selection;
                    if (selected && !next.contains(code))
                        next.append(code);
                    else if (!selected)
                        next.removeAll(code);
                    setSelection(std::move(next));
                });
        column->addWidget(tile);
        m_groups.append(tile);
    }
    column->addWidget(m_submission->errorLine());
    // Has to follow the loop: only now are all tiles in m_groups to receive the initial selection,
    // and the button gets its first text here. The argument is passed by value, so handing over
    // the member itself is fine.
    setSelection(m_selection);
}

// The single point where the selection changes after construction. It replaces the whole list and
// pushes it to every tile, including the one that reported the toggle.
void TenantRoleForm::setSelection(QStringList selection)
{
    m_selection = std::move(selection);
    // The text names what the next click does: with the whole catalogue chosen it offers to clear,
    // otherwise to select all.
    m_selectAll->setText(team_rules::selectsWholeCatalog(m_selection, m_catalog)
                             ? u"Tümünü Kaldır"_s
                             : u"Tümünü Seç"_s);
    m_selectAll->setAccessibleName(m_selectAll->text());
    // The two texts differ in width, so the layout is told to ask for the button's size again.
    m_selectAll->updateGeometry();
    for (PermissionGroupTile* tile : std::as_const(m_groups))
        tile->showSelection(m_selection);
}

std::optional<QFuture<QVariant>> TenantRoleForm::request()
{
    // A result from validate() is an error. Returning nothing tells the submission that no request
    // was started, and the dialog stays open.
    if (m_name->validate())
        return std::nullopt;
    // The draft carries the full list of codes, not the changes, so a code missing from
    // m_selection is missing from what is saved.
    const TenantRoleDraft draft{
        .name = m_name->text(), .description = m_description->text(), .permissions = m_selection};
    // The presence of m_role alone decides between update and create, just as it chose the submit
    // button's text.
    QFuture<TenantRoleModel> saved =
        m_role ? m_roles.updateRole(m_role->id, draft) : m_roles.createRole(draft);
    return closingWith(saved, [](const TenantRoleModel&) { return true; });
}

QFuture<bool> showTenantRoleDialog(QWidget* context, TenantRolesRepository roles,
                                   const QList<PermissionCatalogItem>& catalog,
                                   std::optional<TenantRoleModel> role, QStringList selection)
{
    // Read before `role` is moved into the form, after which its content can no longer be relied
    // on.
    const bool isNew = !role;
    auto* form =
        new TenantRoleForm(std::move(roles), catalog, std::move(role), std::move(selection));
    // A dialog closed without a result, as on cancel, counts as not saved, so callers need not
    // handle an empty value.
    return AppModal::show<bool>(context,
                                {.icon = u"admin_panel_settings"_s,
                                 .title = isNew ? u"Yeni Rol Oluştur"_s : u"Rolü Düzenle"_s,
                                 .subtitle = {},
                                 .body = form,
                                 .actions = form->submission()->actions(),
                                 .maxWidth = 600,
                                 .closeButton = false})
        .then([](std::optional<bool> saved) { return saved.value_or(false); });
}

} // namespace velmora

#include "moc_tenant_role_dialog.cpp"
