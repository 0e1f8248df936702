#pragma once

#include "features/super_admin/tenants/data/white_label_media_item_model.h"

#include <functional>

class QWidget;

namespace velmora {

// What the buttons of a media row do with the row's file.
struct WhiteLabelMediaRowActions {
    using Action = std::function<void(const WhiteLabelMediaItemModel&)>;
    Action bindOrUnbind;
    Action preview;
    Action download;
    Action edit;
    Action remove;
};

// One file of the media library (named "wl_media_item_" + its id, green-tinted while bound): the
// category's emoji in a square; the title with the category and state badges; the file's name,
// size, type and the start of its hash; its description when it has one; and its actions, the
// bind or unbind of a bindable category first.
QWidget* whiteLabelMediaRow(const WhiteLabelMediaItemModel& item,
                            const WhiteLabelMediaRowActions& actions);

} // namespace velmora
