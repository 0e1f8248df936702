#pragma once

#include "shared/format/wire_labels.h"

#include <array>
#include <QString>
#include <QStringList>

namespace velmora::company_record_rules {

// The maintenance kinds in the order the maintenance form offers them.
inline constexpr std::array<WireLabel, 6> kMaintenanceKindLabels{{
    {u"OIL_CHANGE", u"Yağ ve filtre değişimi"},
    {u"PERIODIC_MAINTENANCE", u"Periyodik bakım"},
    {u"REPAIR", u"Arıza / onarım"},
    {u"TIRE", u"Lastik işlemi"},
    {u"INSPECTION", u"Muayene hazırlığı"},
    {u"OTHER", u"Diğer bakım"},
}};

QStringList maintenanceKinds();
// A code outside the table reads "Diğer bakım", never as the raw code.
QString maintenanceKindLabel(QStringView code);

} // namespace velmora::company_record_rules
