#pragma once

#include <QWidget>

namespace velmora {

// The bar on top of a screen opened over another one: a back button and the screen's title.
class ScreenTitleBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenTitleBar)

public:
    static constexpr QStringView kBackLabel = u"Geri";

    ScreenTitleBar(const QString& title, QWidget* parent = nullptr);

signals:
    void backRequested();
};

} // namespace velmora
