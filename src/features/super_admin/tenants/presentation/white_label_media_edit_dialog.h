#pragma once

#include "features/super_admin/tenants/data/white_label_media_item_model.h"

#include <optional>
#include <QFuture>
#include <QString>

class QWidget;

namespace velmora {

// What the edit dialog of a media file was saved with, as typed.
struct WhiteLabelMediaEdit {
    WhiteLabelMediaCategory category;
    QString title;
    QString description;
};

// Opens the dialog that changes `item`'s category, title and description over `parent`: the
// categories that take the file's extension (its own first where it is not among them), and
// the notice that a bound file leaves its slot once its category changes. The answers once
// "Değişiklikleri Kaydet" is pressed; none once the dialog is left.
QFuture<std::optional<WhiteLabelMediaEdit>>
showWhiteLabelMediaEditDialog(QWidget* parent, const WhiteLabelMediaItemModel& item);

} // namespace velmora
