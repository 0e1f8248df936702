#pragma once

#include "shared/widgets/text_measure.h"

#include <QAbstractButton>

namespace velmora {

// One choice among several as a pill: the chosen one is drawn with an accent outline, accent
// text and a faint accent fill. A filter (the payment review's, the hub's debtors filter) shows
// its own icon, if it has one, and a check mark in its place when chosen;
// a view (the finance centre's) always shows its own icon, larger. An archive toggle is the one
// look of every page's archive switch: a filter with the archive icon, or the unarchive icon
// while chosen, and, where the page names the way back, another label while chosen.
// It is checkable for assistive technology, but a press never changes that state itself: the
// page makes the choice and marks its pill.
class ChoicePill final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChoicePill)

public:
    enum class Kind { Filter, View, Archive };

    // `icon` is a Material icon name; a filter draws it while not chosen; an archive toggle
    // draws its own.
    ChoicePill(const QString& label, Kind kind, const QString& icon = {},
               QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    // Chosen, the pill is filled with the accent colour and its icon and label are white and
    // bold (the send tab's channels); otherwise it keeps the outlined look above.
    void setFilledWhenChosen(bool filled);
    bool filledWhenChosen() const { return m_filledWhenChosen; }
    QString iconName() const { return m_icon; }
    // The label shown (and read out) while chosen; by default the label does not change.
    void setChosenText(const QString& label);
    // The icon drawn before the text, if any.
    QString shownIcon() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override {}
    void checkStateSet() override;

private:
    struct Metrics {
        int height;
        int paddingH;
        int iconSize;
        int iconGap;
        qreal fontSize;
    };
    Metrics metrics() const;
    QFont labelFont() const;

    // The label shaped once in the font it is sized in and in the one it is drawn in (the same
    // but for a filled pill not chosen): a pill is measured and painted often, and a label with
    // an emoji costs the emoji's picture decoded again at every shaping.
    KeptTextMeasure m_sizingText;
    KeptTextMeasure m_shownText;
    Kind m_kind;
    QString m_icon;
    QString m_label;
    QString m_chosenLabel;
    bool m_filledWhenChosen = false;
};

} // namespace velmora
