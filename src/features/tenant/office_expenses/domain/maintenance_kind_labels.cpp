/*
 * Lists the maintenance codes in table order and gives one code its label, falling back to the
 * label of the OTHER entry.
 */
#include "features/tenant/office_expenses/domain/maintenance_kind_labels.h"

using namespace Qt::StringLiterals;

namespace velmora::company_record_rules {

QStringList maintenanceKinds()
{
    QStringList kinds;
    for (const WireLabel& entry : kMaintenanceKindLabels)
        kinds << entry.wire.toString();
    return kinds;
}

QString maintenanceKindLabel(QStringView code)
{
    return wire_labels::find(kMaintenanceKindLabels, code).value_or(u"Diğer bakım"_s);
}

} // namespace velmora::company_record_rules
