#pragma once

class QByteArray;
class QWidget;

namespace velmora {

// PDF rendering for the document viewer: a scrolling, zoomable view of a document held in
// memory. The renderer lives in a library of its own that is loaded the first time a PDF is
// shown, so start-up does not pay for it.
class PdfViewFactory {
public:
    static constexpr const char* kServiceName = "pdf_rendering";

    virtual ~PdfViewFactory() = default;
    // The view (owning its copy of the bytes), or nothing when the document cannot be opened.
    virtual QWidget* createView(const QByteArray& bytes, QWidget* parent) = 0;
};

} // namespace velmora
