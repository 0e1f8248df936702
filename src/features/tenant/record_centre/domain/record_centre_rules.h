#pragma once

#include "core/money/money.h"
#include "features/tenant/record_centre/data/payroll_period_item.h"
#include "shared/format/status_tone.h"
#include "shared/format/wire_labels.h"

#include <optional>
#include <QString>
#include <QStringView>
#include <span>

namespace velmora {

// What the record centre's dialogs accept, and the texts its rows are made of.
namespace record_centre_rules {

inline constexpr int kMinimumReasonLength = 5;
inline constexpr int kMinimumTextLength = 2;

// A reason (a void, an archive): at least five characters once trimmed.
std::optional<QString> validateReason(const QString& text);
// A decision's number: not blank.
std::optional<QString> validateDecisionNumber(const QString& text);
// A title or a decision's text: at least two characters once trimmed.
std::optional<QString> validateShortText(const QString& text);

// A payroll figure typed the Turkish way ("1250,50", "1.250,50"); a blank field is 0, text that
// is no amount is nothing.
std::optional<Money> readPayrollAmount(QStringView text);
std::optional<QString> validatePayrollAmount(const QString& text);

// The title an upload proposes: the file's name up to its first "." (a name without one whole).
QString proposedDocumentTitle(const QString& fileName);
// A document's size in whole KB, halves rounded up: 512 bytes are "1 KB", 511 "0 KB".
QString documentSizeText(qint64 bytes);

// "Aralık 2026"; a month outside 1 to 12 reads as its number ("13. ay 2026").
QString payrollPeriodTitle(int year, int month);
QString payrollStatusLabel(QStringView status);
StatusTone payrollStatusTone(QStringView status);
// "2 personel kaydı bulunuyor. Bu dönem ödendi olduğu için değiştirilemez."
QString payrollReadOnlyText(const PayrollPeriodItem& period);

QString decisionStatusLabel(QStringView status);
StatusTone decisionStatusTone(QStringView status);

// The archive's categories in the order the upload offers them, "Genel" first.
std::span<const WireLabel> documentCategories();
QString documentCategoryLabel(QStringView category);

} // namespace record_centre_rules

} // namespace velmora
