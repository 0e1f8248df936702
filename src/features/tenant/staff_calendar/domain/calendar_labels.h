#pragma once

#include "shared/format/wire_labels.h"

#include <array>

namespace velmora {

// The kinds of a calendar record, in the order every chooser lists them.
inline constexpr std::array<WireLabel, 12> calendarKindLabels{{
    {u"SHIFT", u"Çalışma günü"},
    {u"EXTRA", u"Mesai"},
    {u"PAID_LEAVE", u"Ücretli izin"},
    {u"UNPAID_LEAVE", u"Ücretsiz izin"},
    {u"WEEKLY_OFF", u"Hafta tatili"},
    {u"HOLIDAY", u"Resmî tatil"},
    {u"ABSENT", u"Devamsızlık"},
    {u"LEAVE", u"İzin"},
    {u"SICK", u"Rapor"},
    {u"TASK", u"Görevlendirme"},
    {u"TRAINING", u"Eğitim"},
    {u"BREAK", u"Mola"},
}};

// The statuses of a calendar record, in the order the event form lists them.
inline constexpr std::array<WireLabel, 4> calendarStatusLabels{{
    {u"PENDING", u"Onay bekliyor"},
    {u"PLANNED", u"Planlandı"},
    {u"COMPLETED", u"Tamamlandı"},
    {u"CANCELLED", u"İptal edildi"},
}};

} // namespace velmora
