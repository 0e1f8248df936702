/*
 * Builds the small modal parts shared by the personnel screens on top of AppModal: a form dialog
 * saved through a FormSubmission, the category name dialog, a help note and the data of the
 * archive question. The form and category dialogs hand their answer back as a future, so callers
 * go on in a continuation and no function here waits. Nothing here talks to the service; what
 * follows from an answer is the caller's work.
 */
#include "features/tenant/personnel/presentation/personnel_dialogs.h"

#include "core/async/futures.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

// Passing the form to the constructor installs the layout on it, so the caller just adds fields to
// the returned column. The form must not have a layout yet, because Qt refuses a second one.
QVBoxLayout* personnelFormColumn(QWidget* form)
{
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    return column;
}

QFuture<bool> showPersonnelFormDialog(QWidget* context, const QString& icon, const QString& title,
                                      const QString& subtitle, QWidget* form,
                                      FormSubmission* submission)
{
    // The modal answers with an optional that is empty when the dialog was left. Folding that into
    // false gives callers one test: true means saved, and anything else means there is nothing to
    // reload.
    return AppModal::show<bool>(context, {.icon = icon,
                                          .title = title,
                                          .subtitle = subtitle,
                                          .body = form,
                                          .actions = submission->actions(),
                                          .maxWidth = kPersonnelDialogWidth})
        .then([](std::optional<bool> saved) { return saved.value_or(false); });
}

// Returns only the description of the question. The caller asks it and does the archiving after a
// yes.
Question employeeArchiveQuestion(const EmployeeModel& employee)
{
    return {.icon = u"archive"_s,
            .title = u"Personel arşive kaldırılsın mı?"_s,
            .text = employee.fullName + u" silinmez; bütün özlük geçmişiyle geri yüklenebilir."_s,
            .confirmText = u"Arşivle"_s,
            .tone = Question::Tone::Danger,
            .textName = u"employeeArchiveText"_s,
            .cancelName = u"cancelEmployeeArchive"_s,
            .confirmName = u"confirmEmployeeArchive"_s};
}

// Works as the field's validator: the returned text is the message to show, and nullopt means the
// name is accepted. Blanks around the name don't count, so " a " has length 1 and is refused while
// "ab" passes.
std::optional<QString> validateEmployeeCategoryName(const QString& name)
{
    if (InputRules::trimmedLength(name) < 2)
        return u"En az iki karakter girin."_s;
    return std::nullopt;
}

QFuture<std::optional<QString>> showEmployeeCategoryDialog(QWidget* context)
{
    auto* form = new QWidget;
    form->setObjectName(u"employeeCategoryForm"_s);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    AppTextField* name = makeFormField({.name = u"employeeCategoryName"_s,
                                        .config = {.label = u"Kategori adı"_s,
                                                   .hint = u"Örneğin: Teknik ekip"_s,
                                                   .maxLength = kEmployeeCategoryMaxLength,
                                                   .validator = &validateEmployeeCategoryName}},
                                       form);
    column->addWidget(name);
    auto* submission =
        new FormSubmission(form, {.submitText = u"Oluştur"_s, .submitIcon = u"add"_s},
                           [name]() -> FormSubmission::Request {
                               // A result here means the name was refused. Returning no request
                               // then leaves the dialog open with the user's text.
                               if (name->validate())
                                   return std::nullopt;
                               // Trimmed like the length check, so "  Teknik ekip " is answered as
                               // "Teknik ekip".
                               return FormSubmission::answer(name->text().trimmed());
                           });
    // "Oluştur" is the one action: the close icon, Esc or a tap beside the dialog leave it. The
    // answer cannot fail, so the footer needs no failure line either.
    return AppModal::show<QString>(
        context, {.icon = u"category"_s,
                  .title = u"Personel kategorisi oluştur"_s,
                  .subtitle = u"Bu kategori yalnız şirketinizin personelleri için kullanılır."_s,
                  .body = form,
                  .actions = {submission->submitButton()},
                  .maxWidth = kPersonnelDialogWidth});
}

void showEmployeeFieldHelp(QWidget* context, const QString& title, const QString& text)
{
    auto* body = new TokenLabel(text, TokenLabel::Role::Secondary, 14, QFont::Normal);
    body->setObjectName(u"employeeFieldHelpText"_s);
    // Plain text shows characters such as < and & as they were written instead of reading them as
    // markup.
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    auto* done = new AppButton(u"Anladım"_s);
    done->setObjectName(u"employeeFieldHelpDone"_s);
    // The button passes itself to close(), which needs a widget inside the dialog. The value true
    // merely fills the answer; the future from show() is dropped below.
    done->setOnPressed([done] { AppModal::close(done, true); });
    AppModal::show<bool>(context, {.icon = u"help_outline"_s,
                                   .title = title,
                                   .body = body,
                                   .actions = {done},
                                   .maxWidth = 520,
                                   .closeButton = false});
}

} // namespace velmora
