#pragma once

#include <functional>
#include <QAbstractButton>

class QSvgRenderer;

namespace velmora {

enum class BrandLogoKind { Icon, Wordmark };

// The brand picture at a given height: the icon (same in both themes) or the wordmark (a light
// and a dark version). With a tap action it is a button announced as "Ana sayfaya dön".
class BrandLogo final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrandLogo)

public:
    static constexpr QStringView kHomeLabel = u"Ana sayfaya dön";

    BrandLogo(BrandLogoKind kind, qreal height, std::function<void()> onTap = {},
              QWidget* parent = nullptr);

    // The picture for a kind in a theme (compiled into the application's resources).
    static QString picturePath(BrandLogoKind kind, bool dark);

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
    QSvgRenderer* m_renderer;
};

} // namespace velmora
