#pragma once

#include <optional>
#include <QJsonValue>
#include <QString>

namespace velmora {

// A value of a back-office record shown as the service sent it: a text unchanged, a number
// without a trailing ".0", a flag as "true"/"false"; anything else (absent, null, a list) is
// nothing. The office keys and provider numbers that may come as either text or number read so.
std::optional<QString> sentText(const QJsonValue& value);

} // namespace velmora
