#pragma once

#include "demo/kit/tenant_scope.h"

#include <functional>
#include <QJsonObject>
#include <QString>

namespace devservice {

class DevHttpServer;
class DemoState;
class Responder;
struct RecordedRequest;

// One company-scoped collection served the way most of the service's resources are: a list on
// `path`, and on `path/{id}` one record, its change, its archiving and its restoring. Every
// route lets the caller into the company named by the query key `tenant_id` (reading needs no
// permission, everything else `managePermission`) and finds the record among the company's own
// (404 with `notFound` otherwise). A route is registered only when its hook is set.
struct RecordRoutes {
    using View = std::function<QJsonObject(DemoState&, const QJsonObject& record)>;
    using Present = std::function<bool(DemoState&, const QJsonObject& record)>;
    using ListFilter = std::function<bool(const QJsonObject& record)>;
    using MakeListFilter = std::function<ListFilter(const RecordedRequest&)>;
    using ListOrder = std::function<bool(const QJsonObject& a, const QJsonObject& b)>;
    // The view one list answer uses, which may keep what its records share.
    using MakeListView = std::function<View()>;
    using NewRecord =
        std::function<QJsonObject(DemoState&, const tenant_scope::TenantCaller& caller)>;
    // Checks a body and copies it onto the record; answers 4xx itself and returns false.
    using Apply = std::function<bool(DemoState&, const tenant_scope::TenantCaller& caller,
                                     const QJsonObject& body, QJsonObject& record, Responder&)>;
    // Changes the record's state (archive, restore); answers 4xx itself and returns false.
    using Transition = std::function<bool(DemoState&, const tenant_scope::TenantCaller& caller,
                                          const RecordedRequest&, QJsonObject& record, Responder&)>;

    QString path;       // below kApi, e.g. "/operations/bank-accounts"
    QString collection; // the DemoState collection, e.g. "bank_accounts"
    QString managePermission;
    QString notFound;
    QString readPermission = {};
    View view; // the record as the service shows it

    // Records that exist for every route but restore (a property in the trash does not); none
    // means all of the company's records.
    Present present = {};

    // GET path: the company's present records that pass the filter the query makes, in the
    // stored order or sorted (stably) by `listOrder`.
    bool listed = false;
    MakeListFilter listFilter = {};
    ListOrder listOrder = {};
    MakeListView listView = {}; // none: `view` for every record
    // GET path/{id}.
    bool readable = false;
    // POST path answers 201 with the record `newRecord` starts and `apply` fills.
    NewRecord newRecord = {};
    // PATCH path/{id} answers 200 with the record `apply` changed.
    Apply apply = {};
    // DELETE path/{id} answers 204.
    Transition archive = {};
    // POST path/{id}/restore answers 200 with the restored record.
    Transition restore = {};
};

void registerRecordRoutes(DevHttpServer& server, DemoState& state, RecordRoutes routes);

} // namespace devservice
