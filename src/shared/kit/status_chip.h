#pragma once

#include "shared/format/status_tone.h"

#include <QWidget>

namespace velmora {

// A status pill that fits its content: an optional icon and the label in the tone's colour, on a
// faint fill of that colour with a thin border of it. When space runs short the label is cut.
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

    QString label() const { return m_label; }
    void setLabel(const QString& label);
    StatusTone tone() const { return m_tone; }
    void setTone(StatusTone tone);
    QString iconName() const { return m_icon; }
    void setIconName(const QString& icon);

    // The colour the label, icon, fill and border are drawn from in the current theme.
    QColor toneColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The pill's look, shared with table cells that show a status.
    static QFont labelFont(const QFont& base);
    static QSize pillSize(const QFont& base, const QString& label, bool withIcon);
    static void paintPill(QPainter& painter, const QRectF& rect, const QFont& base,
                          const QString& label, const QString& icon, const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_label;
    StatusTone m_tone;
    QString m_icon;
};

} // namespace velmora
