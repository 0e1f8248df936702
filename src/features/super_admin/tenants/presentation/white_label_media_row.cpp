/*
 * Builds one row of the media list from an item: an emoji tile on the left, then title with chips,
 * file details, an optional description and the action buttons. The row is a snapshot: colours,
 * chips and buttons are fixed from the item when it is built, so a changed item needs a new row.
 * Presses go to the callbacks in `actions`, each with the row's own copy of the item.
 */
#include "features/super_admin/tenants/presentation/white_label_media_row.h"

#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/tenants/domain/white_label_media_rules.h"
#include "features/super_admin/tenants/presentation/white_label_media_parts.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QBoxLayout>
#include <QFrame>

using namespace Qt::StringLiterals;

namespace velmora {

namespace palette = console_palette;

QWidget* whiteLabelMediaRow(const WhiteLabelMediaItemModel& item,
                            const WhiteLabelMediaRowActions& actions)
{
    // The id keeps object names apart between rows, and the parts append to this name: id "7"
    // gives "wl_media_item_7" and "wl_media_item_7Title". The buttons use prefixes of their own,
    // such as "wl_bind_btn_7".
    const QString name = u"wl_media_item_"_s + item.id;
    // A bound item gets a green fill at 0.08. An unbound one has a fill opacity of 0.0, which
    // leaves just the grey outline that tinted draws at its fixed strength.
    auto* row = media_parts::tinted(
        name, QColor::fromRgba(item.isBound ? palette::kGreen : palette::kCoolGrey),
        item.isBound ? 0.08 : 0.0);
    auto* outer = new QHBoxLayout(row);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(12);
    auto* square = media_parts::tinted(name + u"Emoji"_s, QColor::fromRgba(palette::kPurple), 0.15);
    square->setFixedSize(42, 42);
    auto* squareLayout = new QVBoxLayout(square);
    squareLayout->setContentsMargins(0, 0, 0, 0);
    auto* emoji = makeTokenLabel(console_labels::emoji(item.category),
                                 {.role = TokenLabel::Role::Primary, .size = 18});
    emoji->setAlignment(Qt::AlignCenter);
    squareLayout->addWidget(emoji);
    // Aligned to the top, so the tile stays level with the title when wrapped text makes the row
    // taller.
    outer->addWidget(square, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    // The wrapping layout sits on a widget of its own, so that in a narrow row the chips move to
    // the next line below the title.
    auto* titleHost = new QWidget;
    auto* titleWrap = new WrapLayout(6, Qt::AlignLeft);
    titleHost->setLayout(titleWrap);
    titleWrap->addWidget(makeTokenLabel(item.title, {.role = TokenLabel::Role::Primary,
                                                     .size = 14,
                                                     .weight = QFont::Bold,
                                                     .name = name + u"Title"_s}));
    auto* category =
        new StatusChip(console_labels::label(item.category), QColor::fromRgba(palette::kPurple));
    category->setObjectName(name + u"Category"_s);
    titleWrap->addWidget(category);
    // The bound state is tested first and wins over the category. Only for an unbound item does
    // the category decide, between an installation document that cannot be bound and a file that
    // could be but is not.
    auto* state = item.isBound ? new StatusChip(u"✓ Yapılandırmaya Bağlı"_s,
                                                QColor::fromRgba(palette::kGreen))
                  : !item.category.isBindable()
                      ? new StatusChip(u"Kurulum Belgesi · Otomatik Çalıştırılmaz"_s,
                                       QColor::fromRgba(palette::kOrange))
                      : new StatusChip(u"Yüklü · Bağlı Değil"_s, QColor::fromRgba(palette::kSlate));
    state->setObjectName(name + u"State"_s);
    titleWrap->addWidget(state);
    texts->addWidget(titleHost);
    // All four values go in with one arg call, so a percent sign and digit in a filename are not
    // taken for a place to fill.
    auto* meta =
        makeTokenLabel(u"%1 · %2 · %3 · %4"_s.arg(
                           item.originalFilename, console_labels::mediaSize(item.sizeBytes),
                           item.contentType, white_label_media_rules::hashText(item.sha256)),
                       {.role = TokenLabel::Role::Muted,
                        .size = 12,
                        .weight = QFont::Normal,
                        .name = name + u"Meta"_s});
    meta->setWordWrap(true);
    texts->addWidget(meta);
    // A description of blanks alone adds no line; any other is shown as stored, since the trimming
    // serves only the test.
    if (item.description && !item.description->trimmed().isEmpty()) {
        auto* description =
            makeTokenLabel(*item.description, {.role = TokenLabel::Role::Secondary, .size = 12});
        description->setWordWrap(true);
        texts->addWidget(description);
    }

    auto* actionsHost = new QWidget;
    auto* buttons = new WrapLayout(4, Qt::AlignLeft);
    actionsHost->setLayout(buttons);
    // Wraps a callback that takes an item into the argumentless one a button calls. Action and
    // item are both copied, so the buttons do not depend on the references passed to this
    // function. With an empty callback the button is still shown, but pressing it does nothing.
    const auto on = [item](const WhiteLabelMediaRowActions::Action& action) {
        return [action, item] {
            if (action)
                action(item);
        };
    };
    // One callback serves both directions: it receives the item and has to tell from `isBound`
    // whether to bind or unbind. Label, icon and tone follow the same flag, so they change
    // together.
    if (item.category.isBindable()) {
        auto* bind =
            new ActionButton(item.isBound ? u"Bağlantıyı Kaldır"_s : u"Yapılandırmaya Bağla"_s,
                             on(actions.bindOrUnbind));
        bind->setObjectName(u"wl_bind_btn_"_s + item.id);
        bind->setIconName(item.isBound ? u"link_off"_s : u"link"_s);
        bind->setLook(ActionButton::Look::Outlined);
        // Unbinding takes a file out of the live configuration, binding puts one in.
        bind->setTone(QColor::fromRgba(item.isBound ? palette::kDarkOrange : palette::kDarkGreen));
        buttons->addWidget(bind);
    }
    // From here on the buttons do not depend on the category or the bound state.
    buttons->addWidget(media_parts::iconButton(
        u"visibility"_s, u"Önizle"_s, u"wl_preview_btn_"_s + item.id, on(actions.preview)));
    buttons->addWidget(media_parts::iconButton(
        u"download"_s, u"İndir"_s, u"wl_download_btn_"_s + item.id, on(actions.download)));
    buttons->addWidget(media_parts::iconButton(u"edit"_s, u"Kategori / Başlık Düzenle"_s,
                                               u"wl_edit_btn_"_s + item.id, on(actions.edit)));
    // The press calls `remove` directly; this row asks for no confirmation, so any such question
    // belongs to the callback.
    buttons->addWidget(media_parts::iconButton(u"delete"_s, u"Sil"_s, u"wl_delete_btn_"_s + item.id,
                                               on(actions.remove),
                                               QColor::fromRgba(palette::kRed)));
    texts->addWidget(actionsHost);
    // The stretch gives the texts all the width the fixed tile leaves. It also hands this layout,
    // created without a parent, and its widgets over to the row.
    outer->addLayout(texts, 1);
    row->setAccessibleName(item.title);
    return row;
}

} // namespace velmora
