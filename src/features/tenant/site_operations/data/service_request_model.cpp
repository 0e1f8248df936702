/*
 * Reads a service request and its messages from JSON, then derives the texts shown for it.
 * fromJson fills the fields once; the other methods are const and work from those fields on every
 * call. The texts build on one another: reporterRoleLabel feeds reporterSummary, which feeds
 * locationAndReporterLabel.
 */
#include "features/tenant/site_operations/data/service_request_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"
#include "shared/format/wire_labels.h"

#include <array>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Wire codes matched by reporterRoleLabel. A code without a row here yields no label, so
// reporterSummary shows the bare name until the role gets one.
constexpr std::array kServiceRequestModelRoleLabels{
    WireLabel{u"OWNER", u"Ev sahibi"}, WireLabel{u"OWNER_OCCUPIED", u"Ev sahibi oturuyor"},
    WireLabel{u"TENANT", u"Kiracı"},   WireLabel{u"STAFF", u"Yönetim"},
    WireLabel{u"RESIDENT", u"Sakin"},
};

const QString kSeparator = u" · "_s;

} // namespace

bool ServiceRequestModel::isOpen() const
{
    return status == u"OPEN" || status == u"IN_PROGRESS";
}

// Nothing comes back in two cases, no role sent and a role missing from the table, and callers
// cannot tell them apart.
std::optional<QString> ServiceRequestModel::reporterRoleLabel() const
{
    if (!reporterRole)
        return std::nullopt;
    return wire_labels::find(kServiceRequestModelRoleLabels, *reporterRole);
}

QString ServiceRequestModel::reporterSummary() const
{
    const auto role = reporterRoleLabel();
    return role ? reporterName + u" (" + *role + u')' : reporterName;
}

QString ServiceRequestModel::reporterContactSummary() const
{
    QStringList parts;
    // Pointers let the loop visit both optionals without copying them, phone first. Blanks are
    // dropped before the join, so phone " 555 " with e-mail "  " gives "555" and no stray
    // separator.
    for (const auto* contact : {&reporterPhone, &reporterEmail}) {
        if (!*contact)
            continue;
        const QString trimmed = (*contact)->trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts.join(kSeparator);
}

QString ServiceRequestModel::locationAndReporterLabel() const
{
    QString label = propertyName;
    if (unitLabel)
        label += kSeparator + *unitLabel;
    return label + u" · Oluşturan: " + reporterSummary();
}

ServiceRequestModel ServiceRequestModel::fromJson(const QJsonObject& json, const QDateTime& now)
{
    ServiceRequestModel request;
    request.id = json::requireString(json, u"id");
    request.referenceNo = json::requireString(json, u"reference_no");
    json::requireString(json, u"property_id");
    request.propertyName = json::requireString(json, u"property_name");
    json::optionalString(json, u"unit_id");
    request.unitLabel = json::optionalString(json, u"unit_label");
    json::optionalString(json, u"person_id");
    request.title = json::requireString(json, u"title");
    request.description = json::requireString(json, u"description");
    request.category = json::requireString(json, u"category");
    request.priority = json::requireString(json, u"priority");
    request.status = json::requireString(json, u"status");
    request.reporterName = json::requireString(json, u"reporter_name");
    request.reporterRole = json::optionalString(json, u"reporter_role");
    request.reporterPhone = json::optionalString(json, u"reporter_phone");
    request.reporterEmail = json::optionalString(json, u"reporter_email");
    json::optionalString(json, u"assigned_to_name");
    request.resolutionNote = json::optionalString(json, u"resolution_note");
    request.resolvedAt = instant_rules::optionalLocal(json, u"resolved_at");
    // Both fallbacks use the same `now`, so a request sent without either time gets equal ones.
    request.createdAt = instant_rules::localOr(json, u"created_at", now);
    request.lastActivityAt = instant_rules::localOr(json, u"last_activity_at", now);
    request.messageCount = json::intOr(json, u"message_count", 0, json::kCountRange);
    // A missing list gives no messages, but one element that is no object ends the read of the
    // whole request rather than being skipped.
    for (const auto& element : json::arrayOrEmpty(json, u"messages")) {
        if (!element.isObject())
            json::throwNotObject();
        request.messages.append(RequestMessageModel::fromJson(element.toObject(), now));
    }
    return request;
}

} // namespace velmora
