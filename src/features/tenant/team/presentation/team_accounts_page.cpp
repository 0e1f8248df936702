/*
 * Lists a company's sign-in accounts as cards and runs the actions chosen on them. One load
 * fetches members, roles and employees together; its changes arrive in show(), which rebuilds the
 * cards when the data has a new version. Card actions go through runAction to a method each, which
 * sends the request, reports the outcome and, where the list is affected, loads it again. A
 * temporary password waits in m_afterLoad until that load has ended and is then shown in its
 * dialog.
 */
#include "features/tenant/team/presentation/team_accounts_page.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "features/tenant/team/domain/team_rules.h"
#include "features/tenant/team/presentation/team_account_dialog.h"
#include "features/tenant/team/presentation/team_member_card.h"
#include "features/tenant/team/presentation/team_role_change_dialog.h"
#include "features/tenant/team/presentation/temporary_password_dialog.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/snack_bar.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

QString teamLoadMessage(const std::exception_ptr& error)
{
    return u"Ekip hesapları yüklenirken hata oluştu: "_s + tenantApiMessage(error);
}

// A yes/no question about an account, confirmed by the filled button; `name` prefixes the
// object names of its text and buttons.
Question teamQuestion(const QString& icon, const QString& title, const QString& text,
                      const QString& cancelText, const QString& confirmText, const QString& name)
{
    // One icon serves both the question and its confirm button. The name "archiveAccount" gives
    // archiveAccountText, archiveAccountCancel and archiveAccountConfirm.
    return {.icon = icon,
            .title = title,
            .text = text,
            .confirmText = confirmText,
            .tone = Question::Tone::Filled,
            .confirmIcon = icon,
            .cancelText = cancelText,
            .textName = name + u"Text"_s,
            .cancelName = name + u"Cancel"_s,
            .confirmName = name + u"Confirm"_s};
}

} // namespace

