/*
 * Builds the shared pieces of the console's cards: pills, tinted boxes, dividers, label and value
 * lines, and the card that frames them. The functions keep no state and return new widgets without
 * a parent, so the caller has to place each in a layout or give it an owner. A card hands back its
 * inner layout, to which the caller then adds lines, for example with row().
 */
#include "features/super_admin/workspace/presentation/kit/console_card_parts.h"

#include "features/super_admin/workspace/presentation/kit/console_icon.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/frame_divider.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/token_label_spec.h"

#include <QBoxLayout>
#include <QFrame>

using namespace Qt::StringLiterals;

namespace velmora::console_card {

StatusChip* badge(const QString& value, const QColor& tone, const QString& name)
{
    auto* pill = new StatusChip(value, tone);
    pill->setObjectName(name.isEmpty() ? u"consoleBadge"_s : name);
    return pill;
}

QFrame* box(const QString& name, const QColor& tone)
{
    // Fixed colours: the texts it holds keep the colours their callers gave them.
    auto* tinted = new TintBox(TintBox::Tint{withOpacity(tone, TintBox::kFillOpacity),
                                             withOpacity(tone, TintBox::kBorderOpacity)});
    tinted->setObjectName(name);
    return tinted;
}

QFrame* divider()
{
    return new FrameDivider;
}

void row(QBoxLayout* layout, QWidget* label, QWidget* value)
{
    auto* line = new QHBoxLayout;
    // The label takes the spare width and the value keeps its own; both start at the top, so a
    // label of several lines leaves the value beside its first.
    line->addWidget(label, 1, Qt::AlignTop);
    line->addWidget(value, 0, Qt::AlignTop | Qt::AlignRight);
    layout->addLayout(line);
}

GlassSurface* card(const QString& name, const QString& icon, const QColor& iconTone,
                   const QString& heading, QBoxLayout*& rows, QWidget* trailing)
{
    auto* surface = new GlassSurface(20, 24);
    surface->setObjectName(name);
    auto* body = new QWidget;
    // Overwrites the caller's pointer, whatever it held. The layout belongs to the body widget, so
    // it must not be used once the card is deleted.
    rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(9);
    auto* head = new QHBoxLayout;
    head->addWidget(consoleIcon(icon, iconTone, 20));
    head->addWidget(
        makeTokenLabel(
            heading,
            {.role = TokenLabel::Role::Primary, .size = 16, .weight = QFont::Bold, .wrap = true}),
        1);
    if (trailing)
        head->addWidget(trailing, 0, Qt::AlignVCenter);
    // Heading and divider go into the same layout that is handed out, so what a caller appends
    // lands below them, and an insertion at index 0 would land above the heading.
    rows->addLayout(head);
    rows->addWidget(divider());
    surface->setContent(body);
    return surface;
}

} // namespace velmora::console_card
