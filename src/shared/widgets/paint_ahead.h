#pragma once

class QWidget;

namespace velmora {

// Lays `widget` out at its present size and paints it into a single pixel. That does all of a
// paint's preparation (layout, shaping, glyphs, cached pictures) and clips nearly all of its
// filling, so that its first frame once shown has little more than its pixels to fill. The
// pixel's ratio is the widget's, so that glyphs and pictures are made at the size the screen
// needs. A hidden widget stays hidden.
void paintAhead(QWidget& widget);

} // namespace velmora
