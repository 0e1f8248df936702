#pragma once

#include "shared/format/status_tone.h"
#include "shared/widgets/tappable_surface.h"

#include <optional>

class QVBoxLayout;

namespace velmora {

// The tile of every level of the property hub: a glass panel (radius 24) with 16 of inner space
// round its column, optionally outlined in a tone's colour; its ink, outline and focus outline
// have corners of 18. A tile with an action is one button: a click, Enter or Space taps it.
class HubTile : public TappableSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HubTile)

public:
    static constexpr int kPropertyHeight = 232;
    static constexpr int kUnitHeight = 286;
    static constexpr int kInnerSpace = 16;

    explicit HubTile(bool tappable, QWidget* parent = nullptr);

    // The column the tile's content goes into.
    QVBoxLayout* column() const;
    void setBorderTone(std::optional<StatusTone> tone);
};

} // namespace velmora
