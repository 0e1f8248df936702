/*
 * Holds the finance centre's presentation rules as free functions without shared mutable state:
 * which views and sections exist, how a metric's change is worded and toned, how trend bars are
 * scaled, and the texts and key of the debt reminder. Sections refer to figures by pointer to
 * member, so they can be described without any analytics loaded. For the trend, trendScale() is
 * taken over all months first and its result then serves as the scale for each trendBarWidth().
 */
#include "features/tenant/finance/domain/finance_rules.h"

#include "shared/format/date_formats.h"
#include "shared/format/shown_figure.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
// Floor for a trend bar, so that a zero or very small amount still leaves a visible mark.
constexpr qreal kMinimumBarWidth = 3;
} // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const QList<FinanceViewChoice>& financeViewChoices()
{
    static const QList<FinanceViewChoice> choices{
        {FinanceView::Overview, u"Genel bakış"_s, u"dashboard"_s},
        {FinanceView::CashFlow, u"Nakit akışı"_s, u"swap_vert"_s},
        {FinanceView::Aging, u"Alacak yaşlandırma"_s, u"hourglass_empty"_s},
        {FinanceView::DeclaredPayments, u"Bildirilen ödemeler"_s, u"receipt_long"_s}};
    return choices;
}

// The last value of each figure is true for expenses and outflows and false for income, results
// and net figures. Collections and cash out of the buildings appear in both views under different
// labels, reading the same fields.
QList<FinanceSectionSpec> financeSections(FinanceView view)
{
    using A = FinanceAnalyticsModel;
    switch (view) {
    case FinanceView::Overview:
        return {{u"Yönetim şirketi operasyonu"_s,
                 u"Şirketin tahakkuk eden cirosu, giderleri ve net operasyonel sonucu."_s,
                 {{u"Hizmet cirosu (tahakkuk)"_s, &A::companyAccruedRevenue, false},
                  {u"Operasyonel gider"_s, &A::companyExpense, true},
                  {u"Operasyonel sonuç"_s, &A::companyOperationalResult, false}}},
                {u"Yönetilen yapılar ve site fonları"_s,
                 u"Kat maliklerine tahakkuk eden aidat/ortak giderler ve yapılan tahsilatlar."_s,
                 {{u"Site tahakkukları"_s, &A::propertyCharges, false},
                  {u"Site tahsilatları"_s, &A::propertyCollections, false},
                  {u"Site ortak alan çıkışları"_s, &A::propertyCashOut, true}}}};
    case FinanceView::CashFlow:
        return {{u"Şirket nakit akışı"_s,
                 u"Kasa ve bankalardan geçen gerçek para giriş/çıkış hareketleri."_s,
                 {{u"Toplam nakit girişi"_s, &A::companyCashIn, false},
                  {u"Toplam nakit çıkışı"_s, &A::companyCashOut, true},
                  {u"Net nakit değişimi"_s, &A::companyNetCashFlow, false}}},
                {u"Site fonları nakit akışı"_s,
                 u"Yapıların kasalarında toplanan aidatlar ve ortak gider ödemeleri."_s,
                 {{u"Yapı tahsilat girişi"_s, &A::propertyCollections, false},
                  {u"Yapı harcama çıkışı"_s, &A::propertyCashOut, true},
                  {u"Yapı fonları net değişimi"_s, &A::propertyNetCashFlow, false}}}};
    case FinanceView::Aging:
    // These views have no metric sections and get an empty list. They are named instead of left to
    // a default, so a compiler that checks enum switches can point out a newly added view.
    case FinanceView::DeclaredPayments:
        break;
    }
    return {};
}

// Goes to the first of the next month and one day back, which handles month lengths and leap
// years: for 10 February 2024 that is 1 March minus a day, so the range ends on 29 February.
DateRange monthOf(QDate today)
{
    const QDate first(today.year(), today.month(), 1);
    return {first, first.addMonths(1).addDays(-1)};
}

