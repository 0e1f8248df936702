#pragma once

#include "shared/widgets/glass_surface.h"

namespace velmora {

class MaterialIconView;
class TokenLabel;

// What a page shows instead of an empty list: a glass panel with a centred accent icon, a title
// and an explanation; or, plain (a tab's list), no panel and no title, a muted icon (if any)
// over the explanation, centred in the room the list would have.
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
    static constexpr int kPlainIconSize = 48;
    static constexpr int kPlainIconGap = 8;

    // `icon` is a Material icon name.
    TenantEmptyState(const QString& icon, const QString& title, const QString& message,
                     QWidget* parent = nullptr);

    // The plain look; `icon` (a Material icon name) may be empty.
    static TenantEmptyState* plain(const QString& icon, const QString& message,
                                   QWidget* parent = nullptr);

    bool isPlain() const { return m_plain; }
    QString title() const;
    QString message() const;
    void setTexts(const QString& title, const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TenantEmptyState(bool plain, const QString& icon, const QString& title, const QString& message,
                     QWidget* parent);

    bool m_plain;
    TokenLabel* m_title;
    TokenLabel* m_message;
};

} // namespace velmora
