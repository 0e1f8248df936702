#pragma once

#include "core/json/json_reader.h"
#include "features/tenant/register/domain/unit_edit_rules.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The rules of the register's dialogs: the property form, the move to the trash, the unit form
// and the people's relations. Pure functions over what is typed or picked.
namespace velmora::register_rules {

// A property type a new property can be created as.
struct PropertyTypeOption {
    QString wire;
    QString label;
    QString description;
};
// "APARTMENT" and "SITE", in that order; the register's other types are never offered.
const QList<PropertyTypeOption>& propertyTypeOptions();

// A name that is blank or shorter than two characters after trimming: "Yapı adını girin.".
std::optional<QString> validatePropertyName(const QString& typed);
// A blank block name: "Blok adını girin.".
std::optional<QString> validateBlockName(const QString& typed);
// A count as typed, read as a whole number; 0 when it does not read.
int readCount(const QString& typed);
// A count below 1: "1 veya daha büyük bir sayı girin.".
std::optional<QString> validatePositiveCount(const QString& typed);
// The units of a new site: the sum of its blocks' counts, each read by readCount().
int siteUnitCount(const QStringList& blockCounts);

// The reason a property goes to the trash with: the trimmed text when it has at least three
// characters, else nothing (the dialog stays open).
std::optional<QString> trashReason(const QString& typed);

// The unit types of the unit form's drop-down, in the order offered.
const QStringList& unitTypeWireValues();
// An area as the unit form shows it for editing: 120 as "120.0", 120.5 as "120.5"; empty for
// none.
QString unitAreaEditText(std::optional<double> area);
// A land-share part as a whole number; empty for none.
QString landSharePartText(std::optional<int> part);
// The message of a broken unit rule.
QString unitEditErrorText(UnitEditError error);

// The occupancy type an added person's relation is sent with: "OWNER_OCCUPIED" for an owner
// (whether or not the owner lives there), "TENANT" for a tenant.
QString occupancyTypeFor(bool owner);

// How a relation of a person is ended, by its type: an ownership ("OWNER") is ended with
// "Sahipliği sonlandır" at "Sahipliğin bitiş tarihi", any occupancy with "Çıkış yapıldı" at
// "Daireden çıkış tarihi".
struct RelationEndTexts {
    QString action;
    QString dateTitle;
};
RelationEndTexts relationEndTexts(QStringView relationType);

// When a relation ended on `lastDay` ends: the last microsecond of that local day, or `now` when
// that still lies ahead.
json::MicrosecondInstant relationEndMoment(QDate lastDay, const QDateTime& now);

} // namespace velmora::register_rules
