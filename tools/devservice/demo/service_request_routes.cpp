/*
 * Serves service requests over HTTP: listing and reading them, changing their status and adding
 * messages to their conversation. Listing, reading and status changes go through the shared record
 * routes, which receive the view, filter, order and status functions defined here; messages have a
 * handler of their own. Both ways of writing stamp last_activity_at, the field the list is ordered
 * by. Two small functions at the end offer the view and the open test to callers outside.
 */
#include "demo/service_request_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/notices.h"
#include "demo/kit/tenant_scope.h"
#include "demo/record_routes.h"
#include "server/dev_http_server.h"

#include <QJsonArray>

namespace devservice {

namespace service_request_routes {

using namespace tenant_scope;

namespace {

const QString kRequests = QStringLiteral("service_requests");
const QString kRequestNotFound = QStringLiteral("Talep bulunamadı.");
const QString kManageRequests = QStringLiteral("requests.manage");
const QStringList kStatuses{QStringLiteral("OPEN"), QStringLiteral("IN_PROGRESS"),
                            QStringLiteral("RESOLVED"), QStringLiteral("CLOSED"),
                            QStringLiteral("REJECTED")};

// RESOLVED counts as not open, although such a request can still go back to OPEN. The only_open
// filter and the handling of resolved_at both rest on this test.
bool isOpen(const QJsonObject& request)
{
    const QString status = request.value(u"status").toString();
    return status == u"OPEN" || status == u"IN_PROGRESS";
}

// The stored request as the service shows it, with its unit and property named.
QJsonObject requestView(DemoState& state, const QJsonObject& stored)
{
    QJsonObject request = stored;
    const auto property =
        state.findById(QStringLiteral("properties"), request.value(u"property_id").toString());
    // A property that is not found gives an empty name, whereas a unit that is not found gives a
    // null label.
    request.insert(QStringLiteral("property_name"),
                   property ? property->value(u"name") : QJsonValue(QString()));
    QJsonValue unitLabel(QJsonValue::Null);
    if (const auto unit =
            state.findById(QStringLiteral("units"), request.value(u"unit_id").toString())) {
        const auto block =
            state.findById(QStringLiteral("blocks"), unit->value(u"block_id").toString());
        // Unit 12 in block A is labelled "A / 12"; if the block is not found the label is just
        // "12".
        const QString prefix = block ? block->value(u"name").toString() + u" / " : QString();
        unitLabel = QString(prefix + unit->value(u"unit_number").toString());
    }
    request.insert(QStringLiteral("unit_label"), unitLabel);
    // Internal messages are counted too, as is_internal is not looked at.
    request.insert(QStringLiteral("message_count"), request.value(u"messages").toArray().size());
    request.remove(QStringLiteral("tenant_id"));
    return request;
}

// The requests of a unit, in a status, or only the open ones, as the query asks.
RecordRoutes::ListFilter requestFilter(const RecordedRequest& request)
{
    const QString unitId = request.queryValue(QStringLiteral("unit_id"));
    const QString status = request.queryValue(QStringLiteral("status"));
    const bool onlyOpen = request.queryValue(QStringLiteral("only_open")) == u"true";
    // The values are captured by copy because the filter outlives this call. An empty value
    // switches its condition off; the remaining conditions must all hold.
    return [unitId, status, onlyOpen](const QJsonObject& record) {
        return (unitId.isEmpty() || record.value(u"unit_id").toString() == unitId)
               && (status.isEmpty() || record.value(u"status").toString() == status)
               && (!onlyOpen || isOpen(record));
    };
}

// Latest activity first; ISO-8601 UTC texts sort as their instants.
bool latestActivityFirst(const QJsonObject& a, const QJsonObject& b)
{
    return a.value(u"last_activity_at").toString() > b.value(u"last_activity_at").toString();
}

// Edits the record in place and returns true, or answers with an error and returns false before
// anything in the record has changed.
bool applyStatus(DemoState& state, const TenantCaller&, const QJsonObject& body,
                 QJsonObject& record, Responder& responder)
{
    const QString status = body.value(u"status").toString();
    if (!kStatuses.contains(status)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("status"),
                   QStringLiteral("Geçersiz talep durumu."));
        return false;
    }
    const QString current = record.value(u"status").toString();
    // The stored status decides, so a closed or rejected request refuses even its own status sent
    // again. RESOLVED is not final.
    if (current == u"CLOSED" || current == u"REJECTED") {
        responder.detail(409, QStringLiteral("Kapatılmış veya reddedilmiş talebin durumu "
                                             "değiştirilemez."));
        return false;
    }
    const QString now = nowText();
    const bool changed = current != status;
    record.insert(QStringLiteral("status"), status);
    // A blank note leaves an earlier one standing.
    if (!isBlank(body.value(u"resolution_note")))
        record.insert(QStringLiteral("resolution_note"), trimmed(body.value(u"resolution_note")));
    // isOpen reads the status just inserted, so that insert has to come first. Reopening clears
    // resolved_at; going from RESOLVED to CLOSED keeps the first time, and a rejection leaves the
    // field as it was.
    if (isOpen(record))
        record.insert(QStringLiteral("resolved_at"), QJsonValue::Null);
    else if (status != u"REJECTED" && record.value(u"resolved_at").isNull())
        record.insert(QStringLiteral("resolved_at"), now);
    record.insert(QStringLiteral("last_activity_at"), now);
    // Sending the current status again refreshes the activity time but raises no notice.
    if (changed)
        notices::requestStatusChanged(state, record);
    return true;
}

void addMessage(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change =
        beginRecordChange(state, request, responder, kManageRequests, kRequests, kRequestNotFound);
    if (!change)
        return;
    auto& caller = change->caller;
    auto& record = change->record;
    const auto& body = change->body;
    if (isBlank(body.value(u"body"))) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("body"),
                   QStringLiteral("Mesaj boş olamaz."));
        return;
    }
    const QString now = nowText();
    // A missing or non-boolean is_internal reads as false, which makes the message an ordinary
    // one.
    const QJsonObject message{{QStringLiteral("id"), state.newId(QStringLiteral("m"))},
                              {QStringLiteral("author_name"), caller.fullName()},
                              {QStringLiteral("body"), trimmed(body.value(u"body"))},
                              {QStringLiteral("is_internal"), body.value(u"is_internal").toBool()},
                              {QStringLiteral("created_at"), now}};
    // toArray gives a copy, so the extended array must be put back into the record, and the record
    // into the collection.
    QJsonArray messages = record.value(u"messages").toArray();
    messages.append(message);
    record.insert(QStringLiteral("messages"), messages);
    record.insert(QStringLiteral("last_activity_at"), now);
    state.replace(kRequests, record);
    // The answer is the new message alone, not the whole request.
    responder.json(message, 201);
}

} // namespace
} // namespace service_request_routes

QJsonObject serviceRequestView(DemoState& state, const QJsonObject& stored)
{
    return service_request_routes::requestView(state, stored);
}

bool isOpenServiceRequest(const QJsonObject& request)
{
    return service_request_routes::isOpen(request);
}

void registerServiceRequestRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace service_request_routes;
    registerRecordRoutes(server, state,
                         {.path = QStringLiteral("/operations/requests"),
                          .collection = kRequests,
                          .managePermission = kManageRequests,
                          .notFound = kRequestNotFound,
                          .view = requestView,
                          .listed = true,
                          .listFilter = requestFilter,
                          .listOrder = latestActivityFirst,
                          .readable = true,
                          .apply = applyStatus});
    ApiRoutes routes(server, state);
    routes.add("POST", QStringLiteral("/operations/requests/{id}/messages"), addMessage);
}

} // namespace devservice
