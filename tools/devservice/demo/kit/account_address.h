#pragma once

#include <QString>

namespace devservice {

// The one form of an e-mail address that finds an account, keys its sign-in lock and its reset
// codes, and tells whether an address is taken: every spelling that reaches an account must
// share that account's lock, or each look-alike spelling would bring its own guesses.
namespace account_address {

// Compatibility forms (fullwidth letters, the long s "ſ", the Kelvin sign) become their plain
// letters and every case becomes one (Unicode case folding), without surrounding white space.
QString normalForm(const QString& email);
bool sameAddress(const QString& a, const QString& b);

} // namespace account_address
} // namespace devservice
