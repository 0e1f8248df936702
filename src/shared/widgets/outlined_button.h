#pragma once

#include <QAbstractButton>

namespace velmora {

class ProgressSpinner;

// A secondary action beside the brand's filled button, in the kit's one outlined look
// (OutlinedLook: an accent outline, the label and a leading icon in the accent). While loading a
// small spinner takes the icon's place and presses are ignored. The icon may be drawn in the
// theme's error colour (a refusal), only while the button is enabled.
class OutlinedButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OutlinedButton)

public:
    static constexpr int kHeight = 40;
    static constexpr int kPaddingH = 16;
    static constexpr int kIconSize = 18;
    static constexpr int kIconGap = 8;
    static constexpr qreal kRadius = 14;

    enum class IconTone { Text, Error };

    OutlinedButton(const QString& label, const QString& icon, IconTone iconTone = IconTone::Text,
                   QWidget* parent = nullptr);

    void setLoading(bool loading);
    bool isLoading() const { return m_loading; }
    QString iconName() const { return m_icon; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QFont labelFont() const;
    QRectF iconRect() const;

    QString m_icon;
    IconTone m_iconTone;
    bool m_loading = false;
    ProgressSpinner* m_spinner;
};

} // namespace velmora
