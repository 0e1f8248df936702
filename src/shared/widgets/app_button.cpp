/*
 * Hands label, action and parent to the base button, then sets icon, hover growth, width and
 * loading state, keeping nothing itself.
 */
#include "shared/widgets/app_button.h"

namespace velmora {

AppButton::AppButton(const QString& label, Action onPressed, const std::optional<QString>& icon,
                     bool loading, bool expand, QWidget* parent)
    : ActionButton(label, std::move(onPressed), parent)
{
    setIconName(icon.value_or(kDefaultIcon.toString()));
    setGrowsOnHover(true);
    setExpand(expand);
    setLoading(loading);
}

} // namespace velmora

#include "moc_app_button.cpp"
