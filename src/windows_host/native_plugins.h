#pragma once

namespace velmora {

class ViewController;

// Registers the native plug-ins with the engine, each under its registration name, in a fixed
// order: the Firebase core, secure storage, PDF rendering, error reporting (whose registrar is
// only fetched) and URL launching.
void registerNativePlugins(ViewController& controller);

} // namespace velmora
