#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace devservice {

class DevHttpServer;
class DemoState;

// The company's back office below /company-operations: personnel with their categories, costs
// and leaves, shifts and assignments, offices, subscriptions and bills, vehicles with their
// history, vendors and contracts, assets, the office's expenses and figures. Every list reads
// the live records, or with `trash=true` the archived ones; archiving and restoring move a
// record between the two.
void registerCompanyOperationsRoutes(DevHttpServer& server, DemoState& state);

namespace company_operations_records {

// A record archived with DELETE (its `archived_at` set).
bool isArchived(const QJsonObject& record);
// The name of one of the company's records by id, or null.
QJsonValue nameOf(DemoState& state, const QString& collection, const QString& id,
                  const QString& key = QStringLiteral("name"));
// A shift assignment as the service lists it: the employee's, the shift's and the office's names.
QJsonObject assignmentView(DemoState& state, const QJsonObject& stored);

} // namespace company_operations_records

} // namespace devservice
