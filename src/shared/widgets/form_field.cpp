/*
 * Turns a form field's description into a text field, named and filled in.
 */
#include "shared/widgets/form_field.h"

namespace velmora {

AppTextField* makeFormField(FormField field, QWidget* parent)
{
    auto* input = new AppTextField(std::move(field.config), parent);
    input->setObjectName(field.name);
    input->setText(field.text);
    return input;
}

} // namespace velmora
