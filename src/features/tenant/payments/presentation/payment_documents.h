#pragma once

#include "features/tenant/dues/data/dues_repository.h"

#include <QString>

class QWidget;

namespace velmora {

class PdfViewFactory;
struct PaymentEditRequestModel;
struct PaymentMediaModel;
struct PaymentReviewModel;
struct PaymentVersionArchiveModel;

// Opens the files of a declared payment in the document viewer, each under its own title and
// downloaded through the dues repository only once the viewer asks for it.
class PaymentDocuments final {
public:
    PaymentDocuments(DuesRepository repository, PdfViewFactory& pdfViews);

    // The payment's main receipt: "<unit> · Dekont".
    void openReceipt(QWidget* context, const PaymentReviewModel& payment) const;
    // One receipt of the payment: "<unit> · <file name>".
    void openReceiptFile(QWidget* context, const PaymentReviewModel& payment,
                         const PaymentMediaModel& media) const;
    // A file of a pending edit request: "Düzenleme Talebi Medyası · <file name>".
    void openEditRequestFile(QWidget* context, const QString& paymentId,
                             const PaymentEditRequestModel& request,
                             const PaymentMediaModel& media) const;
    // A file of an archived version: "Arşiv Sürüm #<n> · <file name>".
    void openArchivedFile(QWidget* context, const QString& paymentId,
                          const PaymentVersionArchiveModel& version,
                          const PaymentMediaModel& media) const;

    const DuesRepository& repository() const { return m_repository; }

private:
    DuesRepository m_repository;
    PdfViewFactory* m_pdfViews;
};

} // namespace velmora
