/*
 * Adds an eye button to a text field that masks or reveals a whole group of fields at once,
 * keeping its icon and spoken label in step.
 */
#include "features/auth/presentation/password_visibility.h"

#include "core/widgets/action_button.h"
#include "shared/widgets/app_text_field.h"

#include <QLineEdit>

namespace velmora {

void addPasswordVisibilityToggle(AppTextField* owner, const QList<AppTextField*>& fields)
{
    auto* eye = new ActionButton(QString(), {}, owner);
    eye->setObjectName(QStringLiteral("passwordVisibilityButton"));
    // Open eye while hidden (press to show), crossed eye while shown.
    auto apply = [eye, fields](bool hidden) {
        for (auto* field : fields) {
            // A field whose editor is not a line edit is passed over.
            if (auto* line = qobject_cast<QLineEdit*>(field->editor()))
                line->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
        }
        eye->setIconName(hidden ? QStringLiteral("visibility") : QStringLiteral("visibility_off"));
        const QString label = hidden ? QStringLiteral("Şifreyi göster") : QStringLiteral("Şifreyi gizle");
        eye->setAccessibleName(label);
        eye->setToolTip(label);
    };
    eye->setOnPressed([eye, apply, fields] {
        auto* line = qobject_cast<QLineEdit*>(fields.constFirst()->editor());
        // Plain text in the first field gives true and masks the group; masked text gives false
        // and reveals it. The list therefore needs at least one field.
        apply(line && line->echoMode() == QLineEdit::Normal);
    });
    apply(true);
    owner->setSuffixWidget(eye);
}

} // namespace velmora
