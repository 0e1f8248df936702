/*
 * Shows a company's bank accounts as cards and runs the actions on them. bind() makes the
 * repositories for the current company and starts a load; PageLoad calls show(), which rebuilds
 * the cards when the data's version has changed and updates the frame. The cards' signals lead to
 * the editor, the deactivation question or the clipboard. A change is not patched into the cards:
 * the page fetches accounts and properties again through reload().
 */
#include "features/tenant/bank_accounts/presentation/bank_accounts_page.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "features/tenant/bank_accounts/presentation/bank_account_card.h"
#include "features/tenant/bank_accounts/presentation/bank_account_dialog.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/token_label.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kInformation =
    u"Ödemeler şu an havale/FAST ile alınıyor. Sakin ödeme yaptıktan sonra dekontunu yükler, siz "
    u"ilgili yapı ve bağımsız bölüm kaydından onaylarsınız. Kredi kartıyla ödeme sonraki aşamada "
    u"devreye alınacaktır."_s;

// The panel's own layout is taken to be a QVBoxLayout, which the static_cast does not check, so a
// change of layout in GlassSurface would have to be followed here. The text has the stretch and
// wraps, while the icon stays level with its first line.
QWidget* informationPanel()
{
    auto* panel = new GlassSurface(18, 20);
    panel->setObjectName(u"bankAccountsInformation"_s);
    auto* row = new QHBoxLayout();
    row->setSpacing(12);
    row->addWidget(new MaterialIconView(u"info_outline"_s, 22, TokenLabel::Role::Accent, panel), 0,
                   Qt::AlignTop);
    auto* text =
        new TokenLabel(kInformation, TokenLabel::Role::Secondary, 14, QFont::Normal, panel);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    static_cast<QVBoxLayout*>(panel->layout())->addLayout(row);
    return panel;
}

// The deactivation question; confirmed by "Kaldır".
Question removalQuestion(const BankAccountModel& account)
{
    // The question names the account by bank and formatted IBAN, so the user can tell apart two
    // accounts at the same bank.
    return {.icon = u"delete_outline"_s,
            .title = u"IBAN kaldırılsın mı?"_s,
            .text = account.bankName + u" · " + account.formattedIban()
                    + u" sakin panelinden kaldırılacak. Kayıt silinmez, pasife alınır.",
            .confirmText = u"Kaldır"_s,
            .tone = Question::Tone::Danger,
            .textName = u"removalText"_s,
            .cancelName = u"cancelRemoval"_s,
            .confirmName = u"confirmRemoval"_s};
}

} // namespace

BankAccountsPage::BankAccountsPage(const Arguments& arguments, const PageContext& context,
                                   QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_load(this, [this] { show(); })
{
    setObjectName(u"bankAccountsPage"_s);
    // The callbacks read m_operations and m_load when they are pressed, not now, so they act on
    // the company bound at that moment.
    m_frame = new TenantPageFrame(
        {.title = kTitle.toString(),
         .subtitle = u"Buraya eklediğiniz IBAN’lar sakin panelinde ödeme ekranında görünür."_s,
         .actionLabel = u"IBAN ekle"_s,
         .actionIcon = u"add"_s,
         .onAction = [this] { openEditor(std::nullopt); },
         .actionNeeds = ActionNeeds::Company,
         .onRefresh = [this] { reload(); }},
        this);
    m_frame->addBlock(informationPanel());
    m_frame->setEmptyState(new TenantEmptyState(
        u"account_balance"_s, u"Henüz IBAN eklenmedi"_s,
        u"Sakinlerin aidat ödeyebilmesi için en az bir banka hesabı tanımlayın."_s));
    m_cards = new CardGrid(CardGrid::FixedColumnWidth{BankAccountCard::kWidth}, 14);
    m_cards->setObjectName(u"bankAccountCards"_s);
    // Room below the last row for the cards' shadows to fade out.
    m_cards->setContentsMargins(0, 0, 0, 28);
    m_frame->setContent(m_cards);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    // Has to come last: the load started here reports through show(), which uses m_frame and
    // m_cards.
    bind();
}

void BankAccountsPage::setArguments(const Arguments& arguments)
{
    // Without this check, setting the same company again would throw away the shown data and load
    // it once more.
    if (arguments == m_arguments)
        return;
    m_arguments = arguments;
    bind();
}

// Both repositories have to be replaced before fetch(), which dereferences them; this also makes
// the first call from the constructor valid. startAfresh() is for a change of company, where old
// accounts must not stay in view, while reload() uses start() for the same company.
void BankAccountsPage::bind()
{
    m_operations.emplace(m_arguments, m_context.clock());
    m_properties.emplace(m_arguments);
    m_load.startAfresh(fetch());
}

void BankAccountsPage::reload()
{
    m_load.start(fetch());
}

// Both requests are made before either answer is awaited. Their order matches the order of the
// members in Data, accounts first and properties second.
QFuture<BankAccountsPage::Data> BankAccountsPage::fetch()
{
    return joinInto<Data>(m_operations->listBankAccounts(), m_properties->listProperties());
}

void BankAccountsPage::show()
{
    // show() may run without new data, for example when only the load's state has changed.
    // Comparing versions keeps the existing cards in that case and leaves just the frame to
    // update.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showCards();
    }
    m_frame->showLoad(m_load);
}

