#pragma once

#include "shared/format/status_tone.h"
#include "shared/widgets/glass_surface.h"

#include <optional>
#include <QAbstractButton>

class QVBoxLayout;

namespace velmora {

// The tile of every level of the property hub: a glass panel (radius 24) around a box of a fixed
// height with 16 of inner space, optionally outlined in a tone's colour. A tile with an action is
// a button: a click, Enter or Space activates it.
class HubTile : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HubTile)

public:
    static constexpr int kPropertyHeight = 232;
    static constexpr int kUnitHeight = 286;
    static constexpr int kInnerSpace = 16;

    HubTile(int height, bool tappable, QWidget* parent = nullptr);

    // The column the tile's content goes into.
    QVBoxLayout* column() const { return m_column; }
    // The box that takes the tile's clicks and focus.
    QAbstractButton* box() const { return m_box; }
    // The box's height, fixed: set at construction, changed by a tile whose content reflows.
    void setBoxHeight(int height);
    void setBorderTone(std::optional<StatusTone> tone);
    void setAccessibleText(const QString& text);

signals:
    void activated();

private:
    QAbstractButton* m_box;
    QVBoxLayout* m_column;
};

} // namespace velmora
