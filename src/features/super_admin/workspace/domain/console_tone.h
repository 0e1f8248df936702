#pragma once

namespace velmora {

// The console's status and accent colours by meaning; the console kit's palette gives each its
// colour, so domain rules can say which one a state takes without knowing how it is drawn.
enum class ConsoleTone { Purple, Blue, Green, Orange, Amber, Red, Grey, Slate };

} // namespace velmora
