#include "shared/widgets/pending_layouts.h"

#include <QCoreApplication>
#include <QEvent>

namespace velmora {

void settlePendingLayouts()
{
    // One pass for each box a change passes through; eight is deeper than any nesting here.
    for (int pass = 0; pass < 8; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace velmora
