/*
 * Computes an installment plan locally from the planner's input. calculateLocalPreview reads the
 * first due date, cleans the principal, rate and count, turns the interest into one rounded amount
 * and splits the total over the installments, while advanceDate supplies their due dates.
 * Fractions exist only in long double until previewCents makes whole kuruş of them; after that the
 * arithmetic is on integers, so the installments add up exactly to the total.
 */
#include "features/super_admin/tenants/domain/installment_preview.h"

#include <algorithm>
#include <cmath>

namespace velmora::installment_preview {

namespace {

QDateTime previewFirstDueDate(const QString& text, const QDateTime& now)
{
    const QString trimmed = text.trimmed();
    QDateTime instant = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!instant.isValid()) {
        const QDate day = QDate::fromString(trimmed, Qt::ISODate);
        if (day.isValid())
            instant = QDateTime(day, QTime(0, 0));
    }
    // An instant typed with an offset moves to local time, so its calendar day can change:
    // 2026-03-04T22:30Z is 5 March at UTC+3.
    return instant.isValid() ? instant.toLocalTime() : now.addDays(30);
}

// Cents rounded half away from zero; none beyond Money's bound (or not a number).
std::optional<Money> previewCents(long double cents)
{
    const long double limit = static_cast<long double>(Money::kLimitKurus);
    // The negated range test also catches NaN, which fails both comparisons. It has to come before
    // llroundl, whose result is unspecified for a value that does not fit.
    if (!(cents >= -limit && cents <= limit))
        return std::nullopt;
    return Money::fromKurus(static_cast<qint64>(std::llroundl(cents)));
}

} // namespace

QDateTime advanceDate(const QDateTime& first, int k, InstallmentInterval interval)
{
    // The first installment keeps its time of day, whatever the interval.
    if (k == 0)
        return first;
    switch (interval.value()) {
    case InstallmentInterval::Monthly: {
        const QDate start = first.toLocalTime().date();
        // Months are added to the first of the month and the original day is clipped afterwards,
        // so one short month does not shorten the later ones: 31 January gives 28 February in a
        // common year, then 31 March.
        const QDate month = QDate(start.year(), start.month(), 1).addMonths(k);
        const int day = std::min(start.day(), month.daysInMonth());
        return QDateTime(QDate(month.year(), month.month(), day), QTime(0, 0));
    }
    case InstallmentInterval::Days15:
        return first.addDays(15 * qint64(k));
    case InstallmentInterval::Days30:
    case InstallmentInterval::CustomDays:
        break;
    }
    return first.addDays(30 * qint64(k));
}

std::optional<InstallmentPlanModel> calculateLocalPreview(const InstallmentPreviewInput& input,
                                                          const QDateTime& now)
{
    const QDateTime first = previewFirstDueDate(input.firstDueDate, now);
    const Money principal = input.principal.sign() < 0 ? Money() : input.principal;
    // A negative rate counts as 0, and so does NaN, because std::max keeps its first argument when
    // the comparison fails.
    const double ratePercent = input.interestMethod == InterestMethod::InterestFree
                                   ? 0.0
                                   : std::max(0.0, input.interestRatePercent);
    const long double r = static_cast<long double>(ratePercent) / 100.0L;
    const int count = std::clamp(input.installmentCount, 2, 120);
    const long double cents = static_cast<long double>(principal.kurus());

    std::optional<Money> interest = Money();
    switch (input.interestMethod.value()) {
    case InterestMethod::InterestFree:
        break;
    case InterestMethod::TotalPeriodSimple:
        interest = previewCents(r * cents);
        break;
    case InterestMethod::MonthlySimple:
        interest = previewCents(r * cents * count);
        break;
    case InterestMethod::MonthlyCompound:
        // The power gives the whole repayment, so the principal is taken off again to leave the
        // interest: 1000.00 at 10% over 2 months becomes 121000 kuruş, of which 21000 are
        // interest.
        if (const auto compounded =
                previewCents(cents * std::pow(1.0L + r, static_cast<long double>(count))))
            interest = *compounded - principal;
        else
            interest.reset();
        break;
    }
    // Both within the bound, so their sum cannot overflow; the sum itself must be within too.
    if (!interest || !Money::isWithinLimit(principal.kurus())
        || !Money::isWithinLimit((principal + *interest).kurus()))
        return std::nullopt;
    const Money total = principal + *interest;

    InstallmentPlanModel plan;
    plan.feeItemCode = input.feeItemCode;
    plan.currency = input.currency;
    plan.status = QStringLiteral("ACTIVE");
    plan.principalAmount = principal;
    plan.installmentCount = count;
    plan.interestMethod = input.interestMethod;
    plan.interestRatePercent = ratePercent;
    plan.totalInterestAmount = total - principal;
    plan.totalRepaymentAmount = total;
    plan.remainingAmount = total;

    // Integer division drops the remainder, which the last installment picks up: 100.00 over 3
    // gives 3333, 3333 and 3334 kuruş.
    const Money base = Money::fromKurus(total.kurus() / count);
    Money allocated;
    for (int i = 1; i <= count; ++i) {
        const Money amount = i < count ? base : total - allocated;
        allocated += amount;
        InstallmentItemModel item;
        item.installmentNo = i;
        // Counted from the first date, not from the previous installment, so clipping in one month
        // does not carry over.
        item.dueDate = advanceDate(first, i - 1, input.interval);
        item.currency = input.currency;
        item.totalAmount = amount;
        item.remainingAmount = amount;
        item.status = InstallmentStatus::Unpaid;
        plan.installments.append(item);
    }
    return plan;
}

} // namespace velmora::installment_preview
