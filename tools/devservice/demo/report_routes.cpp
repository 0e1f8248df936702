/*
 * Simulates a report centre: clients order reports, watch them become ready, download a sample
 * file, and archive, restore or retry them, and they can set the branding of a company. No
 * background work runs. A job's status is worked out from the time since it was queued whenever
 * the job is read, and is then written back. Handlers reach stored jobs through jobsOf or ownJob,
 * so they act on the current status rather than a stale one. Branding is kept as one record per
 * company, created when first needed.
 */
#include "demo/report_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/idempotent_create.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace devservice {

namespace report_routes {

using namespace tenant_scope;

namespace {

const QString kJobs = QStringLiteral("report_jobs");
const QString kBranding = QStringLiteral("report_branding");
const QString kManage = QStringLiteral("reports.manage");
const QString kNotFound = QStringLiteral("Rapor bulunamadı.");
// Both limits are measured from queued_at and are not added up: a job is pending for the first 4
// seconds, processing for the next 6, and ready from second 10.
constexpr qint64 kQueuedMs = 4000;
constexpr qint64 kPreparedMs = 10000;
constexpr qsizetype kLogoLimit = 3 * 1024 * 1024;

// wire is the value requests send and jobs store, label opens the title, and slug opens the name
// of the finished file.
struct Kind {
    QString wire;
    QString label;
    QString slug;
};

// The one table of accepted kinds. Orders naming a kind that is not listed here are refused.
const QList<Kind>& kinds()
{
    static const QList<Kind> all{
        {QStringLiteral("FINANCE_SUMMARY"), QStringLiteral("Finans özeti"),
         QStringLiteral("finans-ozeti")},
        {QStringLiteral("UNIT_BALANCES"), QStringLiteral("Bağımsız bölüm borç durumu"),
         QStringLiteral("bolum-borclari")},
        {QStringLiteral("UNIT_STATEMENT"), QStringLiteral("Bağımsız bölüm ekstresi"),
         QStringLiteral("bolum-ekstresi")},
        {QStringLiteral("EMPLOYEES"), QStringLiteral("Personel listesi"),
         QStringLiteral("personel")},
        {QStringLiteral("OFFICE_EXPENSES"), QStringLiteral("Ofis giderleri"),
         QStringLiteral("ofis-giderleri")},
        {QStringLiteral("PAYROLL"), QStringLiteral("Bordro dönemleri"), QStringLiteral("bordro")},
    };
    return all;
}

// Matches the exact spelling, case included, and returns a copy, or nullopt for an unknown kind.
std::optional<Kind> kindOf(const QString& wire)
{
    for (const Kind& kind : kinds())
        if (kind.wire == wire)
            return kind;
    return std::nullopt;
}

// The content depends on the format alone, so reports of different kinds and periods share the
// same sample file. If the resource cannot be opened the result is empty.
QByteArray reportFile(bool pdf)
{
    QFile file(pdf ? QStringLiteral(":/report_files/ornek_rapor.pdf")
                   : QStringLiteral(":/report_files/ornek_rapor.xlsx"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The form used in titles; jobs store their dates in ISO form.
QString dayText(const QDate& day)
{
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

// Moves a queued job on by the time that has passed since it was queued.
QJsonObject advanced(QJsonObject job)
{
    // Finished and failed jobs return unchanged, so the values filled in on becoming ready are set
    // once per run.
    const QString status = job.value(u"status").toString();
    if (status != u"PENDING" && status != u"PROCESSING")
        return job;
    const auto queuedAt = parseInstant(job.value(u"queued_at"));
    // A queued_at that cannot be parsed counts as no time passed, which leaves the job pending.
    const qint64 elapsed = queuedAt ? queuedAt->msecsTo(QDateTime::currentDateTimeUtc()) : 0;
    if (elapsed < kQueuedMs) {
        job.insert(QStringLiteral("status"), QStringLiteral("PENDING"));
    } else if (elapsed < kPreparedMs) {
        job.insert(QStringLiteral("status"), QStringLiteral("PROCESSING"));
    } else {
        // A job queued at 12:00:00 is PENDING at 12:00:03, PROCESSING at 12:00:07 and READY from
        // 12:00:10. If nobody asks in between, it goes straight from PENDING to READY.
        const bool pdf = job.value(u"file_format").toString() == u"PDF";
        const auto kind = kindOf(job.value(u"report_kind").toString());
        job.insert(QStringLiteral("status"), QStringLiteral("READY"));
        // For a finance summary over January 2024 as PDF this gives
        // "finans-ozeti-2024-01-01_2024-01-31.pdf".
        job.insert(QStringLiteral("original_filename"),
                   QString((kind ? kind->slug : QStringLiteral("rapor")) + u'-'
                           + job.value(u"starts_on").toString() + u'_'
                           + job.value(u"ends_on").toString() + (pdf ? u".pdf" : u".xlsx")));
        // Taken from the same file that downloadReport sends, so the listed size matches the
        // download.
        job.insert(QStringLiteral("size_bytes"), reportFile(pdf).size());
        // An invented count derived from the id, between 12 and 101: the remainder runs from 0 to
        // 89 and 12 is added.
        job.insert(QStringLiteral("row_count"), 12 + int(qHash(job.value(u"id").toString()) % 90));
        // Set to ten seconds after queueing, not to the moment of reading, so a job first looked
        // at an hour later still shows when it would have finished.
        job.insert(QStringLiteral("completed_at"),
                   instantText(queuedAt ? queuedAt->addMSecs(kPreparedMs)
                                        : QDateTime::currentDateTimeUtc()));
    }
    return job;
}

// The company's jobs, each moved on and written back, newest first.
QList<QJsonObject> jobsOf(DemoState& state, const QString& tenantId)
{
    QList<QJsonObject> jobs;
    // A reference to the stored array, so the replace below updates the state itself. Replacing in
    // place keeps the size and the indexes valid during the loop.
    QJsonArray& all = state.collection(kJobs);
    for (qsizetype index = 0; index < all.size(); ++index) {
        QJsonObject job = all.at(index).toObject();
        if (job.value(u"tenant_id").toString() != tenantId)
            continue;
        job = advanced(job);
        all.replace(index, job);
        jobs.append(job);
    }
    // Compares the stored time texts directly, which works because orderReport writes them all
    // through nowText. A retry changes queued_at but not created_at, so a retried job keeps its
    // place.
    std::stable_sort(jobs.begin(), jobs.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"created_at").toString() > b.value(u"created_at").toString();
    });
    return jobs;
}

// Works on its own copy, so dropping the internal keys does not affect the stored job. Any new
// internal key on a job has to be added to this list or it will reach the client.
QJsonObject shown(QJsonObject job)
{
    for (const char* internal :
         {"tenant_id", "queued_at", "idempotency_key", "archived", "archive_reason", "scope_id"})
        job.remove(QString::fromLatin1(internal));
    return job;
}

// Goes through jobsOf, so the job returned has already been moved on. A job of another company
// gets the same 404 as an unknown id, while archived jobs are found like any other.
std::optional<QJsonObject> ownJob(DemoState& state, const TenantCaller& caller,
                                  const RecordedRequest& request, Responder& responder)
{
    const QString id = request.params.value(QStringLiteral("id"));
    for (const QJsonObject& job : jobsOf(state, caller.tenantId))
        if (job.value(u"id").toString() == id)
            return job;
    responder.detail(404, kNotFound);
    return std::nullopt;
}

// Falls back to the id when the company has no record, so the branding view has something to show
// as the name.
QString tenantName(DemoState& state, const QString& tenantId)
{
    const auto tenant = state.findById(QStringLiteral("tenants"), tenantId);
    return tenant ? tenant->value(u"name").toString() : tenantId;
}

// Finds the company's branding or stores a fresh record for it. Callers can therefore pass the
// result to state.replace knowing that a stored record with that id exists. Even a plain read
// creates the record.
QJsonObject brandingRecord(DemoState& state, const QString& tenantId)
{
    for (const auto& value : state.collection(kBranding))
        if (value.toObject().value(u"tenant_id").toString() == tenantId)
            return value.toObject();
    QJsonObject record{{QStringLiteral("id"), state.newId(QStringLiteral("rb"))},
                       {QStringLiteral("tenant_id"), tenantId},
                       {QStringLiteral("has_logo"), false}};
    state.collection(kBranding).append(record);
    return record;
}

QJsonObject brandingView(DemoState& state, const QJsonObject& record)
{
    // The company's own name stands in while the legal name is missing or blank. legal_name itself
    // is still returned as stored, so a client can tell the two cases apart.
    const QString legalName = trimmed(record.value(u"legal_name"));
    QJsonObject view{{QStringLiteral("effective_name"),
                      legalName.isEmpty() ? tenantName(state, record.value(u"tenant_id").toString())
                                          : legalName}};
    // Anything that is not text becomes null, so a new record without these keys still answers
    // with the full set.
    for (const char* key : {"legal_name", "email", "phone", "address", "provider_name"})
        view.insert(QString::fromLatin1(key), record.value(QString::fromLatin1(key)).isString()
                                                  ? record.value(QString::fromLatin1(key))
                                                  : QJsonValue(QJsonValue::Null));
    view.insert(QStringLiteral("has_logo"), record.value(u"has_logo").toBool());
    return view;
}

void listJobs(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    // Only the exact value "true" selects the archived jobs; any other value, or none, lists the
    // rest.
    const bool trash = request.queryValue(QStringLiteral("trash")) == u"true";
    QJsonArray answer;
    for (const QJsonObject& job : jobsOf(state, caller->tenantId))
        if (job.value(u"archived").toBool() == trash)
            answer.append(shown(job));
    responder.json(answer);
}

// Validates the order, checks whether it repeats an earlier one, works out the title and stores a
// pending job. The file needs no preparation, since advanced fills in its details later.
void orderReport(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const auto kind = kindOf(body->value(u"report_kind").toString());
    if (!kind)
        return fieldError(responder, QStringLiteral("body"), QStringLiteral("report_kind"),
                          QStringLiteral("Geçersiz rapor türü."));
    const QString format = body->value(u"file_format").toString();
    if (format != u"PDF" && format != u"XLSX")
        return fieldError(responder, QStringLiteral("body"), QStringLiteral("file_format"),
                          QStringLiteral("Geçersiz dosya biçimi."));
    const QDate startsOn = QDate::fromString(body->value(u"starts_on").toString(), Qt::ISODate);
    const QDate endsOn = QDate::fromString(body->value(u"ends_on").toString(), Qt::ISODate);
    if (!startsOn.isValid() || !endsOn.isValid())
        return fieldError(responder, QStringLiteral("body"), QStringLiteral("starts_on"),
                          QStringLiteral("Geçersiz tarih."));
    // A period of a single day is valid, since equal dates pass.
    if (endsOn < startsOn)
        return responder.detail(422, QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz."));
    // The same order sent again: the job it already made, as it stands now.
    const auto key = replayOrKey(state,
                                 {.collection = kJobs,
                                  .view =
                                      [](DemoState& demo, const QJsonObject& job) {
                                          // A repeated order bypasses jobsOf, so the job is moved
                                          // on and written back here. Without this the client
                                          // could get PENDING for a report that is already
                                          // finished.
                                          const QJsonObject current = advanced(job);
                                          demo.replace(kJobs, current);
                                          return shown(current);
                                      },
                                  .key = IdempotentCreate::Key::Optional},
                                 caller->tenantId, *body, responder);
    // No key means that the answer has already been sent, either the earlier job or a refusal, so
    // nothing more may be written.
    if (!key)
        return;

    // The default title, for example "Finans özeti · 01.01.2024 – 31.01.2024". The kinds that take
    // a scope replace it below.
    QString title = kind->label + QStringLiteral(" · ") + dayText(startsOn) + QStringLiteral(" – ")
                    + dayText(endsOn);
    const QJsonValue scope = body->value(u"scope_id");
    if (kind->wire == u"UNIT_STATEMENT") {
        // A statement needs a unit. A missing scope, one that is not text, an unknown unit and a
        // unit of another company are all refused with the same message.
        const auto unit = scope.isString()
                              ? state.findById(QStringLiteral("units"), scope.toString())
                              : std::nullopt;
        if (!unit || unit->value(u"tenant_id").toString() != caller->tenantId)
            return responder.detail(422, QStringLiteral("Ekstre için bağımsız bölüm seçin."));
        title = kind->label + QStringLiteral(" · ") + unit->value(u"unit_number").toString()
                + QStringLiteral(" · ") + dayText(startsOn) + QStringLiteral(" – ")
                + dayText(endsOn);
    } else if (kind->wire == u"UNIT_BALANCES") {
        const auto property = scope.isString()
                                  ? state.findById(QStringLiteral("properties"), scope.toString())
                                  : std::nullopt;
        title = kind->label + QStringLiteral(" · ")
                + (property ? property->value(u"name").toString()
                            : QStringLiteral("Tüm yönetilen yapılar"));
    }
    // One time value serves both fields, so a new job's clock starts exactly at its creation. They
    // separate only when retryJob sets a new queued_at.
    const QString now = nowText();
    const QJsonObject job{{QStringLiteral("id"), state.newId(QStringLiteral("rj"))},
                          {QStringLiteral("tenant_id"), caller->tenantId},
                          {QStringLiteral("report_kind"), kind->wire},
                          {QStringLiteral("file_format"), format},
                          {QStringLiteral("status"), QStringLiteral("PENDING")},
                          {QStringLiteral("starts_on"), startsOn.toString(Qt::ISODate)},
                          {QStringLiteral("ends_on"), endsOn.toString(Qt::ISODate)},
                          {QStringLiteral("title"), title},
                          {QStringLiteral("row_count"), 0},
                          {QStringLiteral("attempts"), 1},
                          {QStringLiteral("created_at"), now},
                          {QStringLiteral("queued_at"), now},
                          {QStringLiteral("original_filename"), QJsonValue::Null},
                          {QStringLiteral("size_bytes"), QJsonValue::Null},
                          {QStringLiteral("error_code"), QJsonValue::Null},
                          {QStringLiteral("completed_at"), QJsonValue::Null},
                          {QStringLiteral("archived"), false},
                          {QStringLiteral("scope_id"), scope},
                          {QStringLiteral("idempotency_key"), *key}};
    // The job is stored whole, with its scope and idempotency key, while the answer passes through
    // shown, which removes them.
    state.collection(kJobs).append(job);
    responder.json(shown(job), 201);
}

void downloadReport(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    const auto job = ownJob(state, *caller, request, responder);
    if (!job)
        return;
    // ownJob has just moved the job on, so a report whose ten seconds are over can be downloaded
    // even if the client has not listed it again.
    if (job->value(u"status").toString() != u"READY")
        return responder.detail(409, QStringLiteral("Rapor henüz hazır değil."));
    const bool pdf = job->value(u"file_format").toString() == u"PDF";
    if (pdf)
        return responder.raw(reportFile(pdf), 200, QByteArrayLiteral("application/pdf"));
    // A workbook arrives in slices over about a second and a half, so the report centre's
    // download line can be seen.
    const QByteArray workbook = reportFile(pdf);
    // Each slice is a fortieth of the file, sent 40 ms apart: 8000 bytes go out as 40 slices of
    // 200 bytes, about 1.6 seconds. The lower bound of 1 keeps the slice size from becoming 0 for
    // a file under 40 bytes.
    responder.drip(
        workbook, std::chrono::milliseconds(40), 200, std::max<qsizetype>(1, workbook.size() / 40),
        QByteArrayLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"));
}

// Archive, restore and retry: the job changed by `change`, or its refusal.
void changeJob(DemoState& state, const RecordedRequest& request, Responder& responder,
               const std::function<std::optional<QString>(QJsonObject&)>& change)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    auto job = ownJob(state, *caller, request, responder);
    if (!job)
        return;
    // change returns the refusal text, or nullopt when it has edited the job. A refusal becomes a
    // 422 and returns before the replace, so the edited copy is not stored.
    if (const auto refusal = change(*job))
        return responder.detail(422, *refusal);
    state.replace(kJobs, *job);
    responder.json(shown(*job));
}

void archiveJob(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    // Parsed leniently: a body that is missing or not JSON becomes an empty object and is then
    // refused for its reason. The lambda may hold a reference to it because changeJob calls it
    // before returning.
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    changeJob(state, request, responder, [&body](QJsonObject& job) -> std::optional<QString> {
        const QString reason = trimmed(body.value(u"reason"));
        // The length is taken after trimming, so spaces cannot make up the five characters.
        if (reason.size() < 5)
            return QStringLiteral("Arşivleme gerekçesi en az 5 karakter olmalı.");
        if (job.value(u"archived").toBool())
            return QStringLiteral("Rapor zaten arşivde.");
        job.insert(QStringLiteral("archived"), true);
        job.insert(QStringLiteral("archive_reason"), reason);
        return std::nullopt;
    });
}

// Dropping the reason along with the flag means that a later archiving starts without an old one.
// The status and file details stay as they were.
void restoreJob(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    changeJob(state, request, responder, [](QJsonObject& job) -> std::optional<QString> {
        if (!job.value(u"archived").toBool())
            return QStringLiteral("Rapor arşivde değil.");
        job.insert(QStringLiteral("archived"), false);
        job.remove(QStringLiteral("archive_reason"));
        return std::nullopt;
    });
}

void retryJob(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    changeJob(state, request, responder, [](QJsonObject& job) -> std::optional<QString> {
        // advanced leaves a FAILED job alone, so the status seen here is the stored one.
        if (job.value(u"status").toString() != u"FAILED")
            return QStringLiteral("Yalnız başarısız raporlar yeniden üretilebilir.");
        job.insert(QStringLiteral("status"), QStringLiteral("PENDING"));
        // Restarts the clock that advanced measures from. With the old queued_at, the job would
        // usually count as ready at the next read.
        job.insert(QStringLiteral("queued_at"), nowText());
        job.insert(QStringLiteral("error_code"), QJsonValue::Null);
        job.insert(QStringLiteral("attempts"), job.value(u"attempts").toInt() + 1);
        return std::nullopt;
    });
}

// The logo part of a multipart body: its content type and its size.
std::optional<std::pair<QByteArray, qsizetype>> logoPart(const RecordedRequest& request)
{
    const QByteArray& body = request.body;
    // The headers and content are searched for from the logo field onwards, so other parts placed
    // before it are passed over.
    const qsizetype field = body.indexOf("name=\"logo\"");
    if (field < 0)
        return std::nullopt;
    const qsizetype typeAt = body.indexOf("Content-Type:", field);
    const qsizetype start = body.indexOf("\r\n\r\n", field);
    if (typeAt < 0 || start < 0)
        return std::nullopt;
    // 13 is the length of "Content-Type:", so this takes the rest of that header line and trims
    // the space after the colon.
    const QByteArray type =
        body.mid(typeAt + 13, body.indexOf("\r\n", typeAt) - typeAt - 13).trimmed();
    const qsizetype end = body.indexOf("\r\n--", start + 4);
    // The content begins 4 bytes past start, after the blank line, and runs to the line break
    // before the next boundary. With start at 120 and end at 1124 the size is 1124 - 124 = 1000.
    // Without a closing boundary, the rest of the body counts.
    return std::pair(type, (end < 0 ? body.size() : end) - (start + 4));
}

void readBranding(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder);
    if (caller)
        responder.json(brandingView(state, brandingRecord(state, caller->tenantId)));
}

void updateBranding(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    QJsonObject record = brandingRecord(state, caller->tenantId);
    // All four keys are written each time, so a key the body leaves out does not keep its earlier
    // value. has_logo is not among them and survives the update.
    for (const char* key : {"legal_name", "email", "phone", "address"})
        record.insert(QString::fromLatin1(key),
                      trimmedOrNull(body->value(QString::fromLatin1(key))));
    state.replace(kBranding, record);
    responder.json(brandingView(state, record));
}

// Checks the part's declared type and its size, then records that a logo exists. The image bytes
// themselves are not kept.
void uploadLogo(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto logo = logoPart(request);
    if (!logo)
        return fieldError(responder, QStringLiteral("body"), QStringLiteral("logo"),
                          QStringLiteral("Field required"));
    if (logo->first != "image/png" && logo->first != "image/jpeg")
        return responder.detail(415, QStringLiteral("Logo PNG veya JPEG olmalı."));
    // A logo of exactly 3 MB, which is 3,145,728 bytes, is still accepted.
    if (logo->second > kLogoLimit)
        return responder.detail(413, QStringLiteral("Logo en fazla 3 MB olabilir."));
    QJsonObject record = brandingRecord(state, caller->tenantId);
    record.insert(QStringLiteral("has_logo"), true);
    state.replace(kBranding, record);
    responder.json(brandingView(state, record));
}

} // namespace
} // namespace report_routes

// The fixed branding paths do not collide with the {id} ones: no route is registered on plain
// /reports/{id}, and the longer paths differ in their last part.
void registerReportRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace report_routes;
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/reports"), listJobs);
    routes.add("POST", QStringLiteral("/reports"), orderReport);
    routes.add("GET", QStringLiteral("/reports/{id}/file"), downloadReport);
    routes.add("POST", QStringLiteral("/reports/{id}/archive"), archiveJob);
    routes.add("POST", QStringLiteral("/reports/{id}/restore"), restoreJob);
    routes.add("POST", QStringLiteral("/reports/{id}/retry"), retryJob);
    routes.add("GET", QStringLiteral("/reports/branding"), readBranding);
    routes.add("PUT", QStringLiteral("/reports/branding"), updateBranding);
    routes.add("POST", QStringLiteral("/reports/branding/logo"), uploadLogo);
}

} // namespace devservice
