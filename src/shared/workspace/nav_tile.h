#pragma once

#include "shared/widgets/keyboard_focus.h"

#include <QAbstractButton>

namespace velmora {

class KitAnimation;

// One destination in the sidebar or the menu sheet: icon and label on a rounded tile that takes
// the soft accent fill while it is the shown destination. A click only reports the pick; the
// frame marks what the shell shows.
class NavTile final : public KeyboardFocusRing<QAbstractButton> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavTile)

public:
    enum class Variant {
        Sidebar, // radius 13, spacing 12, the fill fades over 200 ms
        Sheet,   // radius 15, the shown entry in accent with a check mark, a chevron otherwise
    };
    static constexpr int kFillAnimationMs = 200;

    NavTile(const QString& label, const QString& icon, Variant variant, QWidget* parent = nullptr);

    void setShown(bool shown);
    bool isShown() const { return m_shown; }
    // Sidebar only: without the label the icon is centred and the label becomes the tooltip.
    void setShowsLabel(bool showsLabel);
    bool showsLabel() const { return m_showsLabel; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_icon;
    Variant m_variant;
    bool m_shown = false;
    bool m_showsLabel = true;
    qreal m_fill = 0; // 0 = transparent, 1 = the soft accent
    KitAnimation* m_fillAnimation;
};

} // namespace velmora
