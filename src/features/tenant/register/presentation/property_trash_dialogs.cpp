/*
 * Runs two flows: asking for a reason and then deleting a property, and listing deleted properties
 * and then restoring the chosen one. The dialogs only collect an answer, a reason or an id; the
 * repository call is made afterwards, in the continuation of the function that opened the dialog.
 * Both flows report through a shared QPromise: false when nothing was chosen or the opening widget
 * is gone, true after a successful call, and an exception when the list could not be loaded.
 */
#include "features/tenant/register/presentation/property_trash_dialogs.h"

#include "core/async/futures.h"
#include "features/tenant/register/domain/register_form_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// A row of the trash: the property's icon, name and reason, and "Geri yükle".
class TrashRow final : public QWidget {
public:
    TrashRow(const DeletedPropertyModel& property, QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(u"trashRow-"_s + property.id);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(14, 12, 10, 12);
        row->setSpacing(12);
        row->addWidget(new MaterialIconView(u"apartment"_s, 24, TokenLabel::Role::Accent, this));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* name =
            new TokenLabel(property.name, TokenLabel::Role::Primary, 15, QFont::Bold, this);
        name->setObjectName(u"trashName"_s);
        name->setWordWrap(true);
        texts->addWidget(name);
        // A missing reason and an empty one both show the fallback text; a reason made only of
        // spaces is shown as it is.
        const QString reason = property.deletionReason && !property.deletionReason->isEmpty()
                                   ? *property.deletionReason
                                   : u"Neden belirtilmedi"_s;
        auto* because = new TokenLabel(reason, TokenLabel::Role::Muted, 12.5, QFont::Normal, this);
        because->setObjectName(u"trashReason"_s);
        because->setWordWrap(true);
        texts->addWidget(because);
        row->addLayout(texts, 1);
        auto* restore = new TextButton(u"Geri yükle"_s, TextButton::Tone::Accent, this);
        restore->setObjectName(u"restoreProperty"_s);
        restore->setIconName(u"restore"_s);
        // The button text is the same in each row, so the property's name tells the buttons apart
        // for assistive technology.
        restore->setAccessibleDescription(property.name);
        // The row restores nothing itself. It closes the dialog with the property's id as the
        // answer, and showPropertyTrash() makes the call. The id is copied because the row does
        // not keep the model.
        connect(restore, &TextButton::clicked, this,
                [restore, id = property.id] { AppModal::close(restore, id); });
        row->addWidget(restore, 0, Qt::AlignVCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& tokens = velmoraTokens(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(tokens.glassBorder, 1));
        painter.setBrush(withOpacity(tokens.accentFaint, 0.5));
        // The rectangle is inset by half the pen width, so the 1 px border is not cut off at the
        // widget's edges.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    }
};

// Ends a promise that has been started, and may be called once per promise. Finishing is what lets
// the caller's continuation run; a QPromise destroyed unfinished cancels its future instead of
// delivering the value.
template <typename T> void settle(const std::shared_ptr<QPromise<T>>& promise, T value)
{
    promise->addResult(std::move(value));
    promise->finish();
}

} // namespace

PropertyDeleteForm::PropertyDeleteForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"propertyDeleteForm"_s);
    // The question sends nothing itself: the opener moves the property once it has the reason.
    m_submission = new FormSubmission(this,
                                      {.submitText = u"Çöp kutusuna taşı"_s,
                                       .submitIcon = u"delete_outline"_s,
                                       .submitName = u"confirmButton"_s},
                                      [this]() -> FormSubmission::Request {
                                          // m_reason is assigned further down, which works because
                                          // it is read when the lambda runs and not when it is
                                          // created. A text that trashReason() turns down gives
                                          // nullopt, so no answer is sent; otherwise the reason it
                                          // returned becomes the dialog's answer.
                                          if (const auto reason =
                                                  register_rules::trashReason(m_reason->text()))
                                              return FormSubmission::answer(*reason);
                                          return std::nullopt;
                                      });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_reason =
        makeFormField({.name = u"reasonField"_s,
                       .config = {.label = u"İşlem nedeni (zorunlu)"_s, .prefixIcon = u"notes"_s}},
                      this);
    // Submitting from the field takes the same path as the button, so the reason is checked there
    // too.
    connect(m_reason, &AppTextField::submitted, this, &PropertyDeleteForm::confirm);
    column->addWidget(m_reason);
}

TextButton* PropertyDeleteForm::cancelButton() const
{
    return m_submission->cancelButton();
}

AppButton* PropertyDeleteForm::confirmButton() const
{
    return m_submission->appButton();
}

