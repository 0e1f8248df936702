#pragma once

#include "core/money/money.h"
#include "features/tenant/dues/data/statement_line_model.h"
#include "features/tenant/register/data/unit_relation_model.h"
#include "features/tenant/site_operations/data/service_request_model.h"
#include "shared/format/status_tone.h"

#include <QList>
#include <QString>

// What the unit detail sheet shows of the records it loaded.
namespace velmora::unit_detail_rules {

inline constexpr qsizetype kRecentLines = 12;
inline constexpr qsizetype kShownRequests = 8;

// One person row: the relation and whether the person lives in the unit.
struct PersonRow {
    UnitRelationModel relation;
    bool occupant = false;
};
// Those who live in the unit first, then the owners, each in the order received.
QList<PersonRow> personRows(const QList<UnitRelationModel>& owners,
                            const QList<UnitRelationModel>& occupants);
// The relation's label, with " · Geçmiş" once it has ended.
QString relationChipText(const UnitRelationModel& relation);

// The last lines of a statement, newest (the last received) first.
QList<StatementLineModel> recentLines(const QList<StatementLineModel>& lines);
// The first requests, in the order received.
QList<ServiceRequestModel> shownRequests(const QList<ServiceRequestModel>& requests);

// "Alacak" for a credit, else "Güncel borç"; the card shows the amount without its sign.
QString balanceCardLabel(Money balance);

// The request's status in Turkish ("Açık", …; a value outside the table as it came) and its tone.
QString requestStatusLabel(const QString& status);
StatusTone requestStatusTone(const QString& status);
// "REF · Oluşturan: Name (Role) (phone · e-mail) · dd.MM.yyyy".
QString requestLine(const ServiceRequestModel& request);

} // namespace velmora::unit_detail_rules
