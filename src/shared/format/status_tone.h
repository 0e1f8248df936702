#pragma once

namespace velmora {

// The four tones of a status pill, from calm to alarming.
enum class StatusTone { neutral, positive, warning, danger };

} // namespace velmora
