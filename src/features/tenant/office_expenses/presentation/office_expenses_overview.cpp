/*
 * Builds the overview section from the loaded data: a card with the period's total, a control for
 * the period, a row of figure cards, the distribution over categories and the counts of registered
 * records. The total and some counts come from the repository's summary, while the number of
 * expenses, the average and the categories are worked out from the loaded expenses for the same
 * period. The helpers return widgets without a parent, which take their place in the tree when a
 * layout adopts them. Changing the period goes through setRange, which loads again and has this
 * section built anew.
 */
#include "features/tenant/office_expenses/domain/company_operations_labels.h"
#include "features/tenant/office_expenses/domain/office_expense_rules.h"
#include "features/tenant/office_expenses/presentation/office_expenses_page.h"
#include "features/tenant/office_expenses/presentation/office_page_widgets.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <algorithm>
#include <cmath>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace oer = office_expense_rules;

namespace {

// The starting width of the figure cards, and so the least they get; a long label can raise it for
// the whole row.
constexpr int kOfficeMetricWidth = 245;

// Frames a body widget with an icon, a title and a subtitle. The body is adopted by the card's
// layout and is destroyed with the card, so callers must not keep or delete it separately.
QWidget* officeSectionCard(const QString& title, const QString& subtitle, const QString& icon,
                           QWidget* body)
{
    auto* surface = new GlassSurface(20, 22);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(new AccentIconTile(icon, {40, 12, 20, false}), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(makeTokenLabel(
        title,
        {.role = TokenLabel::Role::Primary, .size = 17, .weight = QFont::Bold, .wrap = true}));
    texts->addWidget(makeTokenLabel(
        subtitle,
        {.role = TokenLabel::Role::Muted, .size = 13, .weight = QFont::Normal, .wrap = true}));
    // The stretch gives the texts the width left beside the icon, so long titles wrap there.
    head->addLayout(texts, 1);
    column->addLayout(head);
    column->addWidget(body);
    surface->setContent(content);
    surface->setAccessibleName(title);
    return surface;
}

QWidget* officeSummaryRow(const QString& label, const QString& value, const QString& icon)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(10);
    line->addWidget(new AccentIconTile(icon, {30, 9, 16, true}));
    line->addWidget(makeTokenLabel(label, {.role = TokenLabel::Role::Secondary,
                                           .size = 14,
                                           .weight = QFont::Normal,
                                           .wrap = true}),
                    1);
    auto* shown = makeTokenLabel(
        value,
        {.role = TokenLabel::Role::Primary, .size = 15, .weight = QFont::Bold, .wrap = true});
    shown->setObjectName(u"officeSummaryValue"_s);
    line->addWidget(shown);
    // Joins both labels for screen readers, for example "Ofisler: 3", so the number is not
    // announced without its meaning.
    row->setAccessibleName(label + u": "_s + value);
    return row;
}

// Shows one category's name, record count and amount above a bar for its share of periodTotal.
QWidget* officeCategoryRow(const oer::CategoryTotal& category, Money periodTotal)
{
    auto* row = new QWidget;
    // The category code makes the name differ from row to row, so a single row can be looked up.
    row->setObjectName(u"officeCategoryRow-"_s + category.category);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(6);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    line->addWidget(makeTokenLabel(
        expenseCategoryLabel(category.category),
        {.role = TokenLabel::Role::Primary, .size = 14, .weight = QFont::DemiBold, .wrap = true}));
    line->addWidget(makeTokenLabel(
        QString::number(category.count) + u" kayıt"_s,
        {.role = TokenLabel::Role::Muted, .size = 12, .weight = QFont::Normal, .wrap = true}));
    line->addStretch(1);
    line->addWidget(makeTokenLabel(
        category.total.toDisplayText(),
        {.role = TokenLabel::Role::Primary, .size = 15, .weight = QFont::Bold, .wrap = true}));
    column->addLayout(line);
    auto* bar = new QProgressBar;
    bar->setObjectName(u"officeCategoryShare"_s);
    bar->setRange(0, 1000);
    // The bar counts in thousandths, which keeps tenths of a percent visible: a share of 0.256
    // becomes 256, and 0.3333 becomes 333 after rounding. QProgressBar ignores a value outside its
    // range, so a share has to lie between 0 and 1 to be drawn.
    bar->setValue(int(std::lround(oer::categoryShare(category.total, periodTotal) * 1000)));
    bar->setTextVisible(false);
    bar->setFixedHeight(6);
    // The bar shows no text of its own, so it needs the category's name for screen readers.
    bar->setAccessibleName(expenseCategoryLabel(category.category));
    column->addWidget(bar);
    return row;
}

// The width a figure card needs to show its label on one line, uncut.
int officeMetricWidthFor(const TenantMetricCard* card)
{
    // The label is found by its object name, so renaming it in the card would make this lookup
    // return null. The text then counts as 0 and the card simply keeps the common width.
    const auto* label = card->findChild<QLabel*>(u"tenantMetricLabel"_s);
    // Measured in the label's own font, with two pixels to spare so that rounding does not cut the
    // last letter.
    const int text = label ? QFontMetrics(label->font()).horizontalAdvance(card->label()) + 2 : 0;
    return 2 * TenantMetricCard::kPadding + TenantMetricCard::kTileSize + TenantMetricCard::kGap
           + text;
}

} // namespace

