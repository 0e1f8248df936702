#pragma once

#include "core/platform/pdf_view_factory.h"

#include <QString>

namespace velmora {

// Loads the PDF renderer library (`pdf_view.so` in the data folder) the first time a PDF is
// shown. When it cannot be loaded, no view is made and the viewer shows its failure.
class LazyPdfViewFactory final : public PdfViewFactory {
public:
    explicit LazyPdfViewFactory(QString libraryPath);

    QWidget* createView(const QByteArray& bytes, QWidget* parent) override;

private:
    QString m_libraryPath;
    PdfViewFactory* m_loaded = nullptr;
    bool m_tried = false;
};

} // namespace velmora
