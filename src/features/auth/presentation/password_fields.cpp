/*
 * Builds the password inputs shared by the sign-in and reset forms. One eye button can drive
 * several fields, and the new-password pair uses this so that both texts are hidden or shown
 * together.
 */
#include "features/auth/presentation/password_fields.h"

#include "features/auth/domain/sign_in_messages.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_text_field.h"

#include <QLineEdit>

namespace velmora {

// The list must not be empty, because its first field decides what a press does. The button keeps
// plain pointers to the fields, so they must live as long as it does.
void addPasswordVisibilityToggle(AppTextField* owner, const QList<AppTextField*>& fields)
{
    auto* eye = new ActionButton(QString(), {}, owner);
    eye->setObjectName(QStringLiteral("passwordVisibilityButton"));
    // Open eye while hidden (press to show), crossed eye while shown.
    auto apply = [eye, fields](bool hidden) {
        for (auto* field : fields) {
            if (auto* line = qobject_cast<QLineEdit*>(field->editor()))
                line->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
        }
        eye->setIconName(hidden ? QStringLiteral("visibility") : QStringLiteral("visibility_off"));
        const QString label =
            hidden ? QStringLiteral("Şifreyi göster") : QStringLiteral("Şifreyi gizle");
        eye->setAccessibleName(label);
        eye->setToolTip(label);
    };
    eye->setOnPressed([eye, apply, fields] {
        // The state is read from the first field instead of being stored: if its text is plain,
        // the press hides all fields, and if it is masked, the press shows them.
        auto* line = qobject_cast<QLineEdit*>(fields.constFirst()->editor());
        apply(line && line->echoMode() == QLineEdit::Normal);
    });
    // Starts hidden, and gives the button its first icon, name and tooltip.
    apply(true);
    owner->setSuffixWidget(eye);
}

NewPasswordFields makeNewPasswordFields(QWidget* parent)
{
    auto* password = new AppTextField(
        {.kind = AppInputKind::Text,
         .label = QStringLiteral("Yeni şifre"),
         .prefixIcon = QStringLiteral("lock"),
         .obscureText = true,
         .validator = [](const QString& text) { return newPasswordProblem(text); }},
        parent);
    // The check reads the first field when it runs, so a later edit there counts. It holds a plain
    // pointer, and sharing one parent keeps the two fields together.
    auto* repeat = new AppTextField({.kind = AppInputKind::Text,
                                     .label = QStringLiteral("Yeni şifre tekrar"),
                                     .prefixIcon = QStringLiteral("lock"),
                                     .obscureText = true,
                                     .validator =
                                         [password](const QString& text) {
                                             return repeatPasswordProblem(password->text(), text);
                                         }},
                                    parent);
    addPasswordVisibilityToggle(password, {password, repeat});
    return {password, repeat};
}

} // namespace velmora
