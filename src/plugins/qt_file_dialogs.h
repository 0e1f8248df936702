#pragma once

#include "core/platform/file_picker_platform.h"

#include <functional>

class QWidget;

namespace velmora {

// The file dialogs on Linux: Qt's own QFileDialog (the same in both themes on every desktop),
// opened with open() over the window the user works in, so the event loop keeps running and the
// caller waits on the future alone. A dialog that goes away without an answer counts as
// cancelled.
class QtFileDialogs final : public FilePickerPlatform {
public:
    // `parentWindow` gives the window a dialog is shown over (none: a window of its own); by
    // default the application's active window.
    explicit QtFileDialogs(std::function<QWidget*()> parentWindow = {});

    QFuture<QStringList> showDialog(const FileDialogRequest& request) override;

private:
    std::function<QWidget*()> m_parentWindow;
};

} // namespace velmora
