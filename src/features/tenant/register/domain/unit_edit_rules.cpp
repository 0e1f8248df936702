/*
 * Turns the typed texts of a unit form into a UnitEdit, or into the first rule they break.
 * readUnitEdit copies the free texts over, then reads both areas, compares them and reads the
 * land-share parts last, returning at the first failure. Blank numbers pass as absent values,
 * which keeps "not given" apart from "given but unreadable".
 */
#include "features/tenant/register/domain/unit_edit_rules.h"

#include <cmath>

namespace velmora {

namespace {

// A blank area is none; a given one must be a finite number above 0.
bool readGivenArea(const QString& typed, std::optional<double>& area)
{
    area.reset();
    if (typed.trimmed().isEmpty())
        return true;
    area = readUnitArea(typed);
    return area && std::isfinite(*area) && *area > 0;
}

// A blank land-share part is none; a given one must be a whole number.
bool readGivenWholeNumber(const QString& typed, std::optional<int>& number)
{
    number.reset();
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return true;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        number = value;
    return ok;
}

} // namespace

std::optional<double> readUnitArea(const QString& typed)
{
    QString text = typed.trimmed();
    // "120,5" reads as 120.5, while "1.200,5" becomes "1.200.5" and does not read.
    text.replace(u',', u'.');
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::variant<UnitEdit, UnitEditError> readUnitEdit(const UnitEditTexts& texts)
{
    UnitEdit edit;
    edit.unitNumber = texts.unitNumber;
    edit.unitType = texts.unitType;
    edit.floor = texts.floor;
    edit.isActive = texts.isActive;
    if (!readGivenArea(texts.grossArea, edit.grossAreaM2)
        || !readGivenArea(texts.netArea, edit.netAreaM2))
        return UnitEditError::AreaNotPositive;
    if (edit.grossAreaM2 && edit.netAreaM2 && *edit.netAreaM2 > *edit.grossAreaM2)
        return UnitEditError::NetAreaAboveGross;
    if (!readGivenWholeNumber(texts.landShareNumerator, edit.landShareNumerator)
        || !readGivenWholeNumber(texts.landShareDenominator, edit.landShareDenominator))
        return UnitEditError::LandShareNotWhole;
    return edit;
}

} // namespace velmora
