#pragma once

class QScrollArea;
class QWidget;

namespace velmora {

// Puts `content` into `area` as a page that lies on whatever is behind the area (the workspace's
// gradient, a glass panel, a dialog): neither the viewport nor the content paints a fill of its
// own. QScrollArea::setWidget() switches the content's fill on, so a fill switched off before it
// comes back as a flat rectangle; this switches it off after. The area also shows its scroll bar
// ahead of a column that grows past it (showScrollBarAhead), so the column is laid out once.
void setTransparentScrollPage(QScrollArea* area, QWidget* content);

} // namespace velmora
