#pragma once

namespace velmora {

// Runs the layout requests posted so far, and those they post in turn: a box laid out anew hands
// its new size on to the box around it by another posted request. Afterwards the next paint
// shows the settled layout instead of one more frame of the former one.
void settlePendingLayouts();

} // namespace velmora
