// The loadable PDF renderer (data/pdf_view.so): one C entry point handing out the factory.
#include "plugins/pdf/qt_pdf_view_factory.h"

extern "C" __attribute__((visibility("default"))) velmora::PdfViewFactory*
velmora_pdf_view_factory()
{
    static velmora::QtPdfViewFactory factory;
    return &factory;
}
