#include "shared/widgets/brand_logo.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"

#include <algorithm>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace velmora {

using namespace Qt::StringLiterals;

BrandLogo::BrandLogo(BrandLogoKind kind, qreal height, std::function<void()> onTap, QWidget* parent)
    : KeyboardFocusRing<QAbstractButton>(parent)
    , m_kind(kind)
    , m_height(height)
    , m_tappable(bool(onTap))
{
    setObjectName(kind == BrandLogoKind::Icon ? u"brandLogoIcon"_s : u"brandLogoWordmark"_s);
    setAccessibleName(m_tappable ? kHomeLabel.toString() : u"Velmora"_s);
    if (m_tappable) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] { onTap(); });
    } else {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    loadPicture();
    setFixedSize(sizeHint());
}

namespace {

QStringView pictureName(BrandLogoKind kind, bool dark)
{
    if (kind == BrandLogoKind::Icon)
        return u"icon";
    return dark ? u"logo-dark" : u"logo-light";
}

// The height of a picture's file name ("logo-dark-86@2x.png"), or 0.
int heightOf(const QString& fileName, QStringView name)
{
    const qsizetype at = fileName.indexOf(u'@');
    return at > name.size() + 1
               ? QStringView(fileName).sliced(name.size() + 1, at - name.size() - 1).toInt()
               : 0;
}

// Two device pixels per point serve every screen finer than one.
int pictureScaleOf(const QWidget& widget)
{
    return widget.devicePixelRatioF() > 1 ? 2 : 1;
}

} // namespace

QString BrandLogo::picturePath(BrandLogoKind kind, bool dark, int height, int scale)
{
    const QString path =
        u":/brand/%1-%2@%3x.png"_s.arg(pictureName(kind, dark)).arg(height).arg(scale);
    return QFile::exists(path) ? path : QString();
}

void BrandLogo::loadPicture()
{
    const bool dark = velmoraTokens(this).isDark();
    const int screenScale = pictureScaleOf(*this);
    int scale = screenScale;
    QString path = picturePath(m_kind, dark, qCeil(m_height), scale);
    if (path.isEmpty()) {
        // A height not drawn at build time: the nearest larger one (else the largest), scaled.
        const QStringView name = pictureName(m_kind, dark);
        QList<int> heights;
        for (const auto& file : QDir(u":/brand"_s).entryList({name + u"-*@2x.png"_s}, QDir::Files))
            heights.append(heightOf(file, name));
        std::sort(heights.begin(), heights.end());
        const auto larger = std::find_if(heights.cbegin(), heights.cend(),
                                         [this](int height) { return height >= m_height; });
        const int best = larger != heights.cend() ? *larger : heights.value(heights.size() - 1);
        scale = 2;
        path = picturePath(m_kind, dark, best, scale);
    }
    // Read as PNG only: a reader left to guess would load every image plug-in to ask each one.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    m_picture = reader.read();
    m_picture.setDevicePixelRatio(scale);
    m_pictureDark = dark;
    m_pictureScreenScale = screenScale;
    update();
}

QSize BrandLogo::sizeHint() const
{
    const QSizeF natural = m_picture.isNull() ? QSizeF(1, 1) : m_picture.deviceIndependentSize();
    const qreal width =
        natural.height() > 0 ? m_height * natural.width() / natural.height() : m_height;
    return QSizeF(width, m_height).toSize();
}

void BrandLogo::paintEvent(QPaintEvent*)
{
    // A window moved to a screen of another pixel density shows the picture drawn for it.
    if (pictureScaleOf(*this) != m_pictureScreenScale)
        loadPicture();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Focus handed over by the window (a dialog closing, the window activated) shows nothing.
    if (m_tappable && (underMouse() || showsFocusRing())) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 12, 12);
        painter.fillPath(shape, velmoraTokens(this).accentFaint);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), m_picture);
}

void BrandLogo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange && m_pictureDark != velmoraTokens(this).isDark())
        loadPicture();
    QAbstractButton::changeEvent(event);
}

void BrandLogo::keyPressEvent(QKeyEvent* event)
{
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

} // namespace velmora

#include "moc_brand_logo.cpp"
