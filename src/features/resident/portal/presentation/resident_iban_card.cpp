/*
 * Lays out one bank account as a card of fixed width, with a copy button beside the bank's name.
 * The card only displays what it is given: the IBAN arrives already formatted, and what the button
 * copies is up to the callback passed in.
 */
#include "features/resident/portal/presentation/resident_iban_card.h"

#include "shared/widgets/action_button.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/selectable_on_demand.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

ResidentIbanCard::ResidentIbanCard(const QString& bankName, const QString& accountHolder,
                                   const QString& formattedIban,
                                   const std::optional<QString>& description,
                                   std::function<void()> onCopy, QWidget* parent)
    : GlassSurface(18, 20, parent)
{
    setObjectName(u"residentIbanCard"_s);
    // The fixed width makes the cards equally wide when several are laid out side by side, and
    // long names wrap inside it.
    setFixedWidth(kWidth);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(8);

    auto* top = new QHBoxLayout();
    top->setSpacing(10);
    top->addWidget(new MaterialIconView(u"account_balance"_s, 22, TokenLabel::Role::Accent, this));
    auto* bank = new TokenLabel(bankName, TokenLabel::Role::Primary, 15, QFont::Bold, this);
    bank->setObjectName(u"residentIbanBank"_s);
    bank->setWordWrap(true);
    top->addWidget(bank, 1);
    // The button has no text, only an icon, so the tooltip and the accessible name below are what
    // tell the user its purpose.
    m_copy = new ActionButton({}, std::move(onCopy), this);
    m_copy->setObjectName(u"residentIbanCopy"_s);
    m_copy->setIconName(u"content_copy"_s);
    m_copy->setToolTip(u"IBAN kopyala"_s);
    m_copy->setAccessibleName(u"IBAN kopyala"_s);
    top->addWidget(m_copy);
    column->addLayout(top);

    m_iban = new TokenLabel(formattedIban, TokenLabel::Role::Primary, 16, QFont::Bold, this);
    m_iban->setObjectName(u"residentIban"_s);
    // The font is copied, changed and set again, which keeps the size and weight the label chose
    // for itself.
    QFont spaced = m_iban->font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    m_iban->setFont(spaced);
    makeSelectableOnDemand(m_iban);
    column->addWidget(m_iban);
    auto* holder =
        new TokenLabel(accountHolder, TokenLabel::Role::Secondary, 13, QFont::Normal, this);
    holder->setObjectName(u"residentIbanHolder"_s);
    holder->setWordWrap(true);
    column->addWidget(holder);
    // A description of blanks only counts as none, so "  " adds no empty row.
    if (description && !description->trimmed().isEmpty()) {
        auto* note = new TokenLabel(*description, TokenLabel::Role::Muted, 12, QFont::Normal, this);
        note->setObjectName(u"residentIbanDescription"_s);
        note->setWordWrap(true);
        column->addWidget(note);
    }
}

// Returns the label's text, so the IBAN as formatted for display, not what the copy callback uses.
QString ResidentIbanCard::iban() const
{
    return m_iban->text();
}

} // namespace velmora

#include "moc_resident_iban_card.cpp"
