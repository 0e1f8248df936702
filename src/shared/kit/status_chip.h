#pragma once

#include "shared/format/status_tone.h"
#include "shared/widgets/text_measure.h"

#include <optional>
#include <QWidget>

namespace velmora {

// A status pill that fits its content: an optional icon and the label on a faint fill of a tone's
// colour (or of a colour of the caller's) with a thin border of it. The label and icon take the
// colour's readable shade, which keeps 4.5:1 against the fill as painted over what lies behind the
// pill in either theme. When space runs short the label is cut. Its accessible name is its label.
class StatusChip final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusChip)

public:
    static constexpr qreal kLabelPixelSize = 12;
    static constexpr int kIconSize = 13;
    static constexpr int kIconGap = 5;
    static constexpr int kPaddingH = 10;
    static constexpr int kPaddingV = 5;
    static constexpr qreal kRadius = 20;
    static constexpr qreal kFillOpacity = 0.13;
    static constexpr qreal kBorderOpacity = 0.3;

    // `icon` is a Material icon name; empty for none.
    explicit StatusChip(const QString& label, StatusTone tone = StatusTone::neutral,
                        const QString& icon = {}, QWidget* parent = nullptr);
    // A pill in a colour that is not one of the tones; it stays the same in both themes.
    StatusChip(const QString& label, const QColor& color, QWidget* parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString& label);
    StatusTone tone() const { return m_tone; }
    void setTone(StatusTone tone);
    // Replaces the tone by a colour of the caller's.
    void setColor(const QColor& color);
    QString iconName() const { return m_icon; }
    void setIconName(const QString& icon);

    // The colour the fill and border are drawn from in the current theme.
    QColor toneColor() const;
    // The colour the label and icon are drawn in: `inkOnTint` of the tone colour.
    QColor inkColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The pill's look, shared with table cells that show a status; `context` is the widget the
    // pill is shown on. A cell sizes and paints its pill from one shaping of the label
    // (`pillLabel`), in labelFont() of the cell's font.
    static QFont labelFont(const QFont& base);
    static TextMeasure pillLabel(const QFont& base, const QString& label);
    static QSize pillSize(const TextMeasure& label, bool withIcon);
    static void paintPill(QPainter& painter, const QRectF& rect, const TextMeasure& label,
                          const QString& icon, const QColor& color, const QWidget* context);
    // The readable text colour for a fill of `color` as painted over `page`.
    static QColor inkOnTint(const QColor& color, const QColor& page);
    // The same over what is painted behind `context` (shownGround), where it reads worst.
    static QColor inkOnTint(const QColor& color, const QWidget* context);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The label as shown, shaped once: a chip is measured and painted often, and a label with an
    // emoji costs the emoji's picture decoded again at every shaping.
    const TextMeasure& shownLabel() const;

    KeptTextMeasure m_shownLabel;
    QString m_label;
    StatusTone m_tone;
    std::optional<QColor> m_color;
    QString m_icon;
};

} // namespace velmora