// Without a given change only the previous amount is shown, muted and without an icon; no
// percentage is derived from the two amounts.
MetricChangeLine metricChangeLine(const FinanceMetricModel& metric, bool lowerIsBetter)
{
    if (!metric.changePercent)
        return {.icon = {},
                .text = u"Önceki dönem: "_s + metric.previous.toDisplayText(),
                .tone = MetricChangeLine::Tone::Muted};
    const double change = *metric.changePercent;
    const bool rising = change >= 0;
    // Favourable means that the direction matches the wish. An expense (lowerIsBetter) at -5 is
    // not rising, and false != true gives favourable; at +5, true != true gives unfavourable. Zero
    // counts as rising.
    const bool favourable = rising != lowerIsBetter;
    // Beyond the shown cap the direction and its tone still hold.
    const QString percent = shownFigure(std::abs(change), kLargestShownPercent, 1);
    // The percentage was made from the absolute value, so the icon alone tells a fall from a rise.
    return {.icon = rising ? u"trending_up"_s : u"trending_down"_s,
            .text = u"%"_s + percent + u" · Önceki: "_s + metric.previous.toDisplayText(),
            .tone = favourable ? MetricChangeLine::Tone::Favourable
                               : MetricChangeLine::Tone::Unfavourable};
}

QString financeComparisonText(const FinanceAnalyticsModel& analytics)
{
    return u"Mevcut dönem: "_s + formatDay(analytics.startsOn) + u" – "
           + formatDay(analytics.endsOn) + u" · Önceki karşılaştırma dönemi: "
           + formatDay(analytics.comparisonStartsOn) + u" – "
           + formatDay(analytics.comparisonEndsOn);
}

// Starts at 100 kuruş, so the scale stays positive for an empty list or months of zeros. Cash in
// and cash out are not among the amounts compared, so a bar drawn for them could exceed the
// available width.
Money trendScale(const QList<FinanceMonthlyTrendModel>& months)
{
    Money scale = Money::fromKurus(100);
    for (const FinanceMonthlyTrendModel& month : months) {
        for (const Money value : {month.companyAccruedRevenue, month.companyExpense,
                                  month.propertyCharge, month.propertyCollection})
            scale = std::max(scale, value);
    }
    return scale;
}

// With 200 available and a scale of 10000 kuruş, 2500 gives 50, while 100 gives 2 and is raised to
// 3. Zero and negative amounts get the minimum too, and the same test keeps a scale of 0 out of
// the division.
qreal trendBarWidth(Money value, Money scale, qreal available)
{
    if (value.kurus() <= 0 || scale.kurus() <= 0)
        return kMinimumBarWidth;
    // Converted to qreal before dividing, as a division of whole kuruş would drop the fraction.
    const qreal width = available * qreal(value.kurus()) / qreal(scale.kurus());
    return std::max(kMinimumBarWidth, width);
}

QString trendLineText(const FinanceMonthlyTrendModel& month)
{
    return u"Şirket Ciro: "_s + month.companyAccruedRevenue.toDisplayText() + u" · Site Tahakkuk: "
           + month.propertyCharge.toDisplayText() + u" · Tahsilat: "
           + month.propertyCollection.toDisplayText();
}

// The order runs from not due to longest overdue. The total and the record count are left out,
// being no buckets.
QList<AgingBucket> agingBuckets(const FinanceAgingModel& aging)
{
    return {{u"Vadesi gelmedi"_s, aging.notDue},
            {u"1–30 gün"_s, aging.overdue1To30},
            {u"31–60 gün"_s, aging.overdue31To60},
            {u"61–90 gün"_s, aging.overdue61To90},
            {u"90+ gün"_s, aging.overdueOver90}};
}

QString debtReminderPreviewText(const DebtReminderPreviewModel& preview)
{
    return QString::number(preview.unitCount) + u" borçlu bağımsız bölüm, "
           + QString::number(preview.recipientCount) + u" panel kullanıcısı bilgilendirilecek.\n\n"
           + QString::number(preview.skippedWithoutAccount)
           + u" bölümde aktif hesap bulunmadığı için mesaj gönderilmeyecek. Bildirimde tutar veya "
             u"hassas finans detayı yer almaz.";
}

// The key depends on the instant in milliseconds, not on the time zone of `now`. A call even one
// millisecond later gives another key, so a retry has to reuse the first key instead of asking for
// a new one.
QString debtReminderKey(const QDateTime& now)
{
    return u"remind-"_s + QString::number(now.toMSecsSinceEpoch());
}

QString debtReminderQueuedText(int queuedCount)
{
    return QString::number(queuedCount) + u" kullanıcı için borç hatırlatması kuyruğa alındı.";
}

} // namespace velmora
