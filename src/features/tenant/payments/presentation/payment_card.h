#pragma once

#include "features/tenant/payments/data/payment_review_model.h"
#include "features/tenant/payments/domain/declared_payment_rules.h"
#include "features/tenant/payments/presentation/payment_documents.h"

#include <QWidget>

class QAbstractButton;

namespace velmora {

struct VelmoraTokens;

class ActionButton;

// A declared payment in the review list: the resident's pending edit request with its proposed
// values, who declared what for which unit and when, its status, receipts, the related debts, a
// rejection's reason and the versions accepted edits replaced, then "Detay", the receipt button
// and the decisions the review offers. Its files open in the document viewer; the decisions are
// asked of the list through the signals.
class PaymentCard final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaymentCard)

public:
    static constexpr int kPadding = 18;
    static constexpr qreal kRadius = 20;

    PaymentCard(const PaymentReviewModel& payment, PaymentDocuments documents,
                PaymentReviewOffer offer, bool busy, QWidget* parent = nullptr);

    const PaymentReviewModel& payment() const { return m_payment; }
    bool isBusy() const { return m_busy; }
    // What the review offers now, and whether a decision on the payment runs: the payment's
    // decisions show only when offered, the edit request's stay but are disabled.
    void setReviewState(PaymentReviewOffer offer, bool busy);

    // The frame: a faint red for a pending edit request or a rejected payment, with a red or a
    // soft red outline; otherwise the theme's faint fill and glass outline.
    QColor frameFill(const VelmoraTokens& tokens) const;
    QColor frameBorder() const;
    qreal frameBorderWidth() const;

signals:
    void detailRequested(const velmora::PaymentReviewModel& payment);
    void receiptRequested(const velmora::PaymentReviewModel& payment);
    void approveRequested(const velmora::PaymentReviewModel& payment);
    void rejectRequested(const velmora::PaymentReviewModel& payment);
    void acceptEditRequested(const velmora::PaymentReviewModel& payment);
    void refuseEditRequested(const velmora::PaymentReviewModel& payment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* editRequestWarning(const PaymentEditRequestModel& request);
    QWidget* header();
    QWidget* metaRow();
    QWidget* receiptChips();
    QWidget* rejectionBox(const QString& reason);
    QWidget* archivedVersions();
    QWidget* actions();

    PaymentReviewModel m_payment;
    PaymentDocuments m_documents;
    bool m_busy = false;
    QAbstractButton* m_receipt = nullptr;
    ActionButton* m_approve = nullptr;
    ActionButton* m_reject = nullptr;
    ActionButton* m_acceptEdit = nullptr;
    ActionButton* m_refuseEdit = nullptr;
};

} // namespace velmora
