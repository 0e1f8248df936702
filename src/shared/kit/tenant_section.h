#pragma once

#include "shared/widgets/glass_surface.h"

#include <QPointer>

namespace velmora {

class TokenLabel;

// A titled part of a page: a glass panel with the title and subtitle, an optional control at
// their right, and the content below.
class TenantSection final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantSection)

public:
    static constexpr int kPadding = 18;
    static constexpr qreal kRadius = 20;
    static constexpr qreal kTitlePixelSize = 16;
    static constexpr int kTitleGap = 2;
    static constexpr qreal kSubtitlePixelSize = 12.5;
    static constexpr int kContentGap = 16;

    // The section takes ownership of `child` and `trailing` (either may be none).
    TenantSection(const QString& title, const QString& subtitle, QWidget* child,
                  QWidget* trailing = nullptr, QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    QWidget* child() const { return m_child; }
    // Replaces the content (the old one is deleted once control returns to the event loop).
    void setChild(QWidget* child);

private:
    TokenLabel* m_title;
    TokenLabel* m_subtitle;
    QPointer<QWidget> m_child;
};

} // namespace velmora
