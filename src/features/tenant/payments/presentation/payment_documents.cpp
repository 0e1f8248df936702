/*
 * Translates a file of a payment into a viewer call with a title and a download function. Each
 * method takes the ids it needs out of the models at once and packs them, with a copy of the
 * repository, into the function handed to the viewer. The download thus does not depend on the
 * caller's models or on this object.
 */
#include "features/tenant/payments/presentation/payment_documents.h"

#include "features/tenant/payments/domain/declared_payment_rules.h"
#include "shared/widgets/secure_document_viewer.h"

using namespace Qt::StringLiterals;

namespace velmora {

// Only the address of the factory is kept, so it must outlive this object and its copies.
PaymentDocuments::PaymentDocuments(DuesRepository repository, PdfViewFactory& pdfViews)
    : m_repository(std::move(repository))
    , m_pdfViews(&pdfViews)
{
}

void PaymentDocuments::openReceipt(QWidget* context, const PaymentReviewModel& payment) const
{
    // `mutable` lets the lambda call non-const members on its own copy of the repository; captured
    // copies are const otherwise.
    showSecureDocumentViewer(
        context, *m_pdfViews,
        [repository = m_repository, id = payment.id]() mutable { return repository.receipt(id); },
        payment.unitLabel + u" · Dekont");
}

void PaymentDocuments::openReceiptFile(QWidget* context, const PaymentReviewModel& payment,
                                       const PaymentMediaModel& media) const
{
    showSecureDocumentViewer(
        context, *m_pdfViews,
        [repository = m_repository, id = payment.id, mediaId = media.id]() mutable {
            return repository.receiptById(id, mediaId);
        },
        payment.unitLabel + u" · " + media.originalFilename);
}

void PaymentDocuments::openEditRequestFile(QWidget* context, const QString& paymentId,
                                           const PaymentEditRequestModel& request,
                                           const PaymentMediaModel& media) const
{
    showSecureDocumentViewer(
        context, *m_pdfViews,
        [repository = m_repository, paymentId, requestId = request.id,
         mediaId = media.id]() mutable {
            return repository.editRequestMedia(paymentId, requestId, mediaId);
        },
        u"Düzenleme Talebi Medyası · "_s + media.originalFilename);
}

void PaymentDocuments::openArchivedFile(QWidget* context, const QString& paymentId,
                                        const PaymentVersionArchiveModel& version,
                                        const PaymentMediaModel& media) const
{
    showSecureDocumentViewer(
        context, *m_pdfViews,
        [repository = m_repository, paymentId, versionId = version.id,
         mediaId = media.id]() mutable {
            return repository.archiveMedia(paymentId, versionId, mediaId);
        },
        u"Arşiv "_s + versionTitle(version.versionNumber) + u" · " + media.originalFilename);
}

} // namespace velmora
