#include "plugins/pdf/lazy_pdf_view_factory.h"

#include <QLibrary>
#include <QLoggingCategory>

namespace velmora {

LazyPdfViewFactory::LazyPdfViewFactory(QString libraryPath)
    : m_libraryPath(std::move(libraryPath))
{
}

QWidget* LazyPdfViewFactory::createView(const QByteArray& bytes, QWidget* parent)
{
    if (!m_tried) {
        m_tried = true;
        // The library stays loaded for the life of the application.
        QLibrary library(m_libraryPath);
        using Entry = PdfViewFactory* (*)();
        if (auto entry = reinterpret_cast<Entry>(library.resolve("velmora_pdf_view_factory")))
            m_loaded = entry();
        else
            qWarning("velmora: PDF renderer unavailable: %s", qPrintable(library.errorString()));
    }
    return m_loaded ? m_loaded->createView(bytes, parent) : nullptr;
}

} // namespace velmora
