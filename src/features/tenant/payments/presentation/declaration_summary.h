#pragma once

class QWidget;

namespace velmora {

struct DeclaredPaymentRedirectInfo;
struct PaymentDeclarationSummaryModel;

// The figures above the review: one card each for the pending, approved and rejected
// declarations (count, total and a caption), and, while there are any, the pending edit
// requests; cards 250 pixels wide in a row that wraps.
QWidget* declarationSummaryCards(const PaymentDeclarationSummaryModel& summary,
                                 QWidget* parent = nullptr);

// The red notice that rejected declarations are kept in the list but not in the balances.
QWidget* rejectedDeclarationsNotice(int rejectedCount, QWidget* parent = nullptr);

// The record of a declaration just made in the resident portal: who, which unit, how much,
// when paid and when declared. It neither filters nor marks the list.
QWidget* paymentRedirectBanner(const DeclaredPaymentRedirectInfo& redirect,
                               QWidget* parent = nullptr);

} // namespace velmora
