/*
 * Builds an hour and minute editor with a cancel and a confirm button, and hands all three to
 * AppModal, whose future goes straight back to the caller. Confirming closes the dialog with the
 * edited time, cancelling dismisses it without one.
 */
#include "shared/widgets/time_picker.h"

#include "shared/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/text_button.h"

#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace velmora {

QFuture<std::optional<QTime>> showTimePicker(QWidget* context, const TimePickerRequest& request)
{
    auto* edit = new QTimeEdit;
    edit->setObjectName(u"timePickerEdit"_s);
    edit->setDisplayFormat(u"HH:mm"_s);
    // Stepping up from hour 23 goes on to 00 instead of stopping there.
    edit->setWrapping(true);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMinimumHeight(48);
    QFont font = edit->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    edit->setFont(font);
    // An invalid QTime answers -1 for its hour and minute, so midnight has to replace it before
    // the time is rebuilt from them.
    const QTime selected = request.selected.isValid() ? request.selected : QTime(0, 0);
    // Seconds are dropped: 09:30:45 opens as 09:30:00.
    edit->setTime(QTime(selected.hour(), selected.minute()));
    edit->setAccessibleName(request.title);

    auto* cancel = new TextButton(u"Vazgeç"_s, TextButton::Tone::Muted);
    cancel->setObjectName(u"timePickerCancel"_s);
    QObject::connect(cancel, &TextButton::clicked, cancel, [cancel] { AppModal::dismiss(cancel); });
    auto* choose = new ActionButton(u"Seç"_s, {});
    choose->setObjectName(u"timePickerChoose"_s);
    choose->setIconName(u"check"_s);
    choose->setOnPressed([choose, edit] {
        // Read at the press, so it includes the user's last edit.
        const QTime time = edit->time();
        AppModal::close(choose, QTime(time.hour(), time.minute()));
    });
    return AppModal::show<QTime>(context, {.icon = u"schedule"_s,
                                           .title = request.title,
                                           .subtitle = {},
                                           .body = edit,
                                           .actions = {cancel, choose},
                                           .maxWidth = 360,
                                           .closeButton = false});
}

} // namespace velmora
