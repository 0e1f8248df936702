#pragma once

namespace velmora {

// Loads the system's font configuration (fontconfig) on a worker. Qt loads it the first time a
// font is looked up, parsing some thirty configuration files on the UI thread for about 15 ms;
// started before the QApplication is made, it is ready before the first screen needs a font.
// Fontconfig loads its configuration once for every thread: Qt finds it loaded.
void preloadFontConfiguration();

} // namespace velmora