// Returns null when the load brought no summary, and the caller must then add nothing. Otherwise
// the box belongs to whoever adds it to a layout.
QWidget* OfficeExpensesPage::overview()
{
    const Data& data = m_load.value();
    if (!data.summary)
        return nullptr;
    const CompanyOperationsSummary& summary = *data.summary;
    // The period follows from the chosen range and today's date. It is used for the figures, the
    // date chip and the distribution's subtitle, so these cannot drift apart.
    const DateRange period = oer::overviewPeriod(m_range, m_context.now().date());
    // The load refuses expenses that do not add up, so the figures are always there.
    const oer::OverviewFigures figures =
        oer::overviewFigures(data.expenses, period, summary.currentMonthExpense)
            .value_or(oer::OverviewFigures());

    auto* box = new QWidget;
    box->setObjectName(u"officeOverview"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    // The period card.
    auto* card = new GlassSurface(20, 22);
    card->setObjectName(u"officeMonthSummary"_s);
    auto* cardBody = new QWidget;
    auto* cardLine = new QHBoxLayout(cardBody);
    cardLine->setContentsMargins(0, 0, 0, 0);
    cardLine->setSpacing(14);
    cardLine->addWidget(new AccentIconTile(u"calendar_month"_s, {48, 14, 24, false}), 0,
                        Qt::AlignTop);
    auto* cardTexts = new QVBoxLayout;
    cardTexts->setSpacing(6);
    cardTexts->addWidget(
        makeTokenLabel(u"Takvim ayı şirket gideri"_s, {.role = TokenLabel::Role::Secondary,
                                                       .size = 13,
                                                       .weight = QFont::DemiBold,
                                                       .wrap = true}));
    // This amount is taken from the summary, which was requested with m_range, and is not added up
    // from the loaded expenses.
    auto* total = makeTokenLabel(
        summary.currentMonthExpense.toDisplayText(),
        {.role = TokenLabel::Role::Primary, .size = 28, .weight = QFont::Black, .wrap = true});
    total->setObjectName(u"officeMonthTotal"_s);
    cardTexts->addWidget(total);
    auto* chips = new QWidget;
    auto* chipWrap = new WrapLayout(6, Qt::AlignLeft, chips);
    chipWrap->setContentsMargins(0, 0, 0, 0);
    // Shows the first and last day of the period actually used, whether it was chosen or derived.
    chipWrap->addWidget(new StatusChip(formatDay(period.start) + u" – "_s + formatDay(period.end)));
    chipWrap->addWidget(new StatusChip(QString::number(figures.count) + u" gider kaydı"_s));
    cardTexts->addWidget(chips);
    cardTexts->addWidget(makeTokenLabel(
        u"Bu toplam son 30 günü değil, ayın ilk günü ile son günü "
        u"arasındaki takvim dönemini kapsar."_s,
        {.role = TokenLabel::Role::Muted, .size = 12, .weight = QFont::Normal, .wrap = true}));
    cardLine->addLayout(cardTexts, 1);
    card->setContent(cardBody);
    column->addWidget(card);

    // The period control.
    auto* filter = new QWidget;
    filter->setObjectName(u"officeOverviewDateFilter"_s);
    auto* filterWrap = new WrapLayout(10, Qt::AlignLeft, filter);
    filterWrap->setContentsMargins(0, 0, 0, 0);
    filterWrap->addWidget(makeTokenLabel(
        u"Özet dönemi"_s,
        {.role = TokenLabel::Role::Primary, .size = 14, .weight = QFont::DemiBold, .wrap = true}));
    filterWrap->addWidget(rangeButton(u"Bu takvim ayı"_s));
    // The way back exists while a range is set. Clearing the range loads again, because the
    // summary depends on it.
    if (m_range) {
        auto* back = new TextButton(u"Bu aya dön"_s, TextButton::Tone::Accent);
        back->setObjectName(u"officeRangeClear"_s);
        connect(back, &TextButton::clicked, this, [this] { setRange(std::nullopt); });
        filterWrap->addWidget(back);
    }
    column->addWidget(filter);
    column->addWidget(makeTokenLabel(
        u"Son 30 gün değil; seçtiğiniz başlangıç ve bitiş günleri dahil edilir."_s,
        {.role = TokenLabel::Role::Muted, .size = 12, .weight = QFont::Normal, .wrap = true}));

    // The figure cards.
    auto* metrics = new QWidget;
    metrics->setObjectName(u"officeMetrics"_s);
    auto* metricWrap = new WrapLayout(12, Qt::AlignLeft, metrics);
    metricWrap->setContentsMargins(0, 0, 0, 0);
    QList<TenantMetricCard*> cards{new TenantMetricCard(u"Bu takvim ayındaki gider kaydı"_s,
                                                        QString::number(figures.count),
                                                        u"receipt_long"_s, kOfficeMetricWidth),
                                   new TenantMetricCard(u"Kayıt başına ortalama gider"_s,
                                                        figures.average.toCompactDisplayText(),
                                                        u"calculate"_s, kOfficeMetricWidth)};
    // Without categories there is no top one, and constFirst() must not be called on an empty
    // list, so the third card is left out. The first entry is taken as the top category, which
    // makes the order returned by overviewFigures matter here.
    if (!figures.categories.isEmpty()) {
        const oer::CategoryTotal& top = figures.categories.constFirst();
        cards.append(new TenantMetricCard(expenseCategoryLabel(top.category),
                                          top.total.toCompactDisplayText(), u"trending_up"_s,
                                          kOfficeMetricWidth));
    }
    // The cards keep their width unless a label would be cut: then all widen to the longest.
    int width = kOfficeMetricWidth;
    // The final width has to be known before it is applied, hence two passes. Labels needing 230,
    // 260 and 300 pixels set all three cards to 300, while 200, 230 and 240 leave them at 245.
    for (TenantMetricCard* card : std::as_const(cards))
        width = std::max(width, officeMetricWidthFor(card));
    for (TenantMetricCard* card : std::as_const(cards)) {
        card->setFixedWidth(width);
        metricWrap->addWidget(card);
    }
    column->addWidget(metrics);

    // The distribution.
    auto* distribution = new QWidget;
    auto* rows = new QVBoxLayout(distribution);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    // The note stands in for the rows; with no categories the loop below adds nothing.
    if (figures.categories.isEmpty()) {
        auto* none = makeTokenLabel(
            u"Bu tarih aralığında henüz gider kaydı bulunmuyor."_s,
            {.role = TokenLabel::Role::Muted, .size = 14, .weight = QFont::Normal, .wrap = true});
        none->setObjectName(u"officeDistributionEmpty"_s);
        rows->addWidget(none);
    }
    // Shares are measured against the summary's total, the same amount the period card shows, and
    // not against the sum of the rows.
    for (const oer::CategoryTotal& category : figures.categories)
        rows->addWidget(officeCategoryRow(category, summary.currentMonthExpense));
    auto* distributionCard =
        officeSectionCard(u"Bu ay gider dağılımı"_s, oer::distributionSubtitle(period.start),
                          u"donut_large"_s, distribution);
    distributionCard->setObjectName(u"officeDistribution"_s);
    column->addWidget(distributionCard);

    // The sources.
    auto* sources = new QWidget;
    auto* sourceRows = new QVBoxLayout(sources);
    sourceRows->setContentsMargins(0, 0, 0, 0);
    sourceRows->setSpacing(2);
    // The first three counts come from the summary. Suppliers and assets are counted from the
    // loaded lists, which are fetched with the archive flag; showSection clears that flag when the
    // overview is chosen.
    sourceRows->addWidget(
        officeSummaryRow(u"Ofisler"_s, QString::number(summary.officeCount), u"apartment"_s));
    sourceRows->addWidget(officeSummaryRow(
        u"Abonelikler"_s, QString::number(summary.activeSubscriptionCount), u"receipt_long"_s));
    sourceRows->addWidget(officeSummaryRow(
        u"Şirket araçları"_s, QString::number(summary.vehicleCount), u"directions_car"_s));
    sourceRows->addWidget(
        officeSummaryRow(u"Tedarikçiler"_s, QString::number(data.vendors.size()), u"storefront"_s));
    sourceRows->addWidget(
        officeSummaryRow(u"Demirbaşlar"_s, QString::number(data.assets.size()), u"inventory_2"_s));
    column->addWidget(officeSectionCard(u"Gider kaynakları"_s,
                                        u"Giderleri doğru ofis, abonelik, araç veya demirbaşla "
                                        u"ilişkilendirmek için kullanılan tanımlı kayıtlar."_s,
                                        u"hub"_s, sources));
    return box;
}

} // namespace velmora
