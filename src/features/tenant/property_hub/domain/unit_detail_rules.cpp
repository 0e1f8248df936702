/*
 * Shapes the records loaded for one unit into what its detail sheet shows: ordered person rows,
 * shortened lists, chip texts and labels. The functions keep no state and don't depend on one
 * another, so they can be called in any order. Request status text and tone come straight from
 * request_labels.
 */
#include "features/tenant/property_hub/domain/unit_detail_rules.h"

#include "features/tenant/register/domain/property_labels.h"
#include "features/tenant/service_requests/domain/request_labels.h"
#include "shared/format/date_formats.h"

using namespace Qt::StringLiterals;

namespace velmora::unit_detail_rules {

// Someone in both lists gets two rows; nothing is merged.
QList<PersonRow> personRows(const QList<UnitRelationModel>& owners,
                            const QList<UnitRelationModel>& occupants)
{
    QList<PersonRow> rows;
    for (const UnitRelationModel& relation : occupants)
        rows.append({relation, true});
    for (const UnitRelationModel& relation : owners)
        rows.append({relation, false});
    return rows;
}

QString relationChipText(const UnitRelationModel& relation)
{
    const QString label = relationTypeLabel(relation.relationType);
    return relation.isActive ? label : label + u" · Geçmiş"_s;
}

QList<StatementLineModel> recentLines(const QList<StatementLineModel>& lines)
{
    QList<StatementLineModel> recent;
    // Twenty lines give indexes 19 down to 8. An empty list starts at -1, so the index must stay
    // signed.
    for (qsizetype i = lines.size() - 1; i >= 0 && recent.size() < kRecentLines; --i)
        recent.append(lines.at(i));
    return recent;
}

QList<ServiceRequestModel> shownRequests(const QList<ServiceRequestModel>& requests)
{
    // mid() stops at the end of the list, so a shorter list comes back whole.
    return requests.mid(0, kShownRequests);
}

QString balanceCardLabel(Money balance)
{
    // A balance of exactly zero takes the debt label.
    return balance < Money() ? u"Alacak"_s : u"Güncel borç"_s;
}

QString requestStatusLabel(const QString& status)
{
    return request_labels::requestStatusLabel(status);
}

StatusTone requestStatusTone(const QString& status)
{
    return request_labels::requestTone(status);
}

QString requestLine(const ServiceRequestModel& request)
{
    QString line = request.referenceNo + u" · Oluşturan: "_s + request.reporterName;
    // A missing role or an empty contact drops out together with its parentheses.
    if (const auto role = request.reporterRoleLabel())
        line += u" ("_s + *role + u')';
    if (const QString contact = request.reporterContactSummary(); !contact.isEmpty())
        line += u" ("_s + contact + u')';
    return line + u" · "_s + formatDay(request.createdAt);
}

} // namespace velmora::unit_detail_rules
