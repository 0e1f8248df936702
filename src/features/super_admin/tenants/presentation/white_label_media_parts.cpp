/*
 * Builders shared by the media views, which keep the wording of categories and the look of boxes,
 * dividers and icon buttons the same everywhere. The widgets are returned without a parent, so the
 * caller has to place them in a layout or give them one.
 */
#include "features/super_admin/tenants/presentation/white_label_media_parts.h"

#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/workspace/presentation/kit/console_card_parts.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"

#include <QFrame>

using namespace Qt::StringLiterals;

namespace velmora::media_parts {

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

QString categoryText(WhiteLabelMediaCategory category)
{
    return console_labels::emoji(category) + u' ' + console_labels::label(category);
}

QFrame* tinted(const QString& name, const QColor& color, qreal opacity)
{
    // Only the fill follows `opacity`; the outline stays at 0.30, so an opacity of 0.0 still
    // leaves a visible frame.
    auto* box = new TintBox(TintBox::Tint{withOpacity(color, opacity), withOpacity(color, 0.30)});
    box->setObjectName(name);
    return box;
}

QFrame* divider()
{
    auto* line = console_card::divider();
    line->setObjectName(u"mediaDivider"_s);
    return line;
}

ActionButton* iconButton(const QString& icon, const QString& tip, const QString& name,
                         std::function<void()> action, QColor tone)
{
    // The button has no text, so the tip set below serves as its accessible name too.
    auto* button = new ActionButton({}, std::move(action));
    button->setObjectName(name);
    button->setIconName(icon);
    button->setLook(ActionButton::Look::Text);
    button->setTone(tone);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

} // namespace velmora::media_parts
