/*
 * Shows an amount of money in the colour balanceColor gives it. A new balance rewrites the text
 * and then the colour; a palette change, a new parent or a showing recomputes the colour alone, as
 * it depends on where the label stands as well as on the amount.
 */
#include "shared/kit/balance_text.h"

#include "shared/format/balance_label.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/token_label.h"

#include <QEvent>

using namespace Qt::StringLiterals;

namespace velmora {

BalanceText::BalanceText(Money balance, qreal pixelSize, QFont::Weight weight, QWidget* parent,
                         Form form)
    : QLabel(parent)
    , m_balance(balance)
    , m_form(form)
{
    setObjectName(u"balanceText"_s);
    setTextFormat(Qt::PlainText);
    setFont(fontWithPixelSize(font(), pixelSize, weight));
    setBalance(balance);
}

void BalanceText::setBalance(Money balance)
{
    m_balance = balance;
    setText(m_form == Form::Label ? balanceLabel(balance) : balance.toDisplayText());
    applyColor();
}

void BalanceText::applyColor()
{
    const QColor color = balanceColor(this, m_balance);
    if (palette().color(QPalette::WindowText) == color)
        return;
    // setPalette delivers a PaletteChange event to this label before it returns. The flag has to
    // be up around the call, or changeEvent would enter applyColor again from inside it.
    m_applying = true;
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::WindowText, color);
    setPalette(colours);
    m_applying = false;
}

void BalanceText::changeEvent(QEvent* event)
{
    // What lies behind the text is known once it is placed.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        && !m_applying)
        applyColor();
    QLabel::changeEvent(event);
}

void BalanceText::showEvent(QShowEvent* event)
{
    applyColor();
    QLabel::showEvent(event);
}

} // namespace velmora

#include "moc_balance_text.cpp"
