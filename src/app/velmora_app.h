#pragma once

#include <QWidget>

namespace velmora {

class AppServices;

// The root view that fills the window.
class VelmoraApp final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VelmoraApp)

public:
    explicit VelmoraApp(AppServices& services, QWidget* parent = nullptr);

private:
    AppServices& m_services;
};

} // namespace velmora
