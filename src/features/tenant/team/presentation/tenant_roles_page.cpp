/*
 * Runs the roles page: it loads a company's roles together with the permission catalogue, shows
 * the matching ones as cards and carries out create, edit, archive and restore. Active and
 * archived roles are two views of the page, each fetched anew when chosen. Load changes come back
 * through show(), which rebuilds the cards only when the loaded data has a new version; searching
 * filters what is already loaded. A successful action ends in a reload instead of patching the
 * list in place.
 */
#include "features/tenant/team/presentation/tenant_roles_page.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "features/tenant/team/domain/team_rules.h"
#include "features/tenant/team/presentation/tenant_role_card.h"
#include "features/tenant/team/presentation/tenant_role_dialog.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/snack_bar.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

QString rolesLoadMessage(const std::exception_ptr& error)
{
    return u"Roller yüklenirken hata oluştu: "_s + tenantApiMessage(error);
}

// The archive question, confirmed by "Arşivle".
Question roleArchiveQuestion(const TenantRoleModel& role)
{
    return {.icon = u"archive"_s,
            .title = u"Rolü Arşivle"_s,
            .text = role.name
                    + u" rolü arşive kaldırılacaktır. Bu role bağlı kullanıcılar yetkisiz "
                      u"kalabilir. Devam etmek istiyor musunuz?"_s,
            .confirmText = u"Arşivle"_s,
            .tone = Question::Tone::Filled,
            .confirmIcon = u"archive"_s,
            .textName = u"roleArchiveText"_s,
            .cancelName = u"cancelRoleArchive"_s,
            .confirmName = u"confirmRoleArchive"_s};
}

} // namespace

// The load's callback uses m_view, which is set up after m_load, so no load may start in the
// initialiser list. The first one starts with bind() at the end of the body.
TenantRolesPage::TenantRolesPage(const Arguments& arguments, const PageContext& context,
                                 QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_load(
          this, [this] { show(); }, &rolesLoadMessage)
    , m_view({.title = u"Roller & Yetkiler"_s,
              .archiveTitle = u"Arşivdeki Roller"_s,
              .titleIcon = u"admin_panel_settings"_s,
              .actionLabel = u"Yeni Rol Tanımla"_s,
              .actionIcon = u"add"_s,
              .activeViewChip = u"Aktif Rolleri Gör"_s,
              .searchHint = u"Rol veya açıklama ara..."_s,
              .emptyIcon = u"badge"_s,
              .emptyText = u"Henüz tanımlanmış özel bir rol yok."_s,
              .archiveEmptyText = u"Arşivde rol bulunmuyor."_s},
             {.archiveChip = u"roles_trash_filter"_s,
              .action = u"create_role_button"_s,
              .filters = u"roleFilters"_s,
              .search = u"roleSearchField"_s,
              .retry = u"retryRoles"_s,
              .cards = u"roleCards"_s},
             {.onAction = [this] { openRoleDialog(std::nullopt); },
              .onArchiveChip = [this] { setArchiveView(!m_archiveView); },
              .onSearch =
                  [this] {
                      // The cards are rebuilt directly because a search does not change the load's
                      // version, so show() alone would leave the old ones. show() still follows to
                      // bring the load state of the view up to date.
                      showCards();
                      show();
                  },
              .onRetry = [this] { reload(); }},
             this)
{
    setObjectName(u"tenantRolesPage"_s);
    showViewTexts();
    bind();
}

// Equal arguments do nothing. Another scope needs a new repository and a fresh load; any other
// difference, such as management rights, is redrawn from the data already held.
void TenantRolesPage::setArguments(const Arguments& arguments)
{
    if (arguments == m_arguments)
        return;
    // Compared before the assignment below, which would otherwise make both sides the same.
    const bool otherCompany = !(arguments.scope == m_arguments.scope);
    m_arguments = arguments;
    if (otherCompany) {
        bind();
        return;
    }
    showViewTexts();
    showCards();
    show();
}

// Gives the page a repository for the current scope. It has to run before any fetch or action,
// since these dereference the optional without a check. Actions already under way hold their own
// copy and do not depend on the object replaced here.
void TenantRolesPage::bind()
{
    m_repository.emplace(m_arguments.scope);
    m_load.startAfresh(fetch());
}

void TenantRolesPage::reload()
{
    // Uses start() and not startAfresh(): the view and scope are unchanged, so the roles on show
    // need not be dropped first.
    m_load.start(fetch());
}

void TenantRolesPage::setArchiveView(bool archived)
{
    if (archived == m_archiveView)
        return;
    // Set before fetch(), which reads the flag to decide which roles to ask for.
    m_archiveView = archived;
    showViewTexts();
    // The other view's roles are not this one's: nothing of them stays to be acted on.
    m_load.startAfresh(fetch());
}

// Joins both requests into one result, so the roles and the catalogue the dialogs need arrive
// together.
QFuture<TenantRolesPage::Data> TenantRolesPage::fetch()
{
    return joinInto<Data>(m_repository->listRoles(m_archiveView),
                          m_repository->listPermissionCatalog());
}

int TenantRolesPage::columnCount() const
{
    return m_view.cards()->columns();
}

// Returns only the cards the grid has built so far, which can be fewer than the roles that match.
// The cast holds because the factory in showCards() makes nothing but TenantRoleCard.
QList<TenantRoleCard*> TenantRolesPage::cards() const
{
    QList<TenantRoleCard*> built;
    for (QWidget* card : m_view.cards()->builtItems())
        built.append(static_cast<TenantRoleCard*>(card));
    return built;
}

void TenantRolesPage::showViewTexts()
{
    m_view.showView(m_archiveView, m_arguments.canManage);
}

void TenantRolesPage::show()
{
    // Load changes that bring no new version, such as a change of state, pass by the rebuild and
    // keep the existing cards; only the load display is refreshed.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showCards();
    }
    m_view.showLoad(m_load);
}

