#include "features/tenant/team/presentation/tenant_roles_page.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "features/tenant/team/domain/team_rules.h"
#include "features/tenant/team/presentation/tenant_role_card.h"
#include "features/tenant/team/presentation/tenant_role_dialog.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/snack_bar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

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

TenantRolesPage::TenantRolesPage(const Arguments& arguments, const PageContext& context,
                                 QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_load(
          this, [this] { show(); }, &rolesLoadMessage)
{
    setObjectName(u"tenantRolesPage"_s);
    // The archive view's switch sits in the heading row, beside the title.
    m_archiveChip = new ChoicePill(u"Arşivi Gör"_s, ChoicePill::Kind::Archive);
    m_archiveChip->setChosenText(u"Aktif Rolleri Gör"_s);
    m_archiveChip->setObjectName(u"roles_trash_filter"_s);
    connect(m_archiveChip, &QAbstractButton::clicked, this,
            [this] { setArchiveView(!m_archiveView); });
    m_frame = new TenantPageFrame({.title = u"Roller & Yetkiler"_s,
                                   .subtitle = {},
                                   .titleIcon = u"admin_panel_settings"_s,
                                   .actionLabel = u"Yeni Rol Tanımla"_s,
                                   .actionIcon = u"add"_s,
                                   .onAction = [this] { openRoleDialog(std::nullopt); },
                                   .actionNeeds = ActionNeeds::Company,
                                   .trailing = m_archiveChip,
                                   .trailingNeeds = ActionNeeds::Company},
                                  this);
    if (AppButton* create = m_frame->header()->actionButton())
        create->setObjectName(u"create_role_button"_s);

    auto* filters = new QWidget();
    filters->setObjectName(u"roleFilters"_s);
    auto* row = new QHBoxLayout(filters);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_search = new AppTextField({.hint = u"Rol veya açıklama ara..."_s, .prefixIcon = u"search"_s},
                                filters);
    m_search->setObjectName(u"roleSearchField"_s);
    m_search->setAccessibleName(u"Rol veya açıklama ara"_s);
    connect(m_search, &AppTextField::changed, this, [this] {
        showCards();
        show();
    });
    row->addWidget(m_search, 1);
    m_frame->addBlock(filters);

    m_empty = new TenantEmptyState(u"badge"_s, {}, {});
    m_frame->setEmptyState(m_empty);
    auto* retry = new AppButton(
        u"Yeniden Dene"_s, [this] { reload(); }, u"refresh"_s);
    retry->setObjectName(u"retryRoles"_s);
    m_frame->setErrorAction(retry, TenantPageFrame::ErrorPlacement::Centred);

    m_cards = new CardGrid(kMinimumColumnWidth, kMaximumColumns, kCardGap);
    m_cards->setObjectName(u"roleCards"_s);
    m_cards->setContentsMargins(0, 0, 0, 28);
    m_frame->setContent(m_cards);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    showViewTexts();
    bind();
}

void TenantRolesPage::setArguments(const Arguments& arguments)
{
    if (arguments == m_arguments)
        return;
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

void TenantRolesPage::bind()
{
    m_repository.emplace(m_arguments.scope);
    m_load.startAfresh(fetch());
}

void TenantRolesPage::reload()
{
    m_load.start(fetch());
}

void TenantRolesPage::setArchiveView(bool archived)
{
    if (archived == m_archiveView)
        return;
    m_archiveView = archived;
    showViewTexts();
    // The other view's roles are not this one's: nothing of them stays to be acted on.
    m_load.startAfresh(fetch());
}

QFuture<TenantRolesPage::Data> TenantRolesPage::fetch()
{
    return joinInto<Data>(m_repository->listRoles(m_archiveView),
                          m_repository->listPermissionCatalog());
}

int TenantRolesPage::columnCount() const
{
    return m_cards->columns();
}

QList<TenantRoleCard*> TenantRolesPage::cards() const
{
    return m_shownCards;
}

void TenantRolesPage::showViewTexts()
{
    m_frame->header()->setTitle(m_archiveView ? u"Arşivdeki Roller"_s : u"Roller & Yetkiler"_s);
    m_archiveChip->setChecked(m_archiveView);
    m_empty->setTexts(m_archiveView ? u"Arşivde rol bulunmuyor."_s
                                    : u"Henüz tanımlanmış özel bir rol yok."_s,
                      {});
    if (AppButton* create = m_frame->header()->actionButton())
        create->setVisible(m_arguments.canManage && !m_archiveView);
}

void TenantRolesPage::show()
{
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showCards();
    }
    // A failed load makes the body the error and "Yeniden Dene": no card of the lists kept
    // stays on screen to be acted on.
    const bool data = m_load.showsData() && !m_load.error();
    const bool empty = data && !m_load.isLoading() && !m_load.error() && m_shownCards.isEmpty();
    m_frame->showLoadState(m_load.isLoading(), m_load.error(), empty, data);
}

void TenantRolesPage::showCards()
{
    m_shownCards.clear();
    const QString search = m_search->text();
    for (const TenantRoleModel& role : m_load.value().roles) {
        if (!team_rules::roleMatches(role, search))
            continue;
        auto* card = new TenantRoleCard(role, m_arguments.canManage, m_cards);
        connect(card, &TenantRoleCard::editRequested, this,
                [this](const TenantRoleModel& chosen) { openRoleDialog(chosen); });
        connect(card, &TenantRoleCard::archiveRequested, this, &TenantRolesPage::archiveRole);
        connect(card, &TenantRoleCard::restoreRequested, this, &TenantRolesPage::restoreRole);
        m_shownCards.append(card);
    }
    m_cards->setCards({m_shownCards.cbegin(), m_shownCards.cend()});
}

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
    auto open = [this, roles, listed](const QStringList& selection) {
        whenDone(
            showTenantRoleDialog(this, roles, m_load.value().catalog, listed, selection), this,
            [this](bool saved) {
                if (saved)
                    reload();
            },
            [](std::exception_ptr) {});
    };
    whenDone(
        roles.getRoleDetail(listed.id), this,
        [open](const TenantRoleModel& detail) { open(detail.permissionCodes()); },
        [open, listed](std::exception_ptr) { open(listed.permissionCodes()); });
}

void TenantRolesPage::archiveRole(const TenantRoleModel& role)
{
    TenantRolesRepository roles = *m_repository;
    whenDone(
        m_context.ask(this, roleArchiveQuestion(role)), this,
        [this, roles, id = role.id, name = role.name](bool confirmed) mutable {
            if (!confirmed)
                return;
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