// The callbacks given to m_load and m_view use other members of the page. The first load is
// therefore started by bind() in the body, when all members have been constructed.
TeamAccountsPage::TeamAccountsPage(const Arguments& arguments, const PageContext& context,
                                   QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_load(
          this, [this] { show(); }, &teamLoadMessage)
    , m_view({.title = u"Ekip & Giriş Hesapları"_s,
              .archiveTitle = u"Arşivdeki Ekip Hesapları"_s,
              .titleIcon = u"badge"_s,
              .actionLabel = u"Yeni Giriş Hesabı Aç"_s,
              .actionIcon = u"person_add"_s,
              .activeViewChip = u"Aktif Hesapları Gör"_s,
              .searchHint = u"İsim, e-posta, rol veya personel kodu ara..."_s,
              .emptyIcon = u"manage_accounts"_s,
              .emptyText = u"Henüz tanımlanmış bir ekip hesabı yok."_s,
              .archiveEmptyText = u"Arşivde hesap bulunmuyor."_s},
             {.archiveChip = u"team_trash_filter"_s,
              .action = u"create_account_button"_s,
              .filters = u"teamFilters"_s,
              .search = u"teamSearchField"_s,
              .retry = u"retryTeam"_s,
              .cards = u"teamCards"_s},
             {.onAction = [this] { openCreateDialog(); },
              .onArchiveChip = [this] { setArchiveView(!m_archiveView); },
              .onSearch =
                  [this] {
                      // A search changes no data, so the load's version stays the same and show()
                      // alone would leave the old cards. They are rebuilt here first.
                      showCards();
                      show();
                  },
              .onRetry = [this] { reload(); }},
             this)
{
    setObjectName(u"teamAccountsPage"_s);
    showViewTexts();
    bind();
}

// Equal arguments cause no work. Another company means new repositories and a new load; any other
// change only redraws from the data already loaded.
void TeamAccountsPage::setArguments(const Arguments& arguments)
{
    if (arguments == m_arguments)
        return;
    // Compared before m_arguments is overwritten, as the old scope is gone afterwards.
    const bool otherCompany = !(arguments.scope == m_arguments.scope);
    m_arguments = arguments;
    if (otherCompany) {
        bind();
        return;
    }
    showViewTexts();
    // Called directly because the version has not changed, yet each card was built with the old
    // canManage.
    showCards();
    show();
}

// Points the page at the company in m_arguments, so those have to be set before. The repositories
// are replaced, not changed; an action that waits for an answer from the user therefore works on
// its own copy of the team repository.
void TeamAccountsPage::bind()
{
    // Nothing waiting on the old company's reload (a password to hand over) outlives it.
    m_afterLoad = {};
    m_team.emplace(m_arguments.scope);
    m_roles.emplace(m_arguments.scope);
    m_operations.emplace(m_arguments.scope);
    m_load.startAfresh(fetch());
}

void TeamAccountsPage::reload()
{
    m_load.start(fetch());
}

// The continuation is stored before the load starts, so that show() finds it however soon the load
// ends. There is a single slot, which show() empties when it runs the continuation and bind()
// empties when the company changes.
void TeamAccountsPage::reloadThen(std::function<void()> then)
{
    m_afterLoad = std::move(then);
    reload();
}

// The flag is set first because both the texts and fetch() read it. The other list is loaded with
// startAfresh, as for another company, whereas reload() repeats the current one with start.
void TeamAccountsPage::setArchiveView(bool archived)
{
    if (archived == m_archiveView)
        return;
    m_archiveView = archived;
    showViewTexts();
    m_load.startAfresh(fetch());
}

// The three requests are joined so that the page receives them as one value. Only the members
// follow the archive view; the roles are the current ones in either view, since they feed the
// create and role dialogs.
QFuture<TeamAccountsPage::Data> TeamAccountsPage::fetch()
{
    return joinInto<Data>(m_team->listMembers(m_archiveView), m_roles->listRoles(false),
                          m_operations->employees());
}

// Worked out on each call from the latest loaded data, so a reload is reflected without any
// further step.
QList<EmployeeModel> TeamAccountsPage::freeEmployees() const
{
    return team_rules::freeEmployees(m_load.value().employees, m_load.value().members);
}

// Returns only the cards the grid has built so far, which can be fewer than the accounts found.
// The cast holds because the factory in showCards() makes nothing but TeamMemberCard.
QList<TeamMemberCard*> TeamAccountsPage::cards() const
{
    QList<TeamMemberCard*> built;
    for (QWidget* card : m_view.cards()->builtItems())
        built.append(static_cast<TeamMemberCard*>(card));
    return built;
}

int TeamAccountsPage::columnCount() const
{
    return m_view.cards()->columns();
}

void TeamAccountsPage::showViewTexts()
{
    m_view.showView(m_archiveView, m_arguments.canManage);
}

// Brings the page in line with the load and may be called at any time. Cards are rebuilt only for
// a version not shown yet, so a call that merely reports progress keeps the existing ones.
void TeamAccountsPage::show()
{
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showCards();
    }
    m_view.showLoad(m_load);
    // Asks whether loading is over, not whether it succeeded, so a waiting password does not
    // depend on the outcome of the reload. The exchange empties the slot before the call; a show()
    // reached from within the continuation cannot run it a second time.
    if (!m_load.isLoading() && m_afterLoad)
        std::exchange(m_afterLoad, {})();
}

