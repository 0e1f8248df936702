#include "features/tenant/register/domain/property_labels.h"

#include <array>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

struct PropertyType {
    QStringView wire;
    QStringView label;
    QStringView icon;
};

constexpr std::array kPropertyTypes{
    PropertyType{u"APARTMENT", u"Apartman", u"apartment"},
    PropertyType{u"SITE", u"Site", u"location_city"},
    PropertyType{u"RESIDENCE", u"Rezidans", u"domain"},
    PropertyType{u"BUSINESS_CENTER", u"İş merkezi / Plaza", u"business_center"},
    PropertyType{u"MIXED_USE", u"Karma yapı", u"holiday_village"},
    PropertyType{u"VILLA_SITE", u"Villa sitesi", u"villa"},
    PropertyType{u"MASS_HOUSING", u"Toplu konut", u"location_city"},
};

const PropertyType* findPropertyType(QStringView wire)
{
    for (const auto& type : kPropertyTypes) {
        if (type.wire == wire)
            return &type;
    }
    return nullptr;
}

struct Label {
    QStringView wire;
    QStringView label;
};

constexpr std::array kUnitTypes{
    Label{u"APARTMENT", u"Daire"},
    Label{u"SHOP", u"Dükkân"},
    Label{u"OFFICE", u"Ofis"},
    Label{u"STORAGE", u"Depo"},
    Label{u"CARETAKER", u"Kapıcı dairesi"},
    Label{u"COMMON_AREA", u"Ortak alan"},
    Label{u"OTHER", u"Diğer"},
};

constexpr std::array kRelationTypes{
    Label{u"OWNER", u"Ev sahibi"},
    Label{u"OWNER_OCCUPIED", u"Ev sahibi oturuyor"},
    Label{u"TENANT", u"Kiracı"},
};

template <std::size_t N> const Label* findLabel(const std::array<Label, N>& table, QStringView wire)
{
    for (const auto& entry : table) {
        if (entry.wire == wire)
            return &entry;
    }
    return nullptr;
}

} // namespace

QString propertyTypeLabel(QStringView propertyType)
{
    const auto* type = findPropertyType(propertyType);
    return type ? type->label.toString() : u"Yapı"_s;
}

QString propertyTypeIconName(QStringView propertyType)
{
    const auto* type = findPropertyType(propertyType);
    return type ? type->icon.toString() : u"apartment"_s;
}

QString unitTypeLabel(QStringView unitType)
{
    const auto* entry = findLabel(kUnitTypes, unitType);
    return entry ? entry->label.toString() : unitType.toString();
}

QString relationTypeLabel(QStringView relationType)
{
    const auto* entry = findLabel(kRelationTypes, relationType);
    return entry ? entry->label.toString() : u"Diğer"_s;
}

} // namespace velmora
