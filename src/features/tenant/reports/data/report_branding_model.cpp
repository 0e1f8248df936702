/*
 * Reads the report identity from one JSON object: only the effective name has to be there, the
 * other texts stay empty optionals when absent, and a missing logo flag counts as no logo.
 */
#include "features/tenant/reports/data/report_branding_model.h"

#include "core/json/json_reader.h"

namespace velmora {

ReportBrandingModel ReportBrandingModel::fromJson(const QJsonObject& json)
{
    ReportBrandingModel branding;
    branding.effectiveName = json::requireString(json, u"effective_name");
    branding.legalName = json::optionalString(json, u"legal_name");
    branding.email = json::optionalString(json, u"email");
    branding.phone = json::optionalString(json, u"phone");
    branding.address = json::optionalString(json, u"address");
    branding.providerName = json::optionalString(json, u"provider_name");
    branding.hasLogo = json::boolOr(json, u"has_logo", false);
    return branding;
}

} // namespace velmora
