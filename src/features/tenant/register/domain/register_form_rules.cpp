/*
 * Holds the rules behind the register's forms: choices on offer, checks of typed text, texts for
 * editing and the moment a relation ends. The validators return a message to show, or nullopt when
 * the input is fine. The functions keep no state apart from constant lists built on first use.
 */
#include "features/tenant/register/domain/register_form_rules.h"

#include "shared/forms/input_rules.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace velmora::register_rules {

// Offers two of the property types that property_labels.cpp can name. The list is built once and
// returned by reference, which stays valid until the program ends.
const QList<PropertyTypeOption>& propertyTypeOptions()
{
    static const QList<PropertyTypeOption> options{
        {u"APARTMENT"_s, u"Apartman"_s,
         u"Tek bina; bağımsız bölümler doğrudan apartmana bağlıdır."_s},
        {u"SITE"_s, u"Site"_s, u"Bir veya daha fazla bloktan oluşan ortak yönetim alanıdır."_s},
    };
    return options;
}

std::optional<QString> validatePropertyName(const QString& typed)
{
    // Counted after trimming, so " A " is too short and "A1" passes.
    if (InputRules::trimmedLength(typed) < 2)
        return u"Yapı adını girin."_s;
    return std::nullopt;
}

std::optional<QString> validateBlockName(const QString& typed)
{
    if (InputRules::isBlank(typed))
        return u"Blok adını girin."_s;
    return std::nullopt;
}

// Text that is empty, not a whole number or too large for an int gives 0: "12a" and "3000000000"
// both do. validatePositiveCount relies on this to reject them with the same message as a typed 0.
int readCount(const QString& typed)
{
    bool ok = false;
    const int count = typed.toInt(&ok);
    return ok ? count : 0;
}

std::optional<QString> validatePositiveCount(const QString& typed)
{
    if (readCount(typed) < 1)
        return u"1 veya daha büyük bir sayı girin."_s;
    return std::nullopt;
}

// A row not filled in yet adds 0, so "10", "" and "5" give 15 while the form is still being typed.
int siteUnitCount(const QStringList& blockCounts)
{
    int total = 0;
    for (const QString& count : blockCounts)
        total += readCount(count);
    return total;
}

// Here nullopt means the reason is too short, unlike in the validators, where it means success. "
// ab " has two characters once trimmed and is refused; a longer reason comes back trimmed.
std::optional<QString> trashReason(const QString& typed)
{
    QString reason = typed.trimmed();
    if (InputRules::trimmedLength(reason) < 3)
        return std::nullopt;
    return reason;
}

const QStringList& unitTypeWireValues()
{
    static const QStringList types{u"APARTMENT"_s, u"SHOP"_s,        u"OFFICE"_s, u"STORAGE"_s,
                                   u"CARETAKER"_s, u"COMMON_AREA"_s, u"OTHER"_s};
    return types;
}

QString unitAreaEditText(std::optional<double> area)
{
    if (!area)
        return {};
    // The shortest text that reads back as the same number, always with a fraction.
    QString text = QString::number(*area, 'f', QLocale::FloatingPointShortest);
    // QString::number writes a point whatever the locale, so this test is reliable: 120 becomes
    // "120.0" and 85.5 stays "85.5". The 'f' format keeps exponents out of the field.
    if (!text.contains(u'.'))
        text += u".0"_s;
    return text;
}

QString landSharePartText(std::optional<int> part)
{
    return part ? QString::number(*part) : QString();
}

QString unitEditErrorText(UnitEditError error)
{
    switch (error) {
    case UnitEditError::AreaNotPositive:
        return u"Alan için pozitif bir sayı girin; örneğin 120,50."_s;
    case UnitEditError::NetAreaAboveGross:
        return u"Net alan brüt alandan büyük olamaz."_s;
    case UnitEditError::LandShareNotWhole:
        break;
    }
    // A land share that is not a whole number fails like a request that could not be made.
    return u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s;
}

QString occupancyTypeFor(bool owner)
{
    return owner ? u"OWNER_OCCUPIED"_s : u"TENANT"_s;
}

RelationEndTexts relationEndTexts(QStringView relationType)
{
    // Only "OWNER" gets the ownership texts; every other type gets those for moving out.
    if (relationType == u"OWNER")
        return {u"Sahipliği sonlandır"_s, u"Sahipliğin bitiş tarihi"_s};
    return {u"Çıkış yapıldı"_s, u"Daireden çıkış tarihi"_s};
}

json::MicrosecondInstant relationEndMoment(QDate lastDay, const QDateTime& now)
{
    using namespace std::chrono;
    // Asking for the next day's start, rather than adding 24 hours, stays right on days when the
    // clocks change.
    const QDateTime nextDay = lastDay.addDays(1).startOfDay(); // local time
    // One microsecond before the next day: a last day of 10 March ends at 23:59:59.999999 local
    // time on that day.
    const json::MicrosecondInstant end =
        json::MicrosecondInstant(milliseconds(nextDay.toMSecsSinceEpoch())) - microseconds(1);
    const json::MicrosecondInstant current(milliseconds(now.toMSecsSinceEpoch()));
    // The end is never later than `now`. If the last day is today, its final microsecond is still
    // ahead, so the current moment is used; a past day keeps its own end.
    return end > current ? current : end;
}

} // namespace velmora::register_rules
