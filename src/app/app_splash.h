#pragma once

#include <QWidget>

namespace velmora {

// Shown while the stored session is checked at start.
class AppSplash final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppSplash)

public:
    static constexpr QStringView kMessage = u"Güvenli çalışma alanın hazırlanıyor…";

    explicit AppSplash(QWidget* parent = nullptr);
};

} // namespace velmora
