#pragma once

#include "shared/widgets/app_text_field.h"

namespace velmora {

// One text field of a form, described once: the object name tests and style rules reach it by,
// the field's own configuration (label, hint, kind, maximum length, rule, formatters, …) and the
// text it starts with.
struct FormField {
    QString name = {};
    AppTextFieldConfig config = {};
    QString text = {};
};

// The text field `field` describes, inside `parent`.
AppTextField* makeFormField(FormField field, QWidget* parent);

} // namespace velmora
