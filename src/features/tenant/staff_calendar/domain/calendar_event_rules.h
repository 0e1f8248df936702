#pragma once

#include "shared/format/wire_labels.h"

#include <optional>
#include <QList>
#include <QString>

namespace velmora {

namespace calendar_event_rules {

inline constexpr QStringView kTitleRequired = u"Başlık girin";
inline constexpr QStringView kMinutesRequired = u"Dakika girin";
inline constexpr QStringView kEndAfterStart =
    u"Bitiş, başlangıçtan sonra olmalı. Gece vardiyası için ertesi günü seçin.";

// A whole number of minutes, a sign allowed ("-5"); none for anything else ("", "5a", "1.5").
std::optional<int> wholeMinutes(const QString& text);
// The statuses the form offers for a kind: never "PENDING"; "COMPLETED" only for a kind that is
// not an overtime.
QList<WireLabel> offeredStatuses(QStringView kind);

} // namespace calendar_event_rules

} // namespace velmora
