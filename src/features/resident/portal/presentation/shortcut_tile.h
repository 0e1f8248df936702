#pragma once

#include "shared/widgets/glass_surface.h"

#include <functional>

namespace velmora {

class TokenLabel;

// A fixed-width shortcut on a panel: the icon on a soft accent square, the title and a subtitle
// of at most two lines; the whole tile is one button.
class ShortcutTile final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShortcutTile)

public:
    static constexpr int kWidth = 230;

    ShortcutTile(const QString& icon, const QString& title, const QString& subtitle,
                 std::function<void()> onTap, QWidget* parent = nullptr);

    QString title() const;
    QString subtitle() const;
    void tap();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TokenLabel* m_title;
    TokenLabel* m_subtitle;
    std::function<void()> m_onTap;
};

} // namespace velmora
