#pragma once

class QCoreApplication;

namespace velmora {

// Lets a window's frame take in the widgets shown just before it. Qt asks a window for its next
// frame in an event of low priority; an answer handled in the same turn of the event loop as that
// request (a page's data, while its spinner turns) shows its widgets after the request was
// queued, and their layouts and first updates are posted behind it. The window then paints a
// frame without their layouts and, right after, all of them again for their first updates.
// With this, the first frame after a widget was shown runs the posted layouts first, and the
// first update of each shown widget that frame painted whole is dropped. Frames with nothing
// newly shown are left as Qt paints them.
//
// Installed once, on the application, by the one who makes it; idempotent.
void gatherPendingWorkIntoFrames(QCoreApplication& application);

} // namespace velmora
