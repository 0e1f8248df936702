#pragma once

#include <QProgressBar>

namespace velmora {

// The download's progress as a rounded line: the accent over a soft track. A QProgressBar, so
// that screen readers read its value.
class UpdateProgressBar final : public QProgressBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateProgressBar)

public:
    static constexpr int kSteps = 1000;

    explicit UpdateProgressBar(QWidget* parent = nullptr);

    // A fraction from 0 to 1.
    void setFraction(double fraction);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora
