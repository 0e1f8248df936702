#pragma once

#include "shared/widgets/kit_animation.h"

#include <QWidget>

namespace velmora {

// An indeterminate progress bar with fully rounded ends: the accent sweeping over a soft track.
class IndeterminateBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IndeterminateBar)

public:
    explicit IndeterminateBar(QSize size, QWidget* parent = nullptr);
    // A line of `height` that spans the width it is given.
    explicit IndeterminateBar(int height, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    KitAnimation m_sweep;
};

} // namespace velmora
