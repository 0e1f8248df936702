/*
 * Holds the fixed choices, checks and conversions behind the charge-run form and history, as free
 * functions without shared state. Dates derive from the day or year passed in, never from the
 * system clock. Typed amounts are parsed by InputRules, and the offered types and bases are
 * filtered from the common label lists.
 */
#include "features/tenant/dues/domain/charge_run_rules.h"

#include "shared/format/date_formats.h"
#include "shared/forms/input_rules.h"

#include <array>
#include <QTime>

using namespace Qt::StringLiterals;

namespace velmora::charge_run_rules {

namespace {

// basisDescription looks up its text here and returns an empty one for a basis without an entry,
// so a newly offered basis needs a line too.
constexpr std::array kBasisDescriptions{
    WireLabel{u"TOTAL_BY_EQUAL", u"Girdiğiniz toplam, bütün dairelere eşit bölünür."},
    WireLabel{u"CUSTOM", u"Toplamı girin, eşit dağılımı görün, istediğiniz dairenin tutarını "
                         u"değiştirin. Kalan tutar diğer dairelere kendiliğinden dağılır."},
    WireLabel{u"TOTAL_BY_GROSS_M2",
              u"Girdiğiniz toplam, dairelerin m² büyüklüğü oranında bölünür."},
};

} // namespace

QString defaultTitle(QDate today)
{
    return monthName(today.month()) + u' ' + QString::number(today.year()) + u" aidatı"_s;
}

QDate lastDayOfMonth(int year, int month)
{
    // One month on and one day back needs no table of month lengths: February 2028 goes to 1 March
    // and back to 29 February, and December passes through January of the next year.
    return QDate(year, month, 1).addMonths(1).addDays(-1);
}

QList<int> offeredYears(int currentYear)
{
    QList<int> years;
    // Both ends are included, so 2026 offers the six years 2024 to 2029.
    for (int year = currentYear - 2; year <= currentYear + 3; ++year)
        years.append(year);
    return years;
}

DateRange dueDateBounds(QDate today)
{
    return {QDate(today.year() - 3, 1, 1), QDate(today.year() + 3, 1, 1)};
}

QString blockName(const ManagedPropertyModel& property, const QString& blockId)
{
    for (const PropertyBlockModel& block : property.blocks) {
        if (block.id == blockId)
            return block.name;
    }
    return {};
}

QList<WireLabel> offeredChargeTypes()
{
    QList<WireLabel> offered;
    for (const WireLabel& type : chargeTypeLabels()) {
        if (type.wire != u"OPENING_DEBT")
            offered.append(type);
    }
    return offered;
}

QList<WireLabel> offeredBases()
{
    QList<WireLabel> offered;
    for (const WireLabel& basis : chargeBasisLabels()) {
        // A basis added to chargeBasisLabels is offered automatically unless basisNeedsNoAmount
        // holds for it.
        if (!basisNeedsNoAmount(basis.wire))
            offered.append(basis);
    }
    return offered;
}

QString basisDescription(QStringView basis)
{
    for (const WireLabel& entry : kBasisDescriptions) {
        if (entry.wire == basis)
            return entry.label.toString();
    }
    return {};
}

std::optional<QString> validateTitle(const QString& title)
{
    if (InputRules::trimmedLength(title) < 3)
        return u"En az 3 karakter girin."_s;
    return std::nullopt;
}

Money amountToSend(const QString& text)
{
    return InputRules::tryParseCurrency(text).value_or(Money());
}

std::optional<Money> readLineAmount(const QString& text)
{
    // Zero is accepted, so a unit may be set to pay nothing. Unreadable text stays distinct from
    // zero here, whereas amountToSend turns it into zero.
    const std::optional<Money> amount = InputRules::tryParseCurrency(text);
    if (!amount || amount->sign() < 0)
        return std::nullopt;
    return amount;
}

QString invalidLineAmountMessage(const QString& unitNumber)
{
    return u"Daire "_s + unitNumber + u" için geçerli bir tutar girin."_s;
}

Money averagePerUnit(Money total, int unitCount)
{
    if (unitCount <= 0)
        return {};
    const qint64 kurus = total.kurus();
    // Integer division cuts towards zero, so half the divisor is first added away from zero: 200
    // kuruş over 3 units is 201 / 3 = 67, and -200 gives -67.
    const qint64 half = unitCount / 2;
    return Money::fromKurus(kurus >= 0 ? (kurus + half) / unitCount : (kurus - half) / unitCount);
}

InstantRange instantRange(const DateRange& days)
{
    // The day is advanced on the date, not by adding 24 hours, so a day on which the clocks change
    // is still covered whole.
    return {QDateTime(days.start, QTime(0, 0)), QDateTime(days.end.addDays(1), QTime(0, 0))};
}

bool isReversalReasonLongEnough(const QString& reason)
{
    return InputRules::trimmedLength(reason) >= 5;
}

QString chargeLineStateLabel(ChargeLineState state)
{
    // Without a default case, compilers can warn about a state that has no label; the return after
    // the switch covers values outside the enum.
    switch (state) {
    case ChargeLineState::Reversed:
        return u"İptal"_s;
    case ChargeLineState::Paid:
        return u"Ödendi"_s;
    case ChargeLineState::Partial:
        return u"Kısmi"_s;
    case ChargeLineState::Unpaid:
        return u"Ödenmedi"_s;
    }
    return {};
}

} // namespace velmora::charge_run_rules
