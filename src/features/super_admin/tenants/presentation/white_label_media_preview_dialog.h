#pragma once

#include "features/super_admin/tenants/data/white_label_media_item_model.h"

#include <QByteArray>

class QWidget;

namespace velmora {

class PdfViewFactory;

// Shows the fetched `bytes` of `item` over `parent`: a picture or a PDF in the secure document
// viewer (where `pdfViews` is given), anything else in a dialog with its full hash and the
// policy that nothing is run, followed by its text (plain, never rendered) or, for binary
// content, the count of its bytes.
void showWhiteLabelMediaPreview(QWidget* parent, PdfViewFactory* pdfViews,
                                const WhiteLabelMediaItemModel& item, const QByteArray& bytes);

} // namespace velmora
