/*
 * Lays out an ageing as a header row, with title and note on the left and total and record count
 * on the right, above a wrapping row of bucket tiles. All figures are read from the model during
 * construction and the model is not kept. New figures therefore need a new panel, which the
 * finance page gets by rebuilding its body.
 */
#include "features/tenant/finance/presentation/aging_panel.h"

#include "features/tenant/finance/domain/finance_rules.h"
#include "features/tenant/finance/presentation/aging_bucket_tile.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

AgingPanel::AgingPanel(const QString& title, const QString& note, const FinanceAgingModel& aging,
                       QWidget* parent)
    : GlassSurface(18, 20, parent)
{
    auto* top = new QHBoxLayout();
    top->setSpacing(16);
    auto* heading = new QVBoxLayout();
    heading->setSpacing(2);
    auto* titleLabel = new TokenLabel(title, TokenLabel::Role::Primary, 16, QFont::Bold);
    titleLabel->setObjectName(u"agingTitle"_s);
    titleLabel->setWordWrap(true);
    heading->addWidget(titleLabel);
    auto* noteLabel = new TokenLabel(note, TokenLabel::Role::Muted, 12.5);
    noteLabel->setWordWrap(true);
    heading->addWidget(noteLabel);
    // The stretch of 1 gives the heading the spare width, which pushes the totals to the right
    // edge.
    top->addLayout(heading, 1);

    auto* totals = new QVBoxLayout();
    totals->setSpacing(2);
    auto* total =
        new TokenLabel(aging.total.toDisplayText(), TokenLabel::Role::Primary, 22, QFont::Bold);
    total->setObjectName(u"agingTotal"_s);
    total->setAlignment(Qt::AlignRight);
    totals->addWidget(total);
    auto* count = new TokenLabel(QString::number(aging.recordCount) + u" açık kayıt"_s,
                                 TokenLabel::Role::Muted, 12.5);
    count->setObjectName(u"agingRecordCount"_s);
    count->setAlignment(Qt::AlignRight);
    totals->addWidget(count);
    top->addLayout(totals);

    auto* buckets = new QWidget();
    buckets->setObjectName(u"agingBuckets"_s);
    auto* wrap = new WrapLayout(10, Qt::AlignLeft, buckets);
    const QList<AgingBucket> all = agingBuckets(aging);
    // The highlight goes by position, so it depends on agingBuckets putting the oldest bucket
    // last. With five buckets, index 4 is highlighted and its tile is named agingBucket-4.
    for (int index = 0; index < all.size(); ++index) {
        auto* tile =
            new AgingBucketTile(all.at(index).label, all.at(index).amount, index == all.size() - 1);
        tile->setObjectName(u"agingBucket-"_s + QString::number(index));
        wrap->addWidget(tile);
    }

    // The labels above were created without a parent; adding their layouts to the panel's own
    // column is what makes them its children.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(16);
    column->addLayout(top);
    column->addWidget(buckets);
}

} // namespace velmora

#include "moc_aging_panel.cpp"
