#pragma once

#include <optional>
#include <QFuture>
#include <QString>

class QWidget;

namespace velmora {

struct PaymentEditRequestModel;
struct PaymentReviewModel;

// The questions the review asks before a decision. Each closes with "no" (false, or nothing)
// when it is dismissed beside the dialog, with Esc or with "Vazgeç".

// "Ödemeyi Onayla": true on "Onayla ve Borçtan Düş".
QFuture<bool> confirmPaymentApproval(QWidget* context, const PaymentReviewModel& payment);

// "Düzenleme Talebini Kabul Et": true on "Kabul Et".
QFuture<bool> confirmEditRequestAcceptance(QWidget* context, const PaymentReviewModel& payment,
                                           const PaymentEditRequestModel& request);

// "Düzenleme Talebini Reddet" with its optional explanation: on "Reddet" the explanation as
// typed, trimmed (empty when none was typed); nothing when the user went back.
QFuture<std::optional<QString>> askEditRequestRefusal(QWidget* context,
                                                      const PaymentReviewModel& payment);

} // namespace velmora
