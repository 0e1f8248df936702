#pragma once

#include <QAbstractButton>

namespace velmora {

// One of the finance centre's views as a pill with its icon: the current view's is drawn
// selected (accent outline, text and icon on a faint accent fill), the others plain. It is
// checkable for assistive technology, but a press never checks it itself: the page makes the
// view current and marks its button.
class FinanceViewButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinanceViewButton)

public:
    FinanceViewButton(const QString& label, const QString& icon, QWidget* parent = nullptr);

    QString iconName() const { return m_icon; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override {}

private:
    QFont labelFont() const;

    QString m_icon;
};

} // namespace velmora
