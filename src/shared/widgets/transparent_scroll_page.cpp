/*
 * Makes a widget the page of a scroll area, with the background fills switched off on both.
 */
#include "shared/widgets/transparent_scroll_page.h"

#include "shared/widgets/scroll_bar_ahead.h"

#include <QScrollArea>

namespace velmora {

void setTransparentScrollPage(QScrollArea* area, QWidget* content)
{
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(content);
    content->setAutoFillBackground(false);
    showScrollBarAhead(area);
}

} // namespace velmora
