#pragma once

#include "features/tenant/payments/data/payment_review_detail_model.h"
#include "features/tenant/payments/presentation/payment_documents.h"

#include <QFuture>
#include <QWidget>

namespace velmora {

// The body of the payment's detail, read-only: the resident, the payment and its receipts, the
// unit's balance, then (where there are any) the archived versions, how the payment was spread
// over charges and what happened to it. Its files open in the document viewer.
class PaymentDetailView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaymentDetailView)

public:
    PaymentDetailView(const PaymentReviewDetailModel& detail, PaymentDocuments documents,
                      QWidget* parent = nullptr);

    const PaymentReviewDetailModel& detail() const { return m_detail; }

private:
    void addResident();
    void addPayment();
    void addBalance();
    void addArchivedVersions();
    void addAllocations();
    void addHistory();

    PaymentReviewDetailModel m_detail;
    PaymentDocuments m_documents;
};

// Opens "Ödeme Bildirimi Detayı" over `context`, with "Dekontu Görüntüle" when the payment has a
// receipt; completes when it is closed.
QFuture<void> showPaymentDetailDialog(QWidget* context, const PaymentReviewDetailModel& detail,
                                      PaymentDocuments documents);

} // namespace velmora
