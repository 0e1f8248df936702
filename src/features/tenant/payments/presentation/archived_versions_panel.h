#pragma once

#include "features/tenant/payments/data/payment_review_model.h"
#include "features/tenant/payments/presentation/payment_documents.h"

#include <QList>

class QWidget;

namespace velmora {

// The panel below the review's cards: every archived version of the listed payments, in list
// order, each with its earlier payer, days, reference and files, which open in the viewer.
// Nothing (a null widget) when no listed payment has one.
QWidget* archivedVersionsPanel(const QList<PaymentReviewModel>& payments,
                               const PaymentDocuments& documents, QWidget* parent = nullptr);

} // namespace velmora
