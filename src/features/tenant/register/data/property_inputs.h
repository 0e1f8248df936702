#pragma once

#include <optional>
#include <QDateTime>
#include <QList>
#include <QString>

namespace velmora {

// What the register's forms hand the repository. Texts are as typed; the repository trims
// them and sends blanks as JSON null.

struct BlockDraft {
    QString name;
    int unitCount = 0;
};

struct PropertyDraft {
    QString name;
    QString propertyType;
    QString addressLine;
    QString district;
    QString city;
    // A property divided into blocks sends `blocks`; an undivided one sends `unitCount`.
    bool hasBlocks = false;
    int unitCount = 0;
    QList<BlockDraft> blocks;
};

// A property's name and address as its edit form hands them over.
struct PropertyEdit {
    QString name;
    QString addressLine;
    QString district;
    QString city;
};

// A unit's edit as the unit-edit rules read it from the form (features/tenant/register/domain): the
// numbers are already numbers, so the repository only writes them (none as null).
struct UnitEdit {
    QString unitNumber;
    QString unitType;
    QString floor;
    std::optional<double> grossAreaM2;
    std::optional<double> netAreaM2;
    std::optional<int> landShareNumerator;
    std::optional<int> landShareDenominator;
    bool isActive = true;
};

struct PersonDetails {
    QString firstName;
    QString middleName;
    QString lastName;
    QString email;
    QString phoneE164;
};

// A new person placed in a unit as title owner, occupant or both.
struct ResidentAssignment {
    QString unitId;
    PersonDetails person;
    bool isTitleOwner = false;
    bool occupiesUnit = false;
    QString occupancyType; // "OWNER_OCCUPIED" or "TENANT"
    QDateTime startsAt;
    bool createResidentAccount = false;
};

// A person already in the register placed in one more unit.
struct ExistingPersonAssignment {
    QString personId;
    QString unitId;
    bool isTitleOwner = false;
    bool occupiesUnit = false;
    QString occupancyType; // "OWNER_OCCUPIED" or "TENANT"
    QDateTime startsAt;
};

} // namespace velmora
