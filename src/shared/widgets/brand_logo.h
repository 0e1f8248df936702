#pragma once

#include "shared/widgets/keyboard_focus.h"

#include <functional>
#include <QAbstractButton>
#include <QImage>

namespace velmora {

enum class BrandLogoKind { Icon, Wordmark };

// The brand picture at a given height: the icon (same in both themes) or the wordmark (a light
// and a dark version). With a tap action it is a button announced as "Ana sayfaya dön". The
// pictures are drawn at build time for the heights the application uses (VELMORA_BRAND_HEIGHTS
// in src/CMakeLists.txt); another height shows the nearest larger one scaled.
class BrandLogo final : public KeyboardFocusRing<QAbstractButton> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrandLogo)

public:
    static constexpr QStringView kHomeLabel = u"Ana sayfaya dön";

    BrandLogo(BrandLogoKind kind, qreal height, std::function<void()> onTap = {},
              QWidget* parent = nullptr);

    // The picture for a kind in a theme at a height and a device pixel ratio of 1 or 2
    // (compiled into the application's resources), or an empty path when there is none.
    static QString picturePath(BrandLogoKind kind, bool dark, int height, int scale);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void loadPicture();

    BrandLogoKind m_kind;
    qreal m_height;
    bool m_tappable;
    QImage m_picture;
    // What the picture was chosen for: the theme and the screen's scale (1 or 2).
    bool m_pictureDark = false;
    int m_pictureScreenScale = 0;
};

} // namespace velmora
