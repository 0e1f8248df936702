#pragma once

#include "embedding/velmora_embedder.h"

namespace velmora {

// Output goes to the console the program was started from; a program started without one gets a
// console of its own only under a debugger. The engine library is told when its streams moved.
void prepareConsole(const VelmoraEmbedderApi* api);

// Opens a console of the process's own and points the standard output and error streams at it.
void openDebugConsole(const VelmoraEmbedderApi* api);

} // namespace velmora
