#include "plugins/pdf/qt_pdf_view_factory.h"

#include "plugins/pdf/zoomable_pdf_view.h"

#include <QBuffer>
#include <QPdfDocument>

namespace velmora {

namespace {

// The view of one document that owns the document and the bytes it reads from; the document
// goes before its bytes.
class OwningPdfView final : public ZoomablePdfView {
public:
    OwningPdfView(QBuffer* bytes, QPdfDocument* document, QWidget* parent)
        : ZoomablePdfView(parent)
        , m_bytes(bytes)
        , m_document(document)
    {
        setDocument(document);
    }

    ~OwningPdfView() override
    {
        setDocument(nullptr);
        delete m_document;
        delete m_bytes;
    }

private:
    QBuffer* m_bytes;
    QPdfDocument* m_document;
};

} // namespace

QWidget* QtPdfViewFactory::createView(const QByteArray& bytes, QWidget* parent)
{
    auto* buffer = new QBuffer;
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    auto* document = new QPdfDocument;
    document->load(buffer);
    if (document->status() == QPdfDocument::Status::Error || document->pageCount() < 1) {
        delete document;
        delete buffer;
        return nullptr;
    }
    return new OwningPdfView(buffer, document, parent);
}

} // namespace velmora
