/*
 * Checks the texts of a collection account and returns a message for a refused one or nullopt for
 * an accepted one, with IBANs normalized before they are checked.
 */
#include "features/tenant/bank_accounts/domain/bank_account_rules.h"

#include "shared/forms/input_rules.h"

#include <QRegularExpression>

namespace velmora {

namespace {

std::optional<QString> atLeastTwo(const QString& text, QStringView message)
{
    if (InputRules::trimmedLength(text) < 2)
        return message.toString();
    return std::nullopt;
}

} // namespace

std::optional<QString> BankAccountRules::validateBankName(const QString& text)
{
    return atLeastTwo(text, kBankNameMessage);
}

std::optional<QString> BankAccountRules::validateHolder(const QString& text)
{
    return atLeastTwo(text, kHolderMessage);
}

std::optional<QString> BankAccountRules::validateIban(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^TR[0-9]{24}$"));
    const QString iban = normalizedIban(text);
    // The shape comes first, so a wrong length gets its own message and only a well-formed IBAN
    // reaches the check digits.
    if (!shape.match(iban).hasMatch())
        return kIbanShapeMessage.toString();
    return InputRules::validateTurkishIban(iban);
}

QString BankAccountRules::normalizedIban(const QString& text)
{
    QString iban = text;
    // "tr33 0006-1005" becomes "TR3300061005".
    iban.remove(u' ');
    iban.remove(u'-');
    return iban.toUpper();
}

} // namespace velmora
