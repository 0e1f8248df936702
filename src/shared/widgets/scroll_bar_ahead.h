#pragma once

class QScrollArea;

namespace velmora {

// A column in a scroll area that grows taller than the area (a page's data coming in) is laid out
// by Qt at the width without the scroll bar and then again, every wrapped text and card placed
// anew, at the narrower width once the scroll bar it brought shows. Past this, the area shows the
// bar first when the column's next layout will need it, so that the column is laid out once, at
// the width it keeps. Qt still decides the bar by its own rule right after.
void showScrollBarAhead(QScrollArea* area);

} // namespace velmora
