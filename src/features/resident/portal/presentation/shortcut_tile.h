#pragma once

#include "shared/widgets/tappable_surface.h"

#include <functional>

namespace velmora {

class ElidedLabel;
class TokenLabel;

// A fixed-width shortcut on a panel: the icon on a soft accent square, the title and a subtitle
// of at most two lines; the whole tile is one button.
class ShortcutTile final : public TappableSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShortcutTile)

public:
    static constexpr int kWidth = 230;

    ShortcutTile(const QString& icon, const QString& title, const QString& subtitle,
                 std::function<void()> onTap, QWidget* parent = nullptr);

    QString title() const;
    QString subtitle() const;

private:
    TokenLabel* m_title;
    ElidedLabel* m_subtitle;
};

} // namespace velmora
