#pragma once

#include <optional>
#include <QDate>
#include <QJsonValue>
#include <QString>

namespace velmora {

// A value of a back-office record shown as the service sent it: a text unchanged, a number
// without a trailing ".0", a flag as "true"/"false"; anything else (absent, null, a list) is
// nothing. The office keys and provider numbers that may come as either text or number read so.
std::optional<QString> sentText(const QJsonValue& value);
// A text with something in it, as it came; none for a blank text or any other value.
std::optional<QString> sentNonBlank(const QJsonValue& value);
// The day of an ISO-8601 day or instant text (an instant's own date, in its own offset); none
// for anything else, an unreadable text included.
std::optional<QDate> sentDay(const QJsonValue& value);

} // namespace velmora
