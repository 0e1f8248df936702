#pragma once

#include "features/tenant/register/data/property_inputs.h"

#include <optional>
#include <QString>
#include <variant>

namespace velmora {

// The unit form's fields as typed.
struct UnitEditTexts {
    QString unitNumber;
    QString unitType;
    QString floor;
    QString grossArea; // decimal comma or full stop
    QString netArea;
    QString landShareNumerator; // whole numbers
    QString landShareDenominator;
    bool isActive = true;
};

// The rules a unit form can break, in the order they are checked.
enum class UnitEditError {
    AreaNotPositive,   // an area is given but is not a finite number above 0
    NetAreaAboveGross, // both areas are given and the net one is the larger (equal passes)
    LandShareNotWhole, // a land-share part is given but is not a whole number
};

// An area as typed: trimmed, every comma read as a full stop, then read as a decimal number;
// nothing when it does not read.
std::optional<double> readUnitArea(const QString& typed);

// The form's texts as the edit the repository sends: blank areas and land-share parts are none,
// the others numbers. Gives the first broken rule instead when there is one, so that nothing is
// sent. Unit number and floor stay as typed (the repository trims them).
std::variant<UnitEdit, UnitEditError> readUnitEdit(const UnitEditTexts& texts);

} // namespace velmora
