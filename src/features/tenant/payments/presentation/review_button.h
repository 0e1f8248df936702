#pragma once

#include <QAbstractButton>
#include <QColor>

namespace velmora {

// A button in fixed colours, for the review's decisions ("Ödemeyi Onayla" white on green,
// "Ödemeyi Reddet" red on a light red): the fill, an optional outline, a leading icon and the
// label in bold, icon and label in one ink. White on a colour is the kit's filled look (its ink
// white or black by the readable rule, a muted grey while disabled); a colour on a pale tint is
// drawn in its shade that reads at 4.5:1 on the tint, faded while disabled. Enter presses it as
// Space does.
class ReviewButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReviewButton)

public:
    struct Colors {
        QColor fill;
        QColor text;
        QColor border = Qt::transparent;
    };

    ReviewButton(const QString& label, const QString& icon, Colors colors,
                 QWidget* parent = nullptr);

    const Colors& colors() const { return m_colors; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFont labelFont() const;
    // White on a colour: the filled look.
    bool isFilled() const;

    QString m_icon;
    Colors m_colors;
};

} // namespace velmora
