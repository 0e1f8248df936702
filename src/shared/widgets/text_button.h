#pragma once

#include "shared/widgets/one_line_text_metrics.h"

#include <optional>
#include <QAbstractButton>
#include <QColor>

namespace velmora {

// A quiet text button ("Şifremi unuttum", "Metni aç ve incele"): the label in the muted or accent
// colour with an optional leading icon, underlined while hovered or focused. Without a label it is
// the kit's small icon button: the glyph at the icon-button size, whatever the label size.
class TextButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextButton)

public:
    enum class Tone { Muted, Accent, Danger };

    static constexpr int kIconOnlyGlyph = 24;
    // The side of an icon alone: also the height of a card's footer line, so that a footer with
    // icon buttons and one without sit at the same height.
    static constexpr int kIconOnlySide = kIconOnlyGlyph + 12;

    explicit TextButton(const QString& label, Tone tone = Tone::Muted, QWidget* parent = nullptr);

    void setIconName(const QString& name);
    void setPixelSize(qreal size);
    // A hue of the caller's own in place of the tone's (an orange archive, a green restore),
    // taken to a shade that reads at 4.5:1 on the surface as the tones are.
    void setColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont labelFont() const;
    qreal iconSize() const;

    Tone m_tone;
    std::optional<QColor> m_color;
    QString m_iconName;
    qreal m_pixelSize = 13;
    mutable OneLineTextMetrics m_metrics;
};

} // namespace velmora
