#pragma once

#include "shared/widgets/glass_surface.h"

namespace velmora {

class TokenLabel;

// A figure of a page: a glass panel of the given width with the icon on an accent tile, the
// value large and, below it, the label on one line (cut with an ellipsis when too long).
class TenantMetricCard final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantMetricCard)

public:
    static constexpr int kPadding = 17;
    static constexpr qreal kRadius = 18;
    static constexpr int kTileSize = 42;
    static constexpr qreal kTileRadius = 13;
    static constexpr int kIconSize = 21;
    static constexpr int kGap = 12;
    static constexpr qreal kValuePixelSize = 22;
    static constexpr qreal kLabelPixelSize = 12;

    // `icon` is a Material icon name; `width` is in logical pixels.
    TenantMetricCard(const QString& label, const QString& value, const QString& icon, qreal width,
                     QWidget* parent = nullptr);

    QString label() const { return m_fullLabel; }
    void setLabel(const QString& label);
    QString value() const;
    void setValue(const QString& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void elideLabel();
    void updateAccessibleText();

    QString m_fullLabel;
    TokenLabel* m_value;
    TokenLabel* m_label;
};

} // namespace velmora
