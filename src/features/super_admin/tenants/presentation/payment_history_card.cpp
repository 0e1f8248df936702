/*
 * Builds the card that lists a company's manual payments under a header with their count. The
 * constructor sets up the frame, then adds either a notice for an empty list or an ItemGrid that
 * asks for rows by index. `paymentHistoryRow` makes each row from the payment, its index and the
 * spacing alone. The card works on the list as it was at construction, so later changes need a new
 * card.
 */
#include "features/super_admin/tenants/presentation/payment_history_card.h"

#include "features/super_admin/tenants/data/currency_amounts.h"
#include "features/super_admin/workspace/presentation/kit/console_card_parts.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/item_grid.h"
#include "shared/widgets/token_label_spec.h"

#include <QBoxLayout>
#include <QFrame>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// One payment: its period with the partial and installment badges, when, what and why, and the
// amount; below a divider but for the first.
QWidget* paymentHistoryRow(const ManualPaymentRecordModel& payment, int i, int spacing)
{
    // Created without a parent, so whoever calls this has to take the row over.
    auto* row = new QWidget;
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    // The divider belongs to the row below it: of three payments, rows 1 and 2 carry one and row 0
    // does not.
    if (i > 0)
        column->addWidget(console_card::divider());
    auto* line = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto* head = new QHBoxLayout;
    head->setSpacing(6);
    // The index goes into the object names, so the first row's period is "paymentPeriod_0" and
    // names stay distinct within the card.
    head->addWidget(makeTokenLabel(payment.period, {.role = TokenLabel::Role::Primary,
                                                    .size = 13,
                                                    .weight = QFont::Bold,
                                                    .wrap = true,
                                                    .name = u"paymentPeriod_%1"_s.arg(i)}));
    // The two badge checks are independent; a partial payment of an installment shows both. A
    // condition added here also has to be reflected in `kindOf` below.
    if (payment.isPartial())
        head->addWidget(console_card::badge(u"Kısmi Tahsilat"_s,
                                            QColor::fromRgba(console_card::kBlue),
                                            u"paymentPartial_%1"_s.arg(i)));
    if (payment.installmentItemId)
        head->addWidget(console_card::badge(u"Taksit Ödemesi"_s,
                                            QColor::fromRgba(console_card::kPurple),
                                            u"paymentInstallment_%1"_s.arg(i)));
    // Takes the leftover width, which keeps the badges beside the period instead of spreading them
    // out.
    head->addStretch();
    texts->addLayout(head);
    texts->addWidget(makeTokenLabel(payment.paidAt + u" · "_s + payment.paymentType + u" · "_s
                                        + payment.description,
                                    {.role = TokenLabel::Role::Muted, .size = 11, .wrap = true}));
    // The stretch of 1 gives the texts all spare width, so long descriptions wrap while the amount
    // keeps its own size at the right.
    line->addLayout(texts, 1);
    // Each amount is written in its payment's own currency, and the card adds up no total across
    // them.
    auto* amount =
        makeTokenLabel(currency_amounts::amountText(payment.amountTl, payment.currency),
                       {.size = 14,
                        .weight = QFont::Bold,
                        .name = u"paymentAmount_%1"_s.arg(i),
                        .ink = console_palette::ink(QColor::fromRgba(console_card::kGreen))});
    line->addWidget(amount, 0, Qt::AlignVCenter);
    column->addLayout(line);
    return row;
}

} // namespace

PaymentHistoryCard::PaymentHistoryCard(const TenantAdminModel& tenant, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"paymentHistoryCard"_s);
    const auto& payments = tenant.manualPayments;
    auto* count = makeTokenLabel(QString::number(payments.size()) + u" Kayıt"_s,
                                 {.role = TokenLabel::Role::Muted,
                                  .size = 12,
                                  .weight = QFont::Bold,
                                  .name = u"paymentHistoryCount"_s});
    // Null until `console_card::card` sets it, so nothing can be added to `rows` before that call.
    QBoxLayout* rows = nullptr;
    auto* surface = console_card::card(u"paymentHistorySurface"_s, u"history"_s,
                                       QColor::fromRgba(console_card::kBlue),
                                       u"Tahsilat & Ödeme Geçmişi"_s, rows, count);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface);
    // Without payments the notice is the only content and no grid is created.
    if (payments.isEmpty()) {
        auto* empty = makeTokenLabel(u"Henüz kayıtlı tahsilat bulunmuyor."_s,
                                     {.role = TokenLabel::Role::Muted,
                                      .size = 13,
                                      .weight = QFont::Normal,
                                      .wrap = true,
                                      .name = u"paymentHistoryEmpty"_s});
        empty->setAlignment(Qt::AlignCenter);
        rows->addWidget(empty);
        return;
    }
    // Rows only for the payments in and near sight of the page that scrolls the card, each after
    // the divider from the one above, as far apart as the card's rows.
    const int spacing = rows->spacing();
    // The same spacing goes to the grid and into each row: the grid's lies above a divider, the
    // row's below it, so the divider sits midway between two payments.
    auto* list = new ItemGrid(spacing);
    list->setObjectName(u"paymentHistoryRows"_s);
    rows->addWidget(list);
    // Both lambdas hold the list by value because the grid may call them after the constructor's
    // `tenant` reference has ended. QList shares its data implicitly, so these copies are cheap.
    list->setItems(
        {.count = int(payments.size()),
         .make = [payments, spacing](
                     int index) { return paymentHistoryRow(payments.at(index), index, spacing); },
         // What comes and goes in a row: the divider above it and its badges.
         .kindOf =
             [payments](int index) {
                 const ManualPaymentRecordModel& payment = payments.at(index);
                 // Each optional part has its own bit, so two rows get the same number exactly
                 // when they have the same parts. A third payment that is partial without an
                 // installment gives 1 + 2 = 3; a first payment with an installment gives 4.
                 // Another optional part would need the next free bit, 8.
                 return (index == 0 ? 0 : 1) + (payment.isPartial() ? 2 : 0)
                        + (payment.installmentItemId ? 4 : 0);
             }});
}

} // namespace velmora

#include "moc_payment_history_card.cpp"
