/*
 * Supplies the shared reading, naming, ordering and archiving of the back office's records.
 * Whether a record is archived rests on `archived_at` alone: the archive step sets it, the restore
 * step nulls it, and the list filter reads it. registerSection hands these steps to the generic
 * record routes, while plainList answers a list directly, without that filter.
 */
#include "demo/kit/back_office_records.h"

#include "demo/demo_state.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QJsonArray>

namespace devservice::back_office_records {

using namespace tenant_scope;

// Any string counts as archived; a null or a missing key means the record is live.
bool isArchived(const QJsonObject& record)
{
    return record.value(u"archived_at").isString();
}

QJsonValue nameOf(DemoState& state, const QString& collection, const QString& id,
                  const QString& key)
{
    if (id.isEmpty())
        return QJsonValue(QJsonValue::Null);
    const auto record = state.findById(collection, id);
    // The lookup is by id alone and does not compare the company, so the id should come from a
    // record already known to belong to it.
    return record ? record->value(key) : QJsonValue(QJsonValue::Null);
}

QList<QJsonObject> companyRecords(DemoState& state, const QString& collection,
                                  const QString& tenantId)
{
    QList<QJsonObject> records;
    for (const auto& value : state.collection(collection)) {
        const auto record = value.toObject();
        if (record.value(u"tenant_id").toString() == tenantId)
            records.append(record);
    }
    return records;
}

// The record is taken by value, so the key leaves only the answer's copy and the stored record
// keeps its company.
QJsonObject withoutTenant(QJsonObject record)
{
    record.remove(QStringLiteral("tenant_id"));
    return record;
}

QJsonValue officeName(DemoState& state, const QJsonObject& record)
{
    return nameOf(state, kOffices, record.value(u"office_id").toString());
}

QJsonValue employeeName(DemoState& state, const QString& employeeId)
{
    return nameOf(state, kEmployees, employeeId, QStringLiteral("full_name"));
}

RecordRoutes::ListFilter archiveFilter(const RecordedRequest& request)
{
    const bool trash = request.queryValue(QStringLiteral("trash")) == u"true";
    // The flag is captured by value because the filter is called after this function has returned.
    // Anything other than exactly "true" selects the live records.
    return [trash](const QJsonObject& record) { return isArchived(record) == trash; };
}

namespace {

bool archiveRecord(DemoState&, const TenantCaller&, const RecordedRequest&, QJsonObject& record,
                   Responder&)
{
    // Archiving again keeps the first time instead of moving it forward.
    if (!isArchived(record))
        record.insert(QStringLiteral("archived_at"), nowText());
    return true;
}

} // namespace

bool restoreRecord(DemoState&, const TenantCaller&, const RecordedRequest&, QJsonObject& record,
                   Responder&)
{
    // The key stays with a null, so a restored record still carries the field.
    record.insert(QStringLiteral("archived_at"), QJsonValue(QJsonValue::Null));
    return true;
}

QList<QJsonObject> byDay(QList<QJsonObject> records, QStringView key)
{
    // Text order equals time order only while the values share one ISO format: "2024-02-09" sorts
    // before "2024-02-10". A record without the day compares as empty text and comes first.
    std::stable_sort(records.begin(), records.end(),
                     [key](const QJsonObject& a, const QJsonObject& b) {
                         return a.value(key).toString() < b.value(key).toString();
                     });
    return records;
}

void plainList(DemoState& state, const RecordedRequest& request, Responder& responder,
               const QString& collection,
               const std::function<QList<QJsonObject>(QList<QJsonObject>)>& sorted,
               const std::function<QJsonObject(const QJsonObject&)>& view)
{
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    QJsonArray list;
    // The sort sees whole records, and the view runs afterwards, so ordering may use a key that
    // the view drops.
    for (const auto& record : sorted(companyRecords(state, collection, caller->tenantId)))
        list.append(view(record));
    responder.json(list);
}

void registerSection(DevHttpServer& server, DemoState& state, const QString& section,
                     const QString& collection, RecordRoutes::View view,
                     RecordRoutes::MakeListFilter filter, RecordRoutes::Transition restore,
                     RecordRoutes::ListOrder order)
{
    // Archiving is the same for each section, whereas the restore step can be replaced by a
    // section that must check something first.
    registerRecordRoutes(server, state,
                         {.path = QStringLiteral("/company-operations/") + section,
                          .collection = collection,
                          .managePermission = kManage,
                          .notFound = kNotFound,
                          .view = std::move(view),
                          .listed = true,
                          .listFilter = std::move(filter),
                          .listOrder = std::move(order),
                          .archive = archiveRecord,
                          .restore = std::move(restore)});
}

} // namespace devservice::back_office_records
