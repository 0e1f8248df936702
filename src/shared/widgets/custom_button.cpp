/*
 * Adds no behaviour of its own; it only passes AppButton two fixed arguments, std::nullopt and
 * true.
 */
#include "shared/widgets/custom_button.h"

namespace velmora {

CustomButton::CustomButton(const QString& label, Action onPressed, bool loading, QWidget* parent)
    : AppButton(label, std::move(onPressed), std::nullopt, loading, true, parent)
{
}

} // namespace velmora

#include "moc_custom_button.cpp"