void BankAccountsPage::showCards()
{
    // Cards only for the accounts in and near sight: thousands open as fast as a few.
    const QList<BankAccountModel> accounts = m_load.value().accounts;
    // The lambdas outlive this call, since cards are made as they come near sight. They capture
    // their own copy of the list, so an index below count stays valid even after m_load holds a
    // newer, shorter list. QList shares its data, which keeps these copies cheap.
    m_cards->setItems(
        {.count = int(accounts.size()),
         .make =
             [this, accounts](int index) {
                 auto* card = new BankAccountCard(accounts.at(index));
                 connect(card, &BankAccountCard::copyRequested, this, &BankAccountsPage::copyIban);
                 connect(card, &BankAccountCard::editRequested, this,
                         [this](const BankAccountModel& chosen) { openEditor(chosen); });
                 connect(card, &BankAccountCard::removeRequested, this,
                         &BankAccountsPage::deactivate);
                 return static_cast<QWidget*>(card);
             },
         .kindOf = [accounts](int index) { return BankAccountCard::kindOf(accounts.at(index)); }});
}

// No account means a new one. The dialog receives its own copy of the repository, so a save still
// goes to the company it was opened for if bind() replaces m_operations meanwhile; the reload
// afterwards reads whichever company is then bound.
void BankAccountsPage::openEditor(std::optional<BankAccountModel> account)
{
    whenDone(
        showBankAccountDialog(this, *m_operations, m_load.value().properties, std::move(account)),
        this,
        [this](bool changed) {
            if (changed)
                reload();
        },
        [](std::exception_ptr) {});
}

void BankAccountsPage::deactivate(const BankAccountModel& account)
{
    // The company asked about, even if another one is shown by the time the user answers.
    OperationsRepository operations = *m_operations;
    // The id is captured by value because the account reference belongs to the card's signal and
    // may be gone by the time of the answer. A failure of the question itself is dropped silently,
    // while a failed request shows its message and leaves the list unreloaded.
    whenDone(
        m_context.ask(this, removalQuestion(account)), this,
        [this, operations, id = account.id](bool confirmed) mutable {
            if (!confirmed)
                return;
            whenDone(
                operations.deleteBankAccount(id), this, [this] { reload(); },
                [this](std::exception_ptr error) {
                    m_context.showSnack(tenantApiMessage(error), {.kind = SnackBarKind::Error});
                });
        },
        [](std::exception_ptr) {});
}

void BankAccountsPage::copyIban(const BankAccountModel& account)
{
    // Copies the IBAN as the model holds it, not the formattedIban() text used for display.
    QGuiApplication::clipboard()->setText(account.iban);
    m_context.showSnack(u"IBAN kopyalandı."_s, {.kind = SnackBarKind::Success, .durationMs = 4000});
}

} // namespace velmora

#include "moc_bank_accounts_page.cpp"
