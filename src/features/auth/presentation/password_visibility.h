#pragma once

#include <QList>

namespace velmora {

class AppTextField;

// One eye button that shows or hides the text of one or more password fields together.
void addPasswordVisibilityToggle(AppTextField* owner, const QList<AppTextField*>& fields);

} // namespace velmora
