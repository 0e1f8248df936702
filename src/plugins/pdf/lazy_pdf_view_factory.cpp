/*
 * Passes createView() on to a factory resolved from the library at the first call; a failed
 * attempt is remembered, so later calls return null without trying again.
 */
#include "plugins/pdf/lazy_pdf_view_factory.h"

#include "plugins/module_entry.h"

namespace velmora {

LazyPdfViewFactory::LazyPdfViewFactory(QString libraryPath)
    : m_libraryPath(std::move(libraryPath))
{
}

QWidget* LazyPdfViewFactory::createView(const QByteArray& bytes, QWidget* parent)
{
    if (!m_tried) {
        m_tried = true;
        using Entry = PdfViewFactory* (*)();
        if (auto entry =
                moduleEntry<Entry>(m_libraryPath, "velmora_pdf_view_factory", "PDF renderer"))
            m_loaded = entry();
    }
    return m_loaded ? m_loaded->createView(bytes, parent) : nullptr;
}

} // namespace velmora