void TenantRolesPage::showCards()
{
    // Cards only for the roles in and near sight; the search gives the grid other positions in
    // the list, not other records.
    const QList<TenantRoleModel> roles = m_load.value().roles;
    const QString search = m_view.searchText();
    // Maps a grid index to a position in the full list. If four roles are loaded and the second
    // and fourth match, this holds 1 and 3, so grid index 1 builds the card for position 3.
    QList<qsizetype> shown;
    for (qsizetype position = 0; position < roles.size(); ++position) {
        if (team_rules::roleMatches(roles.at(position), search))
            shown.append(position);
    }
    const bool canManage = m_arguments.canManage;
    // The factory may run long after this call, when a card scrolls near, so it holds the roles,
    // positions and rights by value. Cards built later thus agree with the first ones until the
    // next showCards().
    m_view.cards()->setItems(
        {.count = int(shown.size()), .make = [this, roles, shown, canManage](int index) {
             auto* card = new TenantRoleCard(roles.at(shown.at(index)), canManage);
             connect(card, &TenantRoleCard::editRequested, this,
                     [this](const TenantRoleModel& chosen) { openRoleDialog(chosen); });
             connect(card, &TenantRoleCard::archiveRequested, this, &TenantRolesPage::archiveRole);
             connect(card, &TenantRoleCard::restoreRequested, this, &TenantRolesPage::restoreRole);
             return static_cast<QWidget*>(card);
         }});
}

// Without a role, opens an empty form at once. With one, asks the service for its details first,
// so the dialog appears only when that answer or its failure has come.
void TenantRolesPage::openRoleDialog(std::optional<TenantRoleModel> role)
{
    TenantRolesRepository roles = *m_repository;
    if (!role) {
        whenDone(
            showTenantRoleDialog(this, roles, m_load.value().catalog, std::nullopt, {}), this,
            [this](bool saved) {
                if (saved)
                    reload();
            },
            [](std::exception_ptr) {});
        return;
    }
    // The role's permissions as the service holds them now; when they cannot be read, as listed.
    const TenantRoleModel listed = *role;
    // Shared by the success and the failure path below. Everything but the catalogue is captured
    // by value, as it runs after this method has returned; the catalogue is read when the dialog
    // opens.
    auto open = [this, roles, listed](const QStringList& selection) {
        whenDone(
            showTenantRoleDialog(this, roles, m_load.value().catalog, listed, selection), this,
            [this](bool saved) {
                if (saved)
                    reload();
            },
            [](std::exception_ptr) {});
    };
    // Only the permission codes are taken from the detail. Name and description in the form come
    // from the listed role in either case.
    whenDone(
        roles.getRoleDetail(listed.id), this,
        [open](const TenantRoleModel& detail) { open(detail.permissionCodes()); },
        [open, listed](std::exception_ptr) { open(listed.permissionCodes()); });
}

// Asks first, then archives, reports and reloads. Id and name are copied into the callbacks
// because `role` belongs to the card that sent the signal, and that card may be gone by the time
// the answer comes.
void TenantRolesPage::archiveRole(const TenantRoleModel& role)
{
    TenantRolesRepository roles = *m_repository;
    whenDone(
        m_context.ask(this, roleArchiveQuestion(role)), this,
        [this, roles, id = role.id, name = role.name](bool confirmed) mutable {
            if (!confirmed)
                return;
            // On failure only the message is shown; without a reload the card stays as it was and
            // the action can be tried again.
            whenDone(
                roles.deleteRole(id), this,
                [this, name] {
                    m_context.showSnack(name + u" rolü arşivlendi."_s,
                                        {.kind = SnackBarKind::Success});
                    reload();
                },
                [this](std::exception_ptr error) {
                    m_context.showSnack(u"Arşivleme hatası: "_s + tenantApiMessage(error),
                                        {.kind = SnackBarKind::Error});
                });
        },
        [](std::exception_ptr) {});
}

// Starts straight away, without the question that archiving asks. The reload fetches the view that
// is open at that moment, which need not be the archive any more.
void TenantRolesPage::restoreRole(const TenantRoleModel& role)
{
    TenantRolesRepository roles = *m_repository;
    whenDone(
        roles.restoreRole(role.id), this,
        [this, name = role.name](const TenantRoleModel&) {
            m_context.showSnack(name + u" rolü geri yüklendi."_s, {.kind = SnackBarKind::Success});
            reload();
        },
        [this](std::exception_ptr error) {
            m_context.showSnack(u"Geri yükleme hatası: "_s + tenantApiMessage(error),
                                {.kind = SnackBarKind::Error});
        });
}

} // namespace velmora

#include "moc_tenant_roles_page.cpp"