void TeamAccountsPage::showCards()
{
    // Cards only for the accounts in and near sight; the search gives the grid other positions
    // in the list, not other records.
    const QList<TeamMemberModel> members = m_load.value().members;
    const QString search = m_view.searchText();
    // Holds positions in the member list, not records. If B and D match in A, B, C, D, it holds 1
    // and 3, the count is 2, and the grid's index 1 leads to position 3, which is D.
    QList<qsizetype> shown;
    for (qsizetype position = 0; position < members.size(); ++position) {
        if (team_rules::memberMatches(members.at(position), search))
            shown.append(position);
    }
    const bool canManage = m_arguments.canManage;
    // The factory runs later, when the grid needs a card. It holds its own copies of the list and
    // the positions, so the two keep matching even if the load has received other data meanwhile;
    // the list is implicitly shared, which makes the copy cheap.
    m_view.cards()->setItems(
        {.count = int(shown.size()), .make = [this, members, shown, canManage](int index) {
             auto* card = new TeamMemberCard(members.at(shown.at(index)), canManage);
             connect(card, &TeamMemberCard::actionChosen, this, &TeamAccountsPage::runAction);
             return static_cast<QWidget*>(card);
         }});
}

void TeamAccountsPage::showFailure(const QString& prefix, const std::exception_ptr& error)
{
    m_context.showSnack(prefix + tenantApiMessage(error), {.kind = SnackBarKind::Error});
}

// Rights and ownership are tested again here, whatever the card offered, so no action starts for a
// viewer without rights or on the owner's account. The strings are those of
// team_rules::memberMenu; an unknown one does nothing.
void TeamAccountsPage::runAction(const QString& action, const TeamMemberModel& member)
{
    if (!m_arguments.canManage || member.isOwner)
        return;
    if (action == u"restore")
        restoreAccount(member);
    else if (action == u"reset_password")
        resetPassword(member);
    else if (action == u"toggle_status")
        toggleStatus(member);
    else if (action == u"change_role")
        changeRole(member);
    else if (action == u"revoke_sessions")
        revokeSessions(member);
    else if (action == u"archive")
        archiveAccount(member);
}

// The dialog works with the roles and free employees loaded at this moment. Closing it without
// creating an account leaves the page as it is.
void TeamAccountsPage::openCreateDialog()
{
    whenDone(
        showTeamAccountDialog(this, *m_team, m_load.value().roles, freeEmployees()), this,
        [this](const std::optional<CreatedTeamAccount>& created) {
            if (!created)
                return;
            // The password goes straight to its dialog once the list shows the new account.
            reloadThen([this, handover = *created] {
                // Uses the captured copy, because the callback's own argument no longer exists
                // when the reload ends.
                whenDone(
                    showTemporaryPasswordDialog(this, m_context, handover.temporaryPassword,
                                                handover.fullName, handover.email),
                    this, [] {}, [](std::exception_ptr) {});
            });
        },
        [](std::exception_ptr) {});
}

// Sends the opposite of the state the card was built with: an active account is suspended, a
// suspended one enabled. This happens without a question first.
void TeamAccountsPage::toggleStatus(const TeamMemberModel& member)
{
    const bool activate = !member.isActive;
    // The name is captured by value for the message, since the member is only a reference and the
    // answer comes later.
    whenDone(
        m_team->updateAccountStatus(member.userId, activate), this,
        [this, activate, name = member.fullName] {
            m_context.showSnack(name
                                    + (activate
                                           ? u" hesabı etkinleştirildi."_s
                                           : u" hesabı askıya alındı ve oturumları kapatıldı."_s),
                                {.kind = SnackBarKind::Success});
            reload();
        },
        [this](std::exception_ptr error) { showFailure(u"Durum güncelleme hatası: "_s, error); });
}

