#pragma once

#include "shared/format/status_tone.h"

#include <functional>
#include <optional>
#include <QColor>
#include <QFrame>

class QVBoxLayout;

namespace velmora {

struct VelmoraTokens;

// A rounded box painted with a tint and an outline: a warning, a notice, a summary card. The tint
// is a tone's colour (or a colour of the caller's) on a faint fill with a thin border of it, or as
// a strip without one; fixed colours; or colours read from the theme's tokens at each paint. It
// carries no style sheet, so the palette its children inherit follows a live theme switch; in a
// tone or colour its texts take the colour's readable shade (`inkColor`), kept up to date on
// every palette change.
class TintBox : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TintBox)

public:
    static constexpr qreal kFillOpacity = 0.10;
    static constexpr qreal kBorderOpacity = 0.40;
    static constexpr qreal kStripFillOpacity = 0.12;
    static constexpr qreal kDefaultRadius = 12;

    // How a tone or colour box is painted. Outlined: the faint fill inside a thin border of the
    // colour (a warning, a notice). Strip: a stronger fill and no border, under figures written
    // in the colour (a unit's balance, a debt banner).
    enum class Look { Outlined, Strip };

    struct Tint {
        QColor fill;
        QColor border = {}; // none: no outline
        qreal borderWidth = 1;
    };
    using Tints = std::function<Tint(const VelmoraTokens& tokens)>;

    explicit TintBox(StatusTone tone, qreal radius = kDefaultRadius, QWidget* parent = nullptr);
    // A box in a colour that is not one of the tones; it stays the same in both themes.
    explicit TintBox(const QColor& color, qreal radius = kDefaultRadius, QWidget* parent = nullptr);
    // Fixed colours, the same in both themes; texts are the caller's to colour.
    explicit TintBox(const Tint& tint, qreal radius = kDefaultRadius, QWidget* parent = nullptr);
    // Colours read from the theme's tokens at each paint; texts are the caller's to colour.
    explicit TintBox(Tints tints, qreal radius = kDefaultRadius, QWidget* parent = nullptr);

    std::optional<StatusTone> tone() const { return m_tone; }
    void setTone(StatusTone tone);
    void setLook(Look look);
    Look look() const { return m_look; }
    // The colour a tone or colour box is drawn from in the current theme; invalid otherwise.
    QColor toneColor() const;
    // What is painted now.
    Tint tint() const;
    // What is painted in the theme of `tokens`.
    Tint tintIn(const VelmoraTokens& tokens) const;
    // The readable text colour on the fill as painted over what lies behind the box: the tone
    // colour (or, without one, the palette's text colour) taken just far enough to read at 4.5:1.
    QColor inkColor() const;

    // Lays the children out in a column inset by `padding` (made on the first call).
    QVBoxLayout* addColumn(int padding);
    QVBoxLayout* column() const { return m_column; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TintBox(Tints tints, std::optional<StatusTone> tone, std::optional<QColor> color, qreal radius,
            QWidget* parent);
    void applyInk();

    Tints m_tints;
    std::optional<StatusTone> m_tone;
    std::optional<QColor> m_color;
    qreal m_radius;
    Look m_look = Look::Outlined;
    QVBoxLayout* m_column = nullptr;
};

} // namespace velmora
