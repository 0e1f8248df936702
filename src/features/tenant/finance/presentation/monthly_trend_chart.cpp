/*
 * Builds the whole trend once, in the constructor, out of child widgets: a section around a column
 * of month entries, each with its label, a line of text and three bars. One scale is computed over
 * all the months before the loop and handed down to each bar, so lengths compare across months as
 * well as within one. The months are not kept, so other figures need a new chart.
 */
#include "features/tenant/finance/presentation/monthly_trend_chart.h"

#include "features/tenant/finance/domain/finance_rules.h"
#include "features/tenant/finance/presentation/trend_bar.h"
#include "shared/format/date_formats.h"
#include "shared/kit/tenant_section.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// A fixed width makes the bars of each month start at the same place, 60 + 8 = 68 pixels from the
// entry's left edge.
constexpr int kMonthColumn = 60;

// Returns the entry without a parent; the layout the caller adds it to gives it one. The index
// counts from 0 and serves only the object name, so the first month is "trendMonth-0".
QWidget* monthEntry(const FinanceMonthlyTrendModel& month, Money scale, int index)
{
    auto* entry = new QWidget();
    entry->setObjectName(u"trendMonth-"_s + QString::number(index));
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* label =
        new TokenLabel(formatMonth(month.month), TokenLabel::Role::Primary, 13, QFont::Bold);
    label->setObjectName(u"trendMonthLabel"_s);
    label->setFixedWidth(kMonthColumn);
    row->addWidget(label, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout();
    column->setSpacing(5);
    auto* text = new TokenLabel(trendLineText(month), TokenLabel::Role::Muted, 12);
    text->setObjectName(u"trendMonthText"_s);
    text->setWordWrap(true);
    column->addWidget(text);
    const struct {
        QString name;
        QString objectName;
        Money value;
        QRgb color;
    } bars[] = {
        {u"Şirket Ciro"_s, u"revenueBar"_s, month.companyAccruedRevenue,
         MonthlyTrendChart::kRevenue},
        {u"Site Tahakkuk"_s, u"chargeBar"_s, month.propertyCharge, MonthlyTrendChart::kCharges},
        {u"Tahsilat"_s, u"collectionBar"_s, month.propertyCollection,
         MonthlyTrendChart::kCollections},
    };
    for (const auto& bar : bars) {
        auto* drawn = new TrendBar(bar.name, bar.value, scale, bar.color);
        drawn->setObjectName(bar.objectName);
        column->addWidget(drawn);
    }
    // The column gets its parent only here, and with it the text and bars added above become
    // children of the entry.
    row->addLayout(column, 1);
    return entry;
}

} // namespace

MonthlyTrendChart::MonthlyTrendChart(const QList<FinanceMonthlyTrendModel>& months, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"monthlyTrendChart"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Nothing at all without months.
    if (months.isEmpty()) {
        // An explicit hide lasts when the parent is shown later, so the empty chart does not
        // reappear with its page.
        hide();
        return;
    }
    auto* entries = new QWidget();
    auto* column = new QVBoxLayout(entries);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    const Money scale = trendScale(months);
    for (int index = 0; index < months.size(); ++index)
        column->addWidget(monthEntry(months.at(index), scale, index));
    layout->addWidget(new TenantSection(u"Aylık finansal hacim trendi"_s,
                                        u"Son ayların tahakkuk ve tahsilat hacimleri."_s, entries));
}

} // namespace velmora

#include "moc_monthly_trend_chart.cpp"
