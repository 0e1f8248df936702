#pragma once

#include "core/platform/pdf_view_factory.h"

namespace velmora {

// PDF views on QtPdf.
class QtPdfViewFactory final : public PdfViewFactory {
public:
    QWidget* createView(const QByteArray& bytes, QWidget* parent) override;
};

} // namespace velmora