// Goes through question, request, reload and password dialog in turn. Each step starts in the
// callback of the one before, and declining the question ends the chain before anything is sent.
void TeamAccountsPage::resetPassword(const TeamMemberModel& member)
{
    // A copy bound to the company the question is asked for. bind() may replace m_team while the
    // question is open, and a confirmation sent through the member would then go to the other
    // company.
    TenantTeamRepository team = *m_team;
    whenDone(
        m_context.ask(
            this,
            teamQuestion(u"key"_s, u"Yeni Geçici Parola Üret"_s,
                         member.fullName + u" ("_s + member.email
                             + u") kullanıcısı için yeni bir geçici parola üretilecektir.\n\n"
                               u"UYARI: Kullanıcının mevcut tüm cihazlardaki oturumları anında "
                               u"sonlandırılacak ve eski parolası iptal edilecektir."_s,
                         u"İptal"_s, u"Parolayı Sıfırla ve Üret"_s, u"resetPassword"_s)),
        this,
        [this, team, member](bool confirmed) mutable {
            if (!confirmed)
                return;
            // The enclosing lambda is mutable because the repository's request methods are not
            // const and it calls one on its captured copy.
            whenDone(
                team.resetTemporaryPassword(member.userId), this,
                [this, member](const QString& password) {
                    // The password exists only in this capture until the reload has ended; then
                    // the dialog shows it with the name and address of the member the action
                    // started from.
                    reloadThen([this, member, password] {
                        whenDone(
                            showTemporaryPasswordDialog(this, m_context, password, member.fullName,
                                                        member.email),
                            this, [] {}, [](std::exception_ptr) {});
                    });
                },
                [this](std::exception_ptr error) {
                    showFailure(u"Parola sıfırlama hatası: "_s, error);
                });
        },
        [](std::exception_ptr) {});
}

// The dialog receives the repository along with the member and the loaded roles. The page only
// acts on the outcome and loads again when the role was changed.
void TeamAccountsPage::changeRole(const TeamMemberModel& member)
{
    whenDone(
        showTeamRoleChangeDialog(this, *m_team, member, m_load.value().roles), this,
        [this](bool changed) {
            if (changed)
                reload();
        },
        [](std::exception_ptr) {});
}

// The one action that does not load the list again after success; the message is its whole visible
// result.
void TeamAccountsPage::revokeSessions(const TeamMemberModel& member)
{
    whenDone(
        m_team->revokeSessions(member.userId), this,
        [this, name = member.fullName] {
            m_context.showSnack(name + u" kullanıcısının tüm oturumları kapatıldı."_s,
                                {.kind = SnackBarKind::Success});
        },
        [this](std::exception_ptr error) { showFailure(u"Oturum kapatma hatası: "_s, error); });
}

void TeamAccountsPage::archiveAccount(const TeamMemberModel& member)
{
    // Copied for the same reason as in resetPassword: the confirmation has to reach the company it
    // was asked for.
    TenantTeamRepository team = *m_team;
    whenDone(
        m_context.ask(
            this,
            teamQuestion(u"archive"_s, u"Hesabı Arşivle"_s,
                         member.fullName + u" ("_s + member.email
                             + u") hesabı arşive kaldırılacaktır. Personel kartı bağlantısı "
                               u"korunur ancak kullanıcı sisteme giriş yapamaz.\n\nDevam etmek "
                               u"istiyor musunuz?"_s,
                         u"Vazgeç"_s, u"Arşivle"_s, u"archiveAccount"_s)),
        this,
        [this, team, id = member.userId, name = member.fullName](bool confirmed) mutable {
            if (!confirmed)
                return;
            // Only the id and name were captured, as the request and the message need nothing else
            // of the member.
            whenDone(
                team.archiveAccount(id), this,
                [this, name] {
                    m_context.showSnack(name + u" hesabı arşivlendi."_s,
                                        {.kind = SnackBarKind::Success});
                    reload();
                },
                [this](std::exception_ptr error) { showFailure(u"Arşivleme hatası: "_s, error); });
        },
        [](std::exception_ptr) {});
}

// Runs without a question. The menu offers it for archived accounts only, so it normally starts in
// the archive view, and the reload fetches that same view again.
void TeamAccountsPage::restoreAccount(const TeamMemberModel& member)
{
    whenDone(
        m_team->restoreAccount(member.userId), this,
        [this, name = member.fullName] {
            m_context.showSnack(name + u" hesabı geri yüklendi."_s,
                                {.kind = SnackBarKind::Success});
            reload();
        },
        [this](std::exception_ptr error) { showFailure(u"Geri yükleme hatası: "_s, error); });
}

} // namespace velmora

#include "moc_team_accounts_page.cpp"
