#pragma once

#include "core/files/file_picker_rules.h"

#include <optional>
#include <QFuture>
#include <QString>
#include <QStringList>

namespace velmora {

// What starts one file dialog: an open dialog with the caller's extensions, or a save dialog
// with a default file name and a title.
struct FileDialogRequest {
    enum class Kind { Open, Save };

    Kind kind = Kind::Open;
    std::optional<QString> defaultFileName; // save only
    std::optional<QString> title;           // save only; the open dialogs have their own
    file_picker_rules::FileType type = file_picker_rules::FileType::Custom;
    QStringList allowedExtensions; // open only, without dots ("pdf")
    bool allowMultiple = false;    // open: several files
    bool confirmOverwrite = false; // save: ask before replacing a file

    bool operator==(const FileDialogRequest&) const = default;
};

// The platform's file dialogs (QFileDialog on Linux, the COM item dialogs on Windows). A dialog
// never blocks the caller: the future ends once, with the chosen local paths in the dialog's
// order (empty when the user cancelled; at most one for a save) or with the failure that kept
// the dialog from showing.
class FilePickerPlatform {
public:
    static constexpr const char* kServiceName = "file_dialogs";

    virtual ~FilePickerPlatform() = default;
    virtual QFuture<QStringList> showDialog(const FileDialogRequest& request) = 0;
};

} // namespace velmora
