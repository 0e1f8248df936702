/*
 * Builds the form in which a media record's category, title and description are changed, and
 * returns the typed values as a future. The controls start from the item, FormSubmission reads
 * them into a tuple at the press, AppModal delivers that tuple, and a continuation turns it into
 * the result struct. The item itself is left untouched, so saving the change is up to the caller.
 */
#include "features/super_admin/tenants/presentation/white_label_media_edit_dialog.h"

#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/tenants/presentation/white_label_media_parts.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QBoxLayout>
#include <QFrame>
#include <tuple>

using namespace Qt::StringLiterals;

namespace velmora {

QFuture<std::optional<WhiteLabelMediaEdit>>
showWhiteLabelMediaEditDialog(QWidget* parent, const WhiteLabelMediaItemModel& item)
{
    // The order of this list is also the order of the drop-down's rows, so a position found in it
    // can be used as a row index further down.
    QList<WhiteLabelMediaCategory> options;
    for (const auto& category : WhiteLabelMediaCategory::values()) {
        if (category.supportsExtension(item.fileExtension))
            options.append(category);
    }
    // The current category has to be among the rows, or indexOf would give -1 and the drop-down
    // would open with nothing selected. With options [A, B] and an item of category C the list
    // becomes [C, A, B] and row 0 is selected.
    if (!options.contains(item.category))
        options.prepend(item.category);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* category = new AppDropdownFormField(u"Medya Kategorisi *"_s);
    category->setObjectName(u"mediaEditCategory"_s);
    // Each row carries its category's value as item data; the notice and the answer read that
    // number, not the row index or the text.
    for (const auto& option : options)
        category->addItem(media_parts::categoryText(option), int(option.value()));
    category->setCurrentIndex(int(options.indexOf(item.category)));
    auto* title = new AppTextField({.label = u"Medya Başlığı *"_s, .required = true});
    title->setObjectName(u"mediaEditTitle"_s);
    title->setText(item.title);
    auto* description = new AppTextField({.label = u"Açıklama / Not"_s});
    description->setObjectName(u"mediaEditDescription"_s);
    // A missing description opens as an empty field and, if left so, comes back as an empty
    // string: the result does not tell the two apart.
    description->setText(item.description.value_or(QString()));
    auto* notice =
        media_parts::tinted(u"mediaEditNotice"_s, QColor::fromRgba(console_palette::kOrange), 0.12);
    auto* noticeLayout = new QHBoxLayout(notice);
    auto* noticeText = makeTokenLabel(
        u"Bu dosya şu anda White-label yapılandırmasına bağlı. Kategorisi değiştirildiğinde mevcut "
        "yuva bağlantısı otomatik kaldırılır."_s,
        {.role = TokenLabel::Role::Primary, .size = 12});
    noticeText->setWordWrap(true);
    noticeLayout->addWidget(noticeText);
    notice->setVisible(false);
    // The lambda keeps its own copy of the item, since this function returns while the dialog is
    // still open and the caller's reference may be gone by then. Picking another category for a
    // bound item shows the notice, and going back to the first one hides it again. An unbound item
    // never shows it.
    QObject::connect(
        category, &QComboBox::currentIndexChanged, notice, [notice, category, item](int) {
            notice->setVisible(item.isBound
                               && category->currentData().toInt() != int(item.category.value()));
        });
    column->addWidget(category);
    column->addWidget(title);
    column->addWidget(description);
    column->addWidget(notice);

    // The answers are read at the press, while the fields exist; the caller sends the change.
    using Answers = std::tuple<int, QString, QString>;
    auto* footer = new FormSubmission(
        body,
        {.submitButton = new ActionButton(u"Değişiklikleri Kaydet"_s),
         .cancelName = u"mediaEditCancel"_s,
         .submitName = u"mediaEditSave"_s},
        [category, title, description] {
            // Title and description are taken as typed, without trimming.
            return FormSubmission::answer(
                Answers{category->currentData().toInt(), title->text(), description->text()});
        });
    // Both subtitle values go into one arg call, which fills the places in a single pass: a
    // filename that contains "%2" stays as it is. The continuation works on the delivered values
    // alone and touches no widget, as the dialog's fields may no longer exist when it runs.
    return AppModal::show<Answers>(
               parent, {.icon = u"edit"_s,
                        .title = u"Medya Kategorisi & Başlığını Düzenle"_s,
                        .subtitle = u"%1 (%2) kaydının kategori ve açıklama bilgilerini "
                                    "güncelleyin."_s.arg(item.originalFilename,
                                                         console_labels::mediaSize(item.sizeBytes)),
                        .body = body,
                        .actions = footer->actions(),
                        .maxWidth = 560})
        .then([](const std::optional<Answers>& answers) -> std::optional<WhiteLabelMediaEdit> {
            if (!answers)
                return std::nullopt;
            // The names bind by position. Title and description are both strings, so swapping them
            // here or in the tuple would still compile.
            const auto& [categoryValue, titleText, descriptionText] = *answers;
            return WhiteLabelMediaEdit{WhiteLabelMediaCategoryValue(categoryValue), titleText,
                                       descriptionText};
        });
}

} // namespace velmora
