#pragma once

class QJsonValue;

namespace velmora {

// The finance records' lenient number: a JSON number as it is, a text in point notation ("12.5",
// "-3e2") as the number it writes, anything else (a text with a decimal comma, null, a missing
// key) as 0.
double financeNumber(const QJsonValue& value);

} // namespace velmora
