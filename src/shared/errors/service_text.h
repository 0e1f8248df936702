#pragma once

#include <optional>
#include <QJsonValue>
#include <QString>

namespace velmora {

// The longest service message a screen shows; a longer one is cut and ends in "…", so an answer
// of megabytes cannot stall the layout of an error line or a snack bar.
inline constexpr qsizetype kMaxServiceTextLength = 500;

// How a service's message value ("detail", "message") reads as text: a text as it is; a list
// (the validation errors of a 422) as the `msg` of each element, or the element itself where it
// has none, one per line; a whole number without a fraction; other numbers in their shortest
// form; objects as compact JSON. Nothing for null, and for a number beyond the range of a 64-bit
// integer, which has no exact whole-number text.
std::optional<QString> serviceDetailText(const QJsonValue& value);

// `text` as a screen shows it: at most kMaxServiceTextLength characters, a longer text cut
// (never inside a surrogate pair) and ended with "…".
QString shownServiceText(const QString& text);

} // namespace velmora
