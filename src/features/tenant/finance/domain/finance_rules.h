#pragma once

#include "core/money/money.h"
#include "features/tenant/finance/data/finance_aging_model.h"
#include "features/tenant/finance/data/finance_analytics_model.h"
#include "features/tenant/finance/data/finance_metric_model.h"
#include "features/tenant/finance/data/finance_monthly_trend_model.h"
#include "features/tenant/record_centre/data/debt_reminder_preview_model.h"
#include "shared/forms/date_range.h"

#include <optional>
#include <QDateTime>
#include <QList>
#include <QString>

// The rules of the finance centre: its views and what each shows, the default period, the
// texts of its figures and the debt reminder's texts and key.
namespace velmora {

enum class FinanceView { Overview, CashFlow, Aging, DeclaredPayments };

// A view's button: its label and icon.
struct FinanceViewChoice {
    FinanceView view = FinanceView::Overview;
    QString label;
    QString icon; // a Material icon name
};
// "Genel bakış", "Nakit akışı", "Alacak yaşlandırma", "Bildirilen ödemeler", in this order.
const QList<FinanceViewChoice>& financeViewChoices();

// One figure card: its label, the metric it shows and whether less is the better news (an
// expense, money going out).
struct FinanceMetricCardSpec {
    QString label;
    FinanceMetricModel FinanceAnalyticsModel::*metric = nullptr;
    bool lowerIsBetter = false;
};

// A titled panel of figures.
struct FinanceSectionSpec {
    QString title;
    QString note;
    QList<FinanceMetricCardSpec> cards;
};

// The panels of figures of the overview and the cash-flow view; none for the others.
QList<FinanceSectionSpec> financeSections(FinanceView view);

// The period a finance centre opens on: the whole month `today` falls in.
DateRange monthOf(QDate today);

// The line under a metric card's value. Without a change: "Önceki dönem: ₺…" in muted text and
// no arrow. With one: an arrow up for a rise (0 included) and down for a fall, "%12.3 · Önceki:
// ₺…", green when the change is good news and in the accent colour when it is not.
struct MetricChangeLine {
    enum class Tone { Muted, Favourable, Unfavourable };

    QString icon; // empty without a change
    QString text;
    Tone tone = Tone::Muted;

    bool operator==(const MetricChangeLine&) const = default;
};

// A change beyond kLargestShownPercent reads "%9999.9+".
MetricChangeLine metricChangeLine(const FinanceMetricModel& metric, bool lowerIsBetter);

// "Mevcut dönem: 01.03.2026 – 31.03.2026 · Önceki karşılaştırma dönemi: …".
QString financeComparisonText(const FinanceAnalyticsModel& analytics);

// The trend's scale: the largest monthly volume, the company's expenses included though they have
// no bar, and never less than ₺1.
Money trendScale(const QList<FinanceMonthlyTrendModel>& months);
// A trend bar's width in `available` pixels: in proportion to the scale, never under 3 pixels.
qreal trendBarWidth(Money value, Money scale, qreal available);
// "Şirket Ciro: ₺… · Site Tahakkuk: ₺… · Tahsilat: ₺…".
QString trendLineText(const FinanceMonthlyTrendModel& month);

// The five due-date buckets of an ageing, oldest last.
struct AgingBucket {
    QString label;
    Money amount;
};
QList<AgingBucket> agingBuckets(const FinanceAgingModel& aging);

// The confirmation text of the debt-reminder preview.
QString debtReminderPreviewText(const DebtReminderPreviewModel& preview);
// "remind-" and the milliseconds since the epoch of `now`: one key per intended reminder.
QString debtReminderKey(const QDateTime& now);
// "<n> kullanıcı için borç hatırlatması kuyruğa alındı."
QString debtReminderQueuedText(int queuedCount);

} // namespace velmora
