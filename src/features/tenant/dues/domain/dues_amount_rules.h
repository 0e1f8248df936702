#pragma once

#include <optional>
#include <QString>

namespace velmora {

// The rule of every dues amount a user types (a run's total, a collection): once the currency
// field has read it, "Geçerli bir tutar girin." unless it is above 0. A text the field cannot read
// is left to the field's own rule.
std::optional<QString> validatePositiveAmount(const QString& text);

} // namespace velmora
