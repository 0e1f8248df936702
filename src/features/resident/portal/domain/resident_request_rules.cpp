/*
 * Checks the texts of a new request and words existing requests for the resident.
 * CreateRequestForm hands titleProblem() and descriptionProblem() to its fields as validators;
 * both return a message on failure and nothing when the text passes.
 */
#include "features/resident/portal/domain/resident_request_rules.h"

#include "features/tenant/service_requests/domain/request_labels.h"
#include "shared/format/date_formats.h"
#include "shared/forms/input_rules.h"

using namespace Qt::StringLiterals;

namespace velmora::resident_request_rules {

namespace {

// Shared by both checks. The title's message spells out the 3, so a new minimum needs a new text
// there too.
constexpr qsizetype kResidentRequestMinimumText = 3;

} // namespace

std::optional<QString> titleProblem(const QString& title)
{
    // Surrounding spaces do not count: " ab " has length 2 and is refused.
    if (InputRules::trimmedLength(title) < kResidentRequestMinimumText)
        return u"En az 3 karakter girin."_s;
    return std::nullopt;
}

std::optional<QString> descriptionProblem(const QString& description)
{
    if (InputRules::trimmedLength(description) < kResidentRequestMinimumText)
        return u"Sorunu kısaca anlatın."_s;
    return std::nullopt;
}

QString cardLine(const ServiceRequestModel& request)
{
    return request.referenceNo + u" · "_s + request_labels::requestCategoryLabel(request.category)
           + u" · "_s + formatDay(std::optional<QDateTime>(request.createdAt));
}

std::optional<QString> managementNote(const ServiceRequestModel& request)
{
    // Only a missing or empty note is dropped; one made of spaces still gets its prefix.
    if (!request.resolutionNote || request.resolutionNote->isEmpty())
        return std::nullopt;
    return u"Yönetim: "_s + *request.resolutionNote;
}

QList<RequestMessageModel> residentMessages(const ServiceRequestModel& request)
{
    // Builds a new list in the original message order and leaves the request itself unchanged.
    QList<RequestMessageModel> shown;
    for (const RequestMessageModel& message : request.messages) {
        if (!message.isInternal)
            shown.append(message);
    }
    return shown;
}

QString unitChoiceLabel(const ResidentUnitModel& unit)
{
    return unit.propertyName + u" · "_s + unit.label();
}

} // namespace velmora::resident_request_rules
