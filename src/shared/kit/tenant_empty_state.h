#pragma once

#include "shared/widgets/glass_surface.h"

namespace velmora {

class MaterialIconView;
class TokenLabel;

// What a page shows instead of an empty list: a glass panel with a centred accent icon, a title
// and an explanation.
class TenantEmptyState final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantEmptyState)

public:
    static constexpr int kPadding = 24;
    static constexpr qreal kRadius = 24;
    static constexpr int kOuterSpace = 30;
    static constexpr int kIconSize = 42;
    static constexpr int kIconGap = 14;
    static constexpr qreal kTitlePixelSize = 22;
    static constexpr int kTitleGap = 6;

    // `icon` is a Material icon name.
    TenantEmptyState(const QString& icon, const QString& title, const QString& message,
                     QWidget* parent = nullptr);

    QString title() const;
    QString message() const;
    void setTexts(const QString& title, const QString& message);

private:
    TokenLabel* m_title;
    TokenLabel* m_message;
};

} // namespace velmora
