/*
 * Maps wire values of the register to Turkish labels and icon names through constant tables. Each
 * public function looks its value up in one table and has its own answer for a value that is not
 * there, so a new wire value shows a fallback until it gets a row.
 */
#include "features/tenant/register/domain/property_labels.h"

#include "shared/format/wire_labels.h"

#include <array>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The views point at string literals, which live as long as the program, so the table holds no
// text of its own.
struct PropertyType {
    QStringView wire;
    QStringView label;
    QStringView icon;
};

// The wire value is the key and should stay unique. Icons may repeat, as "location_city" does for
// SITE and MASS_HOUSING.
constexpr std::array kPropertyTypes{
    PropertyType{u"APARTMENT", u"Apartman", u"apartment"},
    PropertyType{u"SITE", u"Site", u"location_city"},
    PropertyType{u"RESIDENCE", u"Rezidans", u"domain"},
    PropertyType{u"BUSINESS_CENTER", u"İş merkezi / Plaza", u"business_center"},
    PropertyType{u"MIXED_USE", u"Karma yapı", u"holiday_village"},
    PropertyType{u"VILLA_SITE", u"Villa sitesi", u"villa"},
    PropertyType{u"MASS_HOUSING", u"Toplu konut", u"location_city"},
};

// Holds the same seven values as register_rules::unitTypeWireValues(); a type added there without
// a row here would show its raw wire value.
constexpr std::array kUnitTypes{
    WireLabel{u"APARTMENT", u"Daire"},
    WireLabel{u"SHOP", u"Dükkân"},
    WireLabel{u"OFFICE", u"Ofis"},
    WireLabel{u"STORAGE", u"Depo"},
    WireLabel{u"CARETAKER", u"Kapıcı dairesi"},
    WireLabel{u"COMMON_AREA", u"Ortak alan"},
    WireLabel{u"OTHER", u"Diğer"},
};

constexpr std::array kRelationTypes{
    WireLabel{u"OWNER", u"Ev sahibi"},
    WireLabel{u"OWNER_OCCUPIED", u"Ev sahibi oturuyor"},
    WireLabel{u"TENANT", u"Kiracı"},
};

} // namespace

QString propertyTypeLabel(QStringView propertyType)
{
    const auto* type = wire_labels::entryFor(kPropertyTypes, propertyType);
    return type ? type->label.toString() : u"Yapı"_s;
}

QString propertyTypeIconName(QStringView propertyType)
{
    const auto* type = wire_labels::entryFor(kPropertyTypes, propertyType);
    // The fallback is also the icon of APARTMENT, so only the label tells an unknown type from an
    // apartment building.
    return type ? type->icon.toString() : u"apartment"_s;
}

QString unitTypeLabel(QStringView unitType)
{
    // "SHOP" gives "Dükkân", while a value without a row, say "GARAGE", comes back as "GARAGE".
    return wire_labels::labelOrValue(kUnitTypes, unitType);
}

QString relationTypeLabel(QStringView relationType)
{
    return wire_labels::find(kRelationTypes, relationType).value_or(u"Diğer"_s);
}

} // namespace velmora
