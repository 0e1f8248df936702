#pragma once

#include <functional>
#include <QWidget>

namespace velmora {

// What a signed-in user without any of the three workspaces sees: a short explanation and the way
// out.
class NoWorkspaceView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoWorkspaceView)

public:
    static constexpr QStringView kMessage =
        u"Bu hesaba tanımlı bir çalışma alanı yok. Yöneticinizle iletişime geçin.";

    explicit NoWorkspaceView(std::function<void()> onLogout, QWidget* parent = nullptr);
};

} // namespace velmora
