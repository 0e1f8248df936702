/*
 * Lays out one collection account from top to bottom and reports clicks on its buttons as signals
 * that carry the account. The card changes nothing itself. The description line and the inactive
 * chip are the parts that come and go, and kindOf() encodes exactly these two so that cards of
 * equal height can be recognised without building them.
 */
#include "features/tenant/bank_accounts/presentation/bank_account_card.h"

#include "shared/kit/status_chip.h"
#include "shared/widgets/elided_label_spec.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// A description of spaces alone counts as none. kindOf() and the constructor both ask here, so the
// number and the lines shown cannot disagree.
bool bankAccountHasDescription(const BankAccountModel& account)
{
    return account.description && !account.description->trimmed().isEmpty();
}

} // namespace

// The description adds 1 and being inactive adds 2, which gives each combination its own number
// from 0 to 3: an inactive account with a description is 2 + 1 = 3. A further optional line would
// need its own power of two here.
int BankAccountCard::kindOf(const BankAccountModel& account)
{
    return (bankAccountHasDescription(account) ? 1 : 0) + (account.isActive ? 0 : 2);
}

BankAccountCard::BankAccountCard(const BankAccountModel& account, QWidget* parent)
    : GlassSurface(18, 22, parent)
    , m_account(account)
{
    setObjectName(u"bankAccountCard-"_s + account.id);
    setFixedWidth(kWidth);
    // The cast is unchecked and relies on GlassSurface having installed a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(8);

    auto* top = new QHBoxLayout();
    top->setSpacing(10);
    top->addWidget(new MaterialIconView(u"account_balance"_s, 22, TokenLabel::Role::Accent, this));
    // The card's texts are cut lines (screen readers read them whole): cards with the same lines
    // are equally high, so that the page's grid measures one for all.
    top->addWidget(makeElidedLabel(account.bankName,
                                   {.role = TokenLabel::Role::Primary,
                                    .size = 16,
                                    .weight = QFont::Black,
                                    .name = u"bankName"_s},
                                   this),
                   1);
    if (!account.isActive) {
        auto* inactive = new StatusChip(u"Pasif"_s, StatusTone::neutral, {}, this);
        inactive->setObjectName(u"inactiveChip"_s);
        top->addWidget(inactive);
    }
    column->addLayout(top);

    // One line: an IBAN in groups of four fits the card.
    auto* iban =
        new TokenLabel(account.formattedIban(), TokenLabel::Role::Primary, 15, QFont::Bold, this);
    iban->setObjectName(u"iban"_s);
    iban->setTextFormat(Qt::PlainText); // service texts are never markup
    // font() gives a copy, so the wider spacing takes effect only through setFont(). 100 percent
    // would be the normal spacing.
    QFont ibanFont = iban->font();
    ibanFont.setLetterSpacing(QFont::PercentageSpacing, 106);
    iban->setFont(ibanFont);
    iban->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(iban);
    column->addWidget(makeElidedLabel(
        account.accountHolder,
        {.role = TokenLabel::Role::Muted, .size = 14, .name = u"accountHolder"_s}, this));
    // An account without a property name is shown as valid for all of them.
    column->addWidget(makeElidedLabel(
        account.propertyName.value_or(kAllProperties.toString()),
        {.role = TokenLabel::Role::Muted, .size = 12, .name = u"propertyName"_s}, this));
    if (bankAccountHasDescription(account))
        column->addWidget(makeElidedLabel(
            *account.description,
            {.role = TokenLabel::Role::Muted, .size = 12, .name = u"description"_s}, this));

    // A card beside a higher one in its row keeps its actions at the bottom.
    column->addStretch(1);
    auto* actions = new QHBoxLayout();
    actions->setSpacing(4);
    auto* copy = new TextButton(u"Kopyala"_s, TextButton::Tone::Accent, this);
    copy->setObjectName(u"copyIban"_s);
    copy->setIconName(u"content_copy"_s);
    // The signals pass the card's own copy, since the constructor's reference may be gone by the
    // time of a click.
    connect(copy, &TextButton::clicked, this, [this] { emit copyRequested(m_account); });
    auto* edit = new TextButton(u"Düzenle"_s, TextButton::Tone::Accent, this);
    edit->setObjectName(u"editAccount"_s);
    edit->setIconName(u"edit"_s);
    connect(edit, &TextButton::clicked, this, [this] { emit editRequested(m_account); });
    // This button has no text, so the tooltip and the accessible name are what tell its purpose in
    // words.
    auto* remove = new TextButton(QString(), TextButton::Tone::Danger, this);
    remove->setObjectName(u"removeAccount"_s);
    remove->setIconName(u"delete_outline"_s);
    remove->setToolTip(u"Kaldır"_s);
    remove->setAccessibleName(u"Kaldır"_s);
    connect(remove, &TextButton::clicked, this, [this] { emit removeRequested(m_account); });
    // The stretch between the buttons keeps the remove button at the far end, apart from the other
    // two.
    actions->addWidget(copy);
    actions->addWidget(edit);
    actions->addStretch(1);
    actions->addWidget(remove);
    column->addLayout(actions);
}

} // namespace velmora

#include "moc_bank_account_card.cpp"
