/*
 * Turns a RecordRoutes description into working list, read, create, change, archive and restore
 * routes for one collection. Each handler lets the caller into the company first, then finds the
 * record, then runs the resource's hook on a copy. The copy is written to DemoState only when the
 * hook returns true, so a refused request leaves the stored record as it was. The answer is built
 * after the write, so views that read the state see the new data.
 */
#include "demo/record_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <memory>
#include <QJsonArray>

namespace devservice {

namespace record_routes {

using namespace tenant_scope;

namespace {

// The caller and the record the path's {id} names, found among the company's present records
// (or all of its records where `mustBePresent` is false). Answers 401/403/404 itself.
struct Found {
    // The record is a copy for the hooks to edit; it has no effect on the stored one until it is
    // passed to state.replace.
    TenantCaller caller;
    QJsonObject record;
};

// The checks run in the order access, ownership, presence, and the first failure sends the answer,
// so a handler receiving nullopt must return without answering again.
std::optional<Found> findRecord(const RecordRoutes& routes, DemoState& state,
                                const RecordedRequest& request, Responder& responder,
                                const QString& permission, bool mustBePresent)
{
    auto caller = enterQueryTenant(state, request, responder, permission);
    if (!caller)
        return std::nullopt;
    auto record =
        findOwnRecord(state, routes.collection, request.params.value(QStringLiteral("id")),
                      caller->tenantId, responder, routes.notFound);
    if (!record)
        return std::nullopt;
    // A record that is not present gets the same 404 text as one that does not exist, so the two
    // look alike to the client.
    if (mustBePresent && routes.present && !routes.present(state, *record)) {
        responder.detail(404, routes.notFound);
        return std::nullopt;
    }
    return Found{std::move(*caller), std::move(*record)};
}

void list(const RecordRoutes& routes, DemoState& state, const RecordedRequest& request,
          Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, routes.readPermission);
    if (!caller)
        return;
    // The filter is made once per request, so parsing the query is not repeated for each record.
    // An empty function means that nothing is filtered out.
    const RecordRoutes::ListFilter accept =
        routes.listFilter ? routes.listFilter(request) : RecordRoutes::ListFilter();
    QList<QJsonObject> found;
    for (const auto& value : state.collection(routes.collection)) {
        const auto record = value.toObject();
        if (record.value(u"tenant_id").toString() != caller->tenantId)
            continue;
        if ((routes.present && !routes.present(state, record)) || (accept && !accept(record)))
            continue;
        found.append(record);
    }
    // The sort is stable, so records that listOrder ranks equal keep their stored order.
    if (routes.listOrder)
        std::stable_sort(found.begin(), found.end(), routes.listOrder);
    // Made once per answer and reused for all records, which lets a listView hook compute shared
    // data a single time.
    const RecordRoutes::View view = routes.listView ? routes.listView() : routes.view;
    QJsonArray views;
    for (const auto& record : found)
        views.append(view(state, record));
    responder.json(views);
}

void read(const RecordRoutes& routes, DemoState& state, const RecordedRequest& request,
          Responder& responder)
{
    if (const auto found =
            findRecord(routes, state, request, responder, routes.readPermission, true))
        responder.json(routes.view(state, found->record));
}

// newRecord supplies the fixed fields and apply checks the body and fills in the rest. Nothing is
// appended when apply refuses.
void create(const RecordRoutes& routes, DemoState& state, const RecordedRequest& request,
            Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, routes.managePermission);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    QJsonObject record = routes.newRecord(state, *caller);
    if (!routes.apply(state, *caller, *body, record, responder))
        return;
    state.collection(routes.collection).append(record);
    responder.json(routes.view(state, record), 201);
}

void update(const RecordRoutes& routes, DemoState& state, const RecordedRequest& request,
            Responder& responder)
{
    // The record is looked up before the body is parsed, so an unknown id is answered with 404
    // even when the body is malformed.
    auto found = findRecord(routes, state, request, responder, routes.managePermission, true);
    if (!found)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    if (!routes.apply(state, found->caller, *body, found->record, responder))
        return;
    state.replace(routes.collection, found->record);
    responder.json(routes.view(state, found->record));
}

// The hook receives the request itself rather than a parsed body, so it decides what to read from
// it, as the property hook does with its reason.
void archive(const RecordRoutes& routes, DemoState& state, const RecordedRequest& request,
             Responder& responder)
{
    auto found = findRecord(routes, state, request, responder, routes.managePermission, true);
    if (!found || !routes.archive(state, found->caller, request, found->record, responder))
        return;
    state.replace(routes.collection, found->record);
    responder.empty(204);
}

// A record out of the archive or the trash need not be present, which is the point.
void restore(const RecordRoutes& routes, DemoState& state, const RecordedRequest& request,
             Responder& responder)
{
    // Passing false skips the presence check, so the restore hook also receives records that were
    // not archived and has to refuse them itself.
    auto found = findRecord(routes, state, request, responder, routes.managePermission, false);
    if (!found || !routes.restore(state, found->caller, request, found->record, responder))
        return;
    state.replace(routes.collection, found->record);
    responder.json(routes.view(state, found->record));
}

using RouteHandler = void (*)(const RecordRoutes&, DemoState&, const RecordedRequest&, Responder&);

} // namespace
} // namespace record_routes

void registerRecordRoutes(DevHttpServer& server, DemoState& state, RecordRoutes routes)
{
    using namespace record_routes;
    // The routes share one copy of the hooks for the life of the server.
    const auto shared = std::make_shared<const RecordRoutes>(std::move(routes));
    // A reference into the shared copy, because the routes argument has been moved from by now.
    const QString& collectionPath = shared->path;
    const QString recordPath = collectionPath + u"/{id}";
    ApiRoutes api(server, state);
    // Each stored handler captures the shared pointer by value, which keeps the hooks alive after
    // this function returns. The local api object is used during registration only.
    const auto add = [&](const QByteArray& method, const QString& path, RouteHandler handler) {
        api.add(method, path,
                [shared, handler](DemoState& demo, const RecordedRequest& request,
                                  Responder& responder) {
                    handler(*shared, demo, request, responder);
                });
    };
    if (shared->listed)
        add("GET", collectionPath, list);
    if (shared->readable)
        add("GET", recordPath, read);
    // Creating needs both hooks, while PATCH below needs apply alone. A resource with apply but no
    // newRecord can thus be edited here and leaves POST free for a handler of its own.
    if (shared->newRecord && shared->apply)
        add("POST", collectionPath, create);
    if (shared->apply)
        add("PATCH", recordPath, update);
    if (shared->archive)
        add("DELETE", recordPath, archive);
    if (shared->restore)
        add("POST", recordPath + u"/restore", restore);
}

} // namespace devservice
