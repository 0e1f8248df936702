#pragma once

#include "features/resident/portal/data/resident_unit_model.h"
#include "features/tenant/site_operations/data/service_request_model.h"

#include <optional>
#include <QList>
#include <QString>

// What the resident's requests say, and the rules of a new request, as pure functions.
namespace velmora::resident_request_rules {

// The wire values a new request starts with.
inline constexpr QStringView kDefaultCategory = u"FAULT";
inline constexpr QStringView kDefaultPriority = u"NORMAL";

// "Konu": at least 3 characters once trimmed.
std::optional<QString> titleProblem(const QString& title);
// "Açıklama": at least 3 characters once trimmed.
std::optional<QString> descriptionProblem(const QString& description);

// "TLP-2026-0004 · Arıza · 12.12.2026".
QString cardLine(const ServiceRequestModel& request);
// "Yönetim: " and the resolution note, or none when there is no note.
std::optional<QString> managementNote(const ServiceRequestModel& request);
// The messages a resident may read: the staff's internal notes are left out, whatever the
// service sent.
QList<RequestMessageModel> residentMessages(const ServiceRequestModel& request);
// A unit as the unit choice offers it: "Gül Apartmanı · No 3".
QString unitChoiceLabel(const ResidentUnitModel& unit);

} // namespace velmora::resident_request_rules
