#pragma once

#include <QAbstractButton>

namespace velmora {

// One filter of the review as a pill that is either chosen (accent outline, text and a check
// mark on a faint accent fill) or not. It is checkable for assistive technology, but a press
// never changes that state itself: the review chooses the filter and marks its chip.
class ReviewFilterChip final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReviewFilterChip)

public:
    explicit ReviewFilterChip(const QString& label, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override {}

private:
    QFont labelFont() const;
};

} // namespace velmora
