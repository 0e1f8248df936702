#pragma once

#include "core/money/money.h"

#include <optional>
#include <QList>
#include <QString>

namespace velmora::company_record_rules {

// Kilometres with tr-TR grouping: 12500 → "12.500".
QString kilometres(qint64 km);
inline constexpr QStringView kKilometreRequired = u"Kilometre zorunludur.";
inline constexpr QStringView kKilometreInvalid = u"Geçerli bir kilometre girin.";
inline constexpr QStringView kKilometreNotAbove = u"Güncel kilometreden büyük olmalıdır.";
// The largest reading a vehicle's odometer shows: the plan's sums stay far from any overflow.
inline constexpr qint64 kMaxKilometre = 9'999'999;
// A typed kilometre (digits only, trimmed): none when empty or above kMaxKilometre.
std::optional<qint64> kilometre(const QString& text);
// The rule of a kilometre field.
std::optional<QString> kilometreMessage(const QString& text, bool required,
                                        std::optional<qint64> minimumExclusive = std::nullopt);

// The regular oil-change intervals a vehicle offers, the default first among equals.
QList<int> oilChangeIntervals();
inline constexpr int kDefaultOilChangeInterval = 10000;

struct InfoPanelText {
    QString title;
    QString text;
};
// The plan of a new vehicle: its first three targets once both kilometres are read and the
// target lies above the current kilometre, else the prompt.
InfoPanelText oilPlanPreview(const QString& current, const QString& firstTarget, int interval);
// The vehicle's next target after an oil change at `serviceKm`: the old target moved by whole
// intervals (at least one) past the service kilometre. None without a target or a positive
// interval, or when that target lies beyond the type (any target and kilometre may be given).
std::optional<qint64> nextOilTarget(std::optional<qint64> target, std::optional<qint64> interval,
                                    qint64 serviceKm);
// The panel of an oil change; `hasPlan` is false for the warning.
struct OilTargetPanel {
    bool hasPlan = false;
    InfoPanelText text;
};
OilTargetPanel automaticOilTarget(std::optional<qint64> target, std::optional<qint64> interval,
                                  qint64 serviceKm);

// The exact product of litres and unit price, rounded half away from zero to the kuruş; none when
// it would leave the bounds of an amount.
std::optional<Money> fuelTotal(const QString& litres, const QString& unitPrice);

} // namespace velmora::company_record_rules