void PropertyDeleteForm::confirm()
{
    m_submission->submit();
}

PropertyTrashList::PropertyTrashList(const QList<DeletedPropertyModel>& deleted, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"propertyTrashList"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    if (deleted.isEmpty()) {
        auto* empty = new TenantEmptyState(u"inventory_2"_s, u"Çöp kutusu boş"_s,
                                           u"Kaldırılmış yapı bulunmuyor."_s, this);
        empty->setObjectName(u"trashEmptyState"_s);
        column->addWidget(empty);
        return;
    }
    // The rows are built once from the given list. Choosing one closes the dialog, so the list has
    // no need to refresh itself.
    for (const DeletedPropertyModel& property : deleted)
        column->addWidget(new TrashRow(property, this));
}

QFuture<bool> showPropertyDelete(QWidget* context, PropertyRepository properties,
                                 const ManagedPropertyModel& property)
{
    auto* form = new PropertyDeleteForm;
    // A QPromise cannot be copied, so it is held by a shared pointer. The continuation's share
    // keeps it alive after this function has returned its future.
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    QPointer<QWidget> opener(context);
    AppModal::show<QString>(
        context, {.icon = u"delete_outline"_s,
                  .title = u"Çöp kutusuna taşı"_s,
                  .subtitle = property.name
                              + u" ve alt hiyerarşisi soft-delete edilecek; geri yüklenebilir."_s,
                  .body = form,
                  .actions = form->submission()->actions(),
                  .maxWidth = 560})
        .then([promise, opener, properties, property](std::optional<QString> reason) mutable {
            // No reason means the dialog was left. A null opener means the widget was destroyed
            // while the question was open; in both cases nothing is deleted and the caller gets
            // false.
            if (!reason || !opener) {
                settle(promise, false);
                return;
            }
            // The dialog has already answered by now, so the caller's future stays open until the
            // delete itself is done. Its reply is replaced by true, the value this flow reports
            // for a change.
            forwardTo(properties.deleteProperty(property, *reason).then([] { return true; }),
                      promise);
        });
    return promise->future();
}

QFuture<std::optional<QString>> openPropertyTrashDialog(QWidget* context,
                                                        const QList<DeletedPropertyModel>& deleted)
{
    // Created without a parent, because it is handed to the modal through the actions below.
    auto* close = new TextButton(u"Kapat"_s, TextButton::Tone::Muted);
    close->setObjectName(u"closeTrash"_s);
    // Dismissing carries no value, unlike the close with an id in TrashRow, and
    // showPropertyTrash() takes the empty answer as nothing chosen.
    QObject::connect(close, &TextButton::clicked, close, [close] { AppModal::dismiss(close); });
    return AppModal::show<QString>(
        context,
        {.icon = u"restore_from_trash"_s,
         .title = u"Yapı çöp kutusu"_s,
         .subtitle = u"Yanlışlıkla kaldırılan yapıları blokları ve bölümleriyle geri yükle."_s,
         .body = new PropertyTrashList(deleted),
         .actions = {close},
         .maxWidth = 650});
}

QFuture<bool> showPropertyTrash(QWidget* context, PropertyRepository properties)
{
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    QPointer<QWidget> opener(context);
    // The list is loaded before a dialog appears. The continuation takes the future rather than
    // its value, so it also runs when loading failed and can pass that failure on.
    properties.listDeletedProperties().then([promise, opener, properties](
                                                QFuture<QList<DeletedPropertyModel>> done) mutable {
        QList<DeletedPropertyModel> deleted;
        try {
            deleted = detail::takeResult(done);
        } catch (...) {
            // The exception has to be stored before finish(), since a finished promise accepts
            // nothing more. The caller then sees the load failure and no dialog opens.
            promise->setException(std::current_exception());
            promise->finish();
            return;
        }
        // The opener may have been destroyed while the list was loading, which leaves no widget to
        // show the dialog over.
        if (!opener) {
            settle(promise, false);
            return;
        }
        openPropertyTrashDialog(opener, deleted)
            .then([promise, opener, properties](std::optional<QString> chosen) mutable {
                // The opener is checked again because time has passed with the dialog open.
                // Without an id or an opener no restore is sent.
                if (!chosen || !opener) {
                    settle(promise, false);
                    return;
                }
                // The promise is handed on here instead of being settled, so true is reported only
                // after the restore has succeeded.
                forwardTo(properties.restoreProperty(*chosen).then([] { return true; }), promise);
            });
    });
    return promise->future();
}

} // namespace velmora

#include "moc_property_trash_dialogs.cpp"
