#pragma once

#include "demo/record_routes.h"

#include <functional>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringView>

namespace devservice {

class DevHttpServer;
class DemoState;
class Responder;
struct RecordedRequest;

// What the company's back office below /company-operations shares among its route files: a
// section's list, archive and restore, the company's records, and the names a view resolves.
// Every list reads the live records, or with `trash=true` the archived ones; archiving and
// restoring move a record between the two.
namespace back_office_records {

// Every write, archive and restore of the back office needs this permission.
inline const QString kManage = QStringLiteral("company_operations.manage");
inline const QString kNotFound = QStringLiteral("Kayıt bulunamadı.");
inline const QString kOffices = QStringLiteral("company_offices");
inline const QString kEmployees = QStringLiteral("employees");

// A record archived with DELETE (its `archived_at` set).
bool isArchived(const QJsonObject& record);
// The name of one of the company's records by id, or null.
QJsonValue nameOf(DemoState& state, const QString& collection, const QString& id,
                  const QString& key = QStringLiteral("name"));

// Records of the company in the stored order.
QList<QJsonObject> companyRecords(DemoState& state, const QString& collection,
                                  const QString& tenantId);
QJsonObject withoutTenant(QJsonObject record);
// The name of the record's office (`office_id`), or null.
QJsonValue officeName(DemoState& state, const QJsonObject& record);
QJsonValue employeeName(DemoState& state, const QString& employeeId);

// Live records, or with `trash=true` the archived ones.
RecordRoutes::ListFilter archiveFilter(const RecordedRequest& request);
bool restoreRecord(DemoState&, const tenant_scope::TenantCaller&, const RecordedRequest&,
                   QJsonObject& record, Responder&);

// The records in the order of their day (a date or an instant, compared as ISO text), oldest
// first; records of the same day keep their stored order.
QList<QJsonObject> byDay(QList<QJsonObject> records, QStringView key);

// GET lists of the company's records that have no archive of their own, in the order `sorted`
// puts them.
void plainList(DemoState& state, const RecordedRequest& request, Responder& responder,
               const QString& collection,
               const std::function<QList<QJsonObject>(QList<QJsonObject>)>& sorted,
               const std::function<QJsonObject(const QJsonObject&)>& view);

// The record routes of a section below /company-operations/: its list, archive and restore.
void registerSection(DevHttpServer& server, DemoState& state, const QString& section,
                     const QString& collection, RecordRoutes::View view,
                     RecordRoutes::MakeListFilter filter = archiveFilter,
                     RecordRoutes::Transition restore = restoreRecord,
                     RecordRoutes::ListOrder order = {});

} // namespace back_office_records
} // namespace devservice
