#pragma once

#include <optional>
#include <QString>

namespace velmora {

// What the collection account form accepts. Residents pay to these IBANs, so an IBAN must pass
// its mod-97 check as well as its shape, and is stored in one canonical form.
class BankAccountRules final {
public:
    BankAccountRules() = delete;

    static constexpr QStringView kBankNameMessage = u"Banka adı girin.";
    static constexpr QStringView kHolderMessage = u"Hesap sahibini girin.";
    static constexpr QStringView kIbanShapeMessage =
        u"IBAN \"TR\" ile başlamalı ve 26 karakter olmalı.";

    // At least two characters after trimming.
    static std::optional<QString> validateBankName(const QString& text);
    static std::optional<QString> validateHolder(const QString& text);
    // "TR" and 24 digits once spaces and dashes are dropped, with valid check digits.
    static std::optional<QString> validateIban(const QString& text);
    // Without spaces and dashes, in upper case: "TR330006100519786457841326".
    static QString normalizedIban(const QString& text);
};

} // namespace velmora
