/*
 * Holds the record centre's input checks and display texts as functions without state. Validators
 * return the message to show, or nothing when the input is accepted. Status and category texts
 * come from constant tables keyed by wire value, so a label and its tone are changed in one row.
 */
#include "features/tenant/record_centre/domain/record_centre_rules.h"

#include "features/tenant/dues/domain/charge_run_rules.h"
#include "shared/format/date_formats.h"
#include "shared/forms/input_rules.h"

#include <array>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace velmora::record_centre_rules {

namespace {

// The views point at string literals, which live as long as the program, so the tables own no
// text.
struct RecordCentreToneLabel {
    QStringView wire;
    QStringView label;
    StatusTone tone;
};

constexpr std::array<RecordCentreToneLabel, 4> kPayrollStatuses{{
    {u"DRAFT", u"Taslak", StatusTone::warning},
    {u"APPROVED", u"Onaylandı", StatusTone::warning},
    {u"PAID", u"Ödendi", StatusTone::positive},
    {u"VOID", u"İptal", StatusTone::danger},
}};

constexpr std::array<RecordCentreToneLabel, 3> kDecisionStatuses{{
    {u"DRAFT", u"Taslak", StatusTone::warning},
    {u"FINALIZED", u"Kesinleşti", StatusTone::positive},
    {u"VOID", u"İptal", StatusTone::danger},
}};

constexpr std::array<WireLabel, 6> kDocumentCategories{{
    {u"GENERAL", u"Genel"},
    {u"CONTRACT", u"Sözleşme"},
    {u"INVOICE", u"Fatura"},
    {u"RECEIPT", u"Dekont"},
    {u"PERSONNEL", u"Personel"},
    {u"DECISION_ATTACHMENT", u"Karar eki"},
}};

// A status the table does not know gets the warning tone, so a new value from the service still
// yields a usable chip.
template <typename Table> StatusTone recordCentreToneOf(const Table& table, QStringView status)
{
    const auto* entry = wire_labels::entryFor(table, status);
    return entry ? entry->tone : StatusTone::warning;
}

} // namespace

// Outer spaces do not count: "  abcd " has four characters and is refused.
std::optional<QString> validateReason(const QString& text)
{
    if (InputRules::trimmedLength(text) < kMinimumReasonLength)
        return u"En az 5 karakterlik gerekçe girin."_s;
    return std::nullopt;
}

std::optional<QString> validateDecisionNumber(const QString& text)
{
    if (InputRules::isBlank(text))
        return u"Karar numarası zorunludur."_s;
    return std::nullopt;
}

std::optional<QString> validateShortText(const QString& text)
{
    if (InputRules::trimmedLength(text) < kMinimumTextLength)
        return u"En az 2 karakter girin."_s;
    return std::nullopt;
}

// Blank text gives a Money of zero, not an empty optional; validatePayrollAmount relies on this to
// accept blank fields and refuse only unreadable ones.
std::optional<Money> readPayrollAmount(QStringView text)
{
    if (text.trimmed().isEmpty())
        return Money();
    return Money::fromInput(text);
}

std::optional<QString> validatePayrollAmount(const QString& text)
{
    if (!readPayrollAmount(text))
        return u"Geçerli bir tutar girin."_s;
    return std::nullopt;
}

// Cuts at the first dot, not the last: "fatura.2026.pdf" proposes "fatura", and ".pdf" proposes an
// empty title.
QString proposedDocumentTitle(const QString& fileName)
{
    const qsizetype dot = fileName.indexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

QString documentSizeText(qint64 bytes)
{
    // Whole kilobytes and the rest apart, so that no size near the top of the type overflows.
    const qint64 size = qMax<qint64>(bytes, 0);
    // 1536 bytes give 1 with a remainder of 512, which rounds up to "2 KB". A negative size was
    // raised to 0 above.
    return QString::number(size / 1024 + (size % 1024 >= 512 ? 1 : 0)) + u" KB"_s;
}

QString payrollPeriodTitle(int year, int month)
{
    QString name = monthName(month);
    if (name.isEmpty())
        name = QString::number(month) + u". ay"_s;
    return name + u' ' + QString::number(year);
}

QString payrollStatusLabel(QStringView status)
{
    return wire_labels::labelOrValue(kPayrollStatuses, status);
}

StatusTone payrollStatusTone(QStringView status)
{
    return recordCentreToneOf(kPayrollStatuses, status);
}

// Lowering with the Turkish locale turns "İptal" into "iptal"; the plain toLower() would leave a
// combining dot after the i.
QString payrollReadOnlyText(const PayrollPeriodItem& period)
{
    return QString::number(period.lineCount) + u" personel kaydı bulunuyor. Bu dönem "_s
           + QLocale(QLocale::Turkish).toLower(payrollStatusLabel(period.status))
           + u" olduğu için değiştirilemez."_s;
}

QString decisionStatusLabel(QStringView status)
{
    return wire_labels::labelOrValue(kDecisionStatuses, status);
}

StatusTone decisionStatusTone(QStringView status)
{
    return recordCentreToneOf(kDecisionStatuses, status);
}

// The span views a constant table of static lifetime, so callers may keep it.
std::span<const WireLabel> documentCategories()
{
    return kDocumentCategories;
}

QString documentCategoryLabel(QStringView category)
{
    return wire_labels::labelOrValue(kDocumentCategories, category);
}

} // namespace velmora::record_centre_rules
