#pragma once

#include "core/money/money.h"

#include <optional>
#include <QString>

namespace velmora {

// How forms check, normalise and format what the user types. Pure functions: a validator gives a
// Turkish message or nothing, a parser a value or nothing; none of them fails.
class InputRules final {
public:
    InputRules() = delete;

    // Whether a typed text says nothing: every character in it is white space or shows nothing
    // (zero-width spaces and joiners, the word joiner, the byte order mark and the other format
    // characters, controls, variation selectors, the Hangul fillers). This is what "empty after
    // trimming" means in every required field.
    static bool isBlank(QStringView text);
    // The length of the text between its first and its last character that shows something:
    // what "at least N characters after trimming" counts. What a form sends stays trimmed of white
    // space only (`QString::trimmed`), so an emoji keeps its presentation selector.
    static qsizetype trimmedLength(QStringView text);

    static QString normalizeEmail(const QString& text);
    static std::optional<QString> validateEmail(const std::optional<QString>& text, bool required);

    // The ten national digits (at most): trunk "0" and country code "90" dropped.
    static QString phoneDigits(const QString& text);
    // "+90" followed by the national digits; nothing when there are none.
    static std::optional<QString> phoneToE164(const QString& text);
    // "532 123 4567": the national digits grouped for editing.
    static QString formatPhoneForEditing(const std::optional<QString>& text);
    static std::optional<QString> validateTurkishPhone(const std::optional<QString>& text,
                                                       bool required);

    // "₺1.234,56" → 1.234,56 lira. A comma is the decimal separator; without one, a single dot
    // followed by at most two characters is the decimal point and other dots group thousands
    // (`Money::fromInput`, which also rounds a third decimal half away from zero).
    static std::optional<Money> tryParseCurrency(const std::optional<QString>& text);
    // "#,##0.00" in tr-TR: 1.234,50 lira → "1.234,50".
    static QString formatCurrencyForEditing(Money amount);
    // The editing form of the parsed amount, or the empty text when it does not parse. An amount
    // beyond the limit stays as typed, so that its field can say what is wrong with it.
    static QString normalizeCurrencyText(const QString& text);
    // "Geçerli bir tutar girin." for an amount beyond ±Money::kLimitKurus; nothing for any other
    // text (whether one is required is the field's own rule).
    static std::optional<QString> validateCurrencyLimit(const std::optional<QString>& text);
    // "Geçerli bir tutar girin.": also what a form's own rule says of an amount it refuses.
    static QString invalidCurrencyMessage();

    static QString normalizeTurkishIban(const QString& text);
    // Empty passes (the field is optional); otherwise "TR", 24 digits and the mod-97 check.
    static std::optional<QString> validateTurkishIban(const std::optional<QString>& text);

    // The national identity number; empty passes.
    static std::optional<QString> validateTckn(const std::optional<QString>& text);
};

} // namespace velmora
