#pragma once

#include <QList>

class QWidget;

namespace velmora {

class AppTextField;

// One eye button that shows or hides the text of one or more password fields together.
void addPasswordVisibilityToggle(AppTextField* owner, const QList<AppTextField*>& fields);

// "Yeni şifre", checked by the password rule, and "Yeni şifre tekrar", which must match it,
// hidden and shown together by one eye button.
struct NewPasswordFields {
    AppTextField* password;
    AppTextField* repeat;
};
NewPasswordFields makeNewPasswordFields(QWidget* parent);

} // namespace velmora
