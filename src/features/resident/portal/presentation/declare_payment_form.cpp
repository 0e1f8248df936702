/*
 * Builds the dialog in which a resident declares a transfer or, when the inputs carry a payment,
 * asks for that payment to be changed. FormSubmission calls request(), which checks the fields and
 * goes on to declare() or requestEdit(). Both first create a record and then send the new files
 * one by one through uploadRest(). The created record and the number of uploaded files stay in the
 * form, so a repeated send continues where the last one stopped. showMedia() redraws the file rows
 * from this state when files are added or removed and when a send starts or ends.
 */
#include "features/resident/portal/presentation/declare_payment_form.h"

#include "core//async/futures.h"
#include "core/async/guarded.h"
#include "core/files/file_picker.h"
#include "core/files/file_size_limits.h"
#include "core/platform/file_picker_platform.h"
#include "core/platform/pdf_view_factory.h"
#include "features/resident/portal/domain/receipt_content_type.h"
#include "features/resident/portal/domain/resident_portal_rules.h"
#include "features/resident/portal/presentation/resident_layouts.h"
#include "shared/documents/picture_decoding.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/app_time_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/secure_document_viewer.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPromise>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Must stay in step with receiptContentType(): jpg and jpeg need no test there because JPEG is its
// fallback, but another extension added only here would be sent as image/jpeg.
const QStringList kDeclareReceiptExtensions{u"pdf"_s, u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s};
constexpr int kDeclareThumbnailSide = 40;

// Shared by the two name fields; each passes its own message so that the error names the right
// field.
std::optional<QString> declareRequiredName(const QString& text, const QString& message)
{
    return InputRules::isBlank(text) ? std::optional<QString>(message) : std::nullopt;
}

// Kilobytes of 1024 bytes with one decimal: 1536 bytes give "1.5 KB". There is no larger unit, so
// 5 MB reads "5120.0 KB".
QString declareSizeText(qint64 bytes)
{
    return QString::number(double(bytes) / 1024.0, 'f', 1) + u" KB";
}

} // namespace

// The empty `payment` is what makes the form a new declaration; to edit, the inputs must carry the
// payment. The bank accounts and the company are not needed here and are left behind.
DeclarePaymentInputs declarePaymentInputs(const ResidentPaymentArguments& arguments,
                                          const ResidentRepository& repository)
{
    return {.repository = repository,
            .units = arguments.units,
            .tenantId = arguments.tenantId,
            .firstName = arguments.firstName,
            .lastName = arguments.lastName,
            .payment = std::nullopt};
}

// Without a payment, `units` must not be empty, because the first one becomes the selection. With
// a payment the list may be empty, since the unit then comes from the payment.
DeclarePaymentForm::DeclarePaymentForm(const PageContext& context, DeclarePaymentInputs inputs,
                                       QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_inputs(std::move(inputs))
{
    setObjectName(u"declarePaymentForm"_s);
    // Read once, so that the key, the suggested payment time and the latest selectable day all
    // come from the same moment.
    const QDateTime now = m_context.now();
    // Points into the member, not into the `inputs` parameter, which has already been moved from.
    const ResidentPaymentModel* payment = m_inputs.payment ? &*m_inputs.payment : nullptr;
    m_selectedUnit = payment ? payment->unitId : m_inputs.units.first().unitId;
    // One key for everything this opening sends: a resend after a lost answer is the same
    // declaration.
    m_idempotencyKey =
        u"resident-"_s + m_selectedUnit + u'-' + QString::number(now.toMSecsSinceEpoch() * 1000);
    // Null when an edited payment belongs to a unit that is no longer listed, hence the checks
    // before each use below.
    const ResidentUnitModel* first = unit(m_selectedUnit);

    // The callback captures only `this`, so it can be handed over before the fields that request()
    // reads have been built.
    m_submission =
        new FormSubmission(this,
                           {.submitText = payment ? u"Düzenleme Talebi Gönder"_s : u"Gönder"_s,
                            .submitIcon = u"send"_s},
                           [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    // With fewer than two units there is nothing to choose, and m_selectedUnit keeps the value set
    // above.
    if (m_inputs.units.size() >= 2) {
        m_unit = new AppDropdownFormField(u"Bağımsız bölüm"_s, this);
        m_unit->setObjectName(u"declareUnitField"_s);
        for (const ResidentUnitModel& each : m_inputs.units)
            m_unit->addOption(resident_portal_rules::unitTitle(each), each.unitId);
        // A payment's unit no longer listed shows the first; the payment's stays chosen.
        m_unit->setValue(std::optional<QString>(m_selectedUnit));
        if (m_unit->currentIndex() < 0)
            m_unit->setCurrentIndex(0);
        // Connected after the initial value is set, so that filling the field cannot run
        // chooseUnit(), which writes to the amount and name fields that do not exist yet.
        connect(m_unit, &AppDropdownFormField::valueChosen, this,
                [this](const QVariant& value) { chooseUnit(value.toString()); });
        column->addWidget(m_unit);
    }

    // Falls back only when the own name is missing. One that is present but empty is kept and
    // leaves the field blank.
    const auto nameOf = [](const std::optional<QString>& own, const std::optional<QString>& other) {
        return own.value_or(other.value_or(QString()));
    };
    // An edit starts with the payer named on the payment, a new declaration with the resident
    // recorded for the unit; the portal's own name is the fallback for both.
    const QString firstName =
        payment ? nameOf(payment->payerFirstName, m_inputs.firstName)
                : nameOf(first ? first->residentFirstName : std::nullopt, m_inputs.firstName);
    const QString lastName =
        payment ? nameOf(payment->payerLastName, m_inputs.lastName)
                : nameOf(first ? first->residentLastName : std::nullopt, m_inputs.lastName);
    auto* names = new QHBoxLayout();
    names->setSpacing(12);
    m_firstName = makeFormField({.name = u"declareFirstName"_s,
                                 .config = {.label = u"Sakin adı"_s,
                                            .prefixIcon = u"person"_s,
                                            .validator =
                                                [](const QString& text) {
                                                    return declareRequiredName(
                                                        text, u"Sakin adı zorunludur."_s);
                                                }},
                                 .text = firstName},
                                this);
    m_lastName = makeFormField({.name = u"declareLastName"_s,
                                .config = {.label = u"Sakin soyadı"_s,
                                           .prefixIcon = u"badge"_s,
                                           .validator =
                                               [](const QString& text) {
                                                   return declareRequiredName(
                                                       text, u"Sakin soyadı zorunludur."_s);
                                               }},
                                .text = lastName},
                               this);
    names->addWidget(m_firstName);
    names->addWidget(m_lastName);
    column->addLayout(names);

    // An edit starts from the declared amount. A new declaration suggests the unit's balance only
    // when it is a debt: 750 is filled in, while 0 or -50 leaves the field empty.
    QString amount;
    if (payment)
        amount = payment->amount.toWireText();
    else if (first && first->balance.sign() > 0)
        amount = first->balance.toWireText();
    m_amount =
        makeFormField({.name = u"declareAmount"_s,
                       .config = {.kind = AppInputKind::Currency,
                                  .label = u"Ödediğiniz tutar (₺)"_s,
                                  .prefixIcon = u"payments"_s,
                                  .required = true,
                                  .validator = [](const QString& text) -> std::optional<QString> {
                                      // Refuses only text that parses to zero or less. Text that
                                      // does not parse passes this check, and request() parses
                                      // again before it sends anything.
                                      const auto parsed = InputRules::tryParseCurrency(text);
                                      if (parsed && parsed->sign() <= 0)
                                          return InputRules::invalidCurrencyMessage();
                                      return std::nullopt;
                                  }},
                       .text = amount},
                      this);
    column->addWidget(m_amount);

    const QDateTime paidAt = payment ? payment->paidAt : now;
    auto* when = new QHBoxLayout();
    when->setSpacing(12);
    // The range runs from 1 January five years back to today; opened in 2026, it starts on 1
    // January 2021.
    m_date = new AppDateField(u"Ödeme tarihi"_s, paidAt.date(), QDate(now.date().year() - 5, 1, 1),
                              now.date(), this);
    m_date->setObjectName(u"declareDate"_s);
    m_time = new AppTimeField(u"Ödeme saati"_s, paidAt.time(), this);
    m_time->setObjectName(u"declareTime"_s);
    when->addWidget(m_date, 1);
    when->addWidget(m_time, 1);
    column->addLayout(when);

    m_reference = makeFormField(
        {.name = u"declareReference"_s,
         .config = {.label = u"Dekont / işlem referansı (opsiyonel)"_s, .prefixIcon = u"tag"_s},
         .text = payment ? payment->bankReference.value_or(QString()) : QString()},
        this);
    column->addWidget(m_reference);
    // The note and the list of existing receipts belong to an edit only. requestEdit() sends both.
    if (payment) {
        m_note = makeFormField(
            {.name = u"declareNote"_s,
             .config = {.label = u"Düzenleme açıklaması (opsiyonel)"_s, .prefixIcon = u"notes"_s},
             .text = {}},
            this);
        column->addWidget(m_note);
        // A working copy: removing a file from it leaves the payment's own list as it was. What
        // remains at sending time is what the request asks to keep.
        m_kept = payment->receipts;
    }

    auto* mediaTop = new QHBoxLayout();
    m_mediaHeading = new TokenLabel({}, TokenLabel::Role::Primary, 14, QFont::Bold, this);
    m_mediaHeading->setObjectName(u"declareMediaHeading"_s);
    mediaTop->addWidget(m_mediaHeading, 1);
    m_addMedia = new AppButton(
        u"Medya Ekle (PDF, JPG, PNG, WEBP)"_s, [this] { pickReceipts(); }, u"add_photo_alternate"_s,
        false, false, this);
    m_addMedia->setObjectName(u"declareAddMedia"_s);
    // Beside the form's own primary action ("Bildir"): outlined.
    m_addMedia->setLook(ActionButton::Look::Outlined);
    mediaTop->addWidget(m_addMedia);
    column->addLayout(mediaTop);
    m_media = new QWidget(this);
    m_media->setObjectName(u"declareMedia"_s);
    auto* media = new QVBoxLayout(m_media);
    media->setContentsMargins(0, 0, 0, 0);
    media->setSpacing(6);
    column->addWidget(m_media);
    column->addWidget(m_submission->errorLine());

    // While a send runs the day, time and files stay as they are being sent.
    connect(m_submission, &FormSubmission::runningChanged, this, [this](bool running) {
        m_date->setEnabled(!running);
        m_time->setEnabled(!running);
        m_addMedia->setEnabled(!running);
        // The remove buttons get their enabled state when a row is built, so the rows must be
        // built again when a send starts or ends.
        showMedia();
    });
    // The first drawing comes last because it needs the heading, the media container and the
    // submission.
    showMedia();
}

// The pointer refers to an element of m_inputs.units and holds only while that list is unchanged.
// An unknown id gives null, which callers must check.
const ResidentUnitModel* DeclarePaymentForm::unit(const QString& unitId) const
{
    for (const ResidentUnitModel& each : m_inputs.units) {
        if (each.unitId == unitId)
            return &each;
    }
    return nullptr;
}

// Stores the choice first, so the id is kept even when the list has no such unit and there is
// nothing to suggest from it.
void DeclarePaymentForm::chooseUnit(const QString& unitId)
{
    m_selectedUnit = unitId;
    const ResidentUnitModel* chosen = unit(unitId);
    if (!chosen)
        return;
    // In a new declaration, choosing a unit with a debt replaces the amount, even a typed one. In
    // an edit the amount is left alone, because it describes a transfer already declared.
    if (!isEditMode() && chosen->balance.sign() > 0)
        m_amount->setText(InputRules::formatCurrencyForEditing(chosen->balance));
    // A name already typed is never replaced.
    if (InputRules::isBlank(m_firstName->text()) && chosen->residentFirstName)
        m_firstName->setText(*chosen->residentFirstName);
    if (InputRules::isBlank(m_lastName->text()) && chosen->residentLastName)
        m_lastName->setText(*chosen->residentLastName);
}

// Cuts the time to whole minutes: 14:35:20 becomes 14:35:00.
QDateTime DeclarePaymentForm::combinedPaidAt() const
{
    const QTime time = m_time->time();
    return QDateTime(m_date->date(), QTime(time.hour(), time.minute()));
}

// Files without content are dropped. The others must go to the end, because m_uploaded counts
// files from the front of the list and an insertion there would shift which ones count as sent.
void DeclarePaymentForm::addReceipts(const QList<NewReceipt>& receipts)
{
    for (const NewReceipt& receipt : receipts) {
        if (!receipt.bytes.isEmpty())
            m_new.append(receipt);
    }
    showMedia();
}

// Changes only the form's copy. The service learns of it through the kept ids that requestEdit()
// sends.
void DeclarePaymentForm::removeKeptReceipt(const QString& receiptId)
{
    m_kept.removeIf([&](const PaymentMediaModel& media) { return media.id == receiptId; });
    showMedia();
}

void DeclarePaymentForm::removeNewReceipt(int index)
{
    // Files already uploaded by a failed send stay uploaded; the rest can still go.
    if (index < m_uploaded || index >= m_new.size())
        return;
    // Later files move down by one, so the indexes held by the old rows are stale until
    // showMedia() rebuilds them.
    m_new.removeAt(index);
    showMedia();
}

// Does nothing without a file picker in the page context. A picker that fails leaves the form as
// it was.
void DeclarePaymentForm::pickReceipts()
{
    const auto platform = m_context.find<FilePickerPlatform>();
    if (!platform)
        return;
    whenDone(
        FilePicker(platform).pickFiles(kDeclareReceiptExtensions), this,
        [this](QList<PickedFile> files) {
            // Read one after another; the picked files are appended together. A file refused
            // (too large or unreadable) is left out and the rest still come; the first refusal
            // is said once, after all were read.
            auto kept = std::make_shared<QList<NewReceipt>>();
            // These live in shared pointers because the reads finish after this callback has
            // returned, and each step needs the same list and the same first error.
            auto refusal = std::make_shared<std::exception_ptr>();
            // The function captures the pointer to itself, which keeps it alive between reads. It
            // has to be cleared at the end, or the cycle would never be released.
            auto next = std::make_shared<std::function<void(qsizetype)>>();
            *next = [this, files, kept, refusal, next](qsizetype at) {
                // Also reached at once when no file was picked; addReceipts() then gets an empty
                // list.
                if (at >= files.size()) {
                    addReceipts(*kept);
                    if (*refusal)
                        m_context.showSnack(tenantApiMessage(*refusal),
                                            {.kind = SnackBarKind::Error});
                    *next = nullptr; // last: it ends this very function
                    return;
                }
                // Reads one file up to the receipt limit, and both outcomes move on to the next
                // index. With three files of which the second is refused, `kept` ends with the
                // first and third, and the message is about the second.
                whenDone(
                    files.at(at).readAsBytes(file_size_limits::kReceiptBytes), this,
                    [files, kept, next, at](QByteArray bytes) {
                        kept->append({bytes, files.at(at).name()});
                        if (*next)
                            (*next)(at + 1);
                    },
                    [refusal, next, at](std::exception_ptr error) {
                        // Later errors are dropped, so the message concerns the first refused
                        // file.
                        if (!*refusal)
                            *refusal = error;
                        if (*next)
                            (*next)(at + 1);
                    });
            };
            (*next)(0);
        },
        [](std::exception_ptr) {});
}

// Rebuilds the whole list instead of patching single rows, so that the indexes, the buttons and
// the heading match the current state.
void DeclarePaymentForm::showMedia()
{
    m_mediaHeading->setText(u"Medya Dosyaları ("_s + QString::number(mediaCount()) + u")");
    QLayout* column = m_media->layout();
    // Without clearing first, each call would add another set of rows below the old ones.
    clearResidentLayout(column);
    const bool running = m_submission->isRunning();
    if (m_kept.isEmpty() && m_new.isEmpty()) {
        auto* hint = new TokenLabel(u"Henüz medya seçilmedi. Birden fazla görsel veya PDF dekont "
                                    u"ekleyip göndermeden önce önizleyebilirsiniz."_s,
                                    TokenLabel::Role::Muted, 13, QFont::Normal, m_media);
        hint->setObjectName(u"declareNoMedia"_s);
        hint->setWordWrap(true);
        column->addWidget(hint);
        return;
    }
    // Builds one row for either kind of file. The caller decides whether the file may be removed
    // at all; a running send disables removal in addition.
    const auto row = [this, running](QWidget* icon, const QString& name, const QString& size,
                                     std::function<void()> onPreview, const QString& removeTip,
                                     bool removable, std::function<void()> onRemove) {
        auto* line = new QWidget(m_media);
        line->setObjectName(u"declareMediaRow"_s);
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        // Callers create the icon without a parent, and the row takes ownership here.
        icon->setParent(line);
        layout->addWidget(icon);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(0);
        auto* nameLabel =
            new TokenLabel(name, TokenLabel::Role::Primary, 13, QFont::DemiBold, line);
        nameLabel->setObjectName(u"declareMediaName"_s);
        texts->addWidget(nameLabel);
        texts->addWidget(new TokenLabel(size, TokenLabel::Role::Muted, 12, QFont::Normal, line));
        layout->addLayout(texts, 1);
        auto* preview = new TextButton(u"Önizle"_s, TextButton::Tone::Accent, line);
        preview->setObjectName(u"declarePreview"_s);
        connect(preview, &TextButton::clicked, this, std::move(onPreview));
        layout->addWidget(preview);
        auto* remove = new TextButton(QString(), TextButton::Tone::Danger, line);
        remove->setObjectName(u"declareRemove"_s);
        remove->setIconName(u"delete_outline"_s);
        remove->setToolTip(removeTip);
        // The button shows only an icon, so the tooltip text also serves as its name for assistive
        // technology.
        remove->setAccessibleName(removeTip);
        remove->setEnabled(!running && removable);
        connect(remove, &TextButton::clicked, this, std::move(onRemove));
        layout->addWidget(remove);
        return line;
    };
    if (!m_kept.isEmpty()) {
        column->addWidget(new TokenLabel(u"Mevcut Yüklü Medyalar:"_s, TokenLabel::Role::Secondary,
                                         13, QFont::DemiBold, m_media));
        for (const PaymentMediaModel& media : m_kept) {
            // The callbacks hold copies of the media record and its id, because the loop's
            // reference points into m_kept, which a removal changes.
            column->addWidget(row(
                new MaterialIconView(media.isPdf() ? u"picture_as_pdf"_s : u"image"_s, 28,
                                     TokenLabel::Role::Accent),
                media.originalFilename, declareSizeText(media.sizeBytes) + u" · Mevcut medya",
                [this, media] {
                    // The form holds only the record of a kept file, not its bytes, so the preview
                    // fetches them from the repository by payment id and receipt id.
                    // m_inputs.payment is set here, since m_kept is filled only when editing.
                    preview(media.originalFilename,
                            [repository = m_inputs.repository, paymentId = m_inputs.payment->id,
                             id = media.id]() mutable {
                                return repository.receiptById(paymentId, id);
                            });
                },
                u"Medyayı kaldır"_s, true, [this, id = media.id] { removeKeptReceipt(id); }));
        }
    }
    if (!m_new.isEmpty()) {
        column->addWidget(
            new TokenLabel(u"Yeni Eklenecek Medyalar (Göndermeden Önce Önizlenebilir):"_s,
                           TokenLabel::Role::Secondary, 13, QFont::DemiBold, m_media));
        // The position matters as well as the file: removal goes by index, and indexes below
        // m_uploaded belong to files already sent.
        for (int index = 0; index < m_new.size(); ++index) {
            const NewReceipt& receipt = m_new.at(index);
            const QString type = receiptContentType(receipt.fileName);
            QWidget* icon = nullptr;
            // Only names with an image type are decoded. A PDF gets a null image and so takes the
            // icon branch, as does a picture that cannot be decoded.
            const QImage image =
                type.startsWith(u"image/") ? decodePicture(receipt.bytes).image : QImage();
            if (!image.isNull()) {
                auto* thumbnail = new QLabel();
                thumbnail->setObjectName(u"declareThumbnail"_s);
                thumbnail->setFixedSize(kDeclareThumbnailSide, kDeclareThumbnailSide);
                // Scaled to cover the square, with the excess cut off by the label's fixed size: a
                // 400 by 300 picture becomes about 53 by 40 and shows in 40 by 40.
                thumbnail->setPixmap(QPixmap::fromImage(
                    image.scaled(kDeclareThumbnailSide, kDeclareThumbnailSide,
                                 Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)));
                icon = thumbnail;
            } else {
                // An undecodable picture still gets the picture icon. The other branch means PDF,
                // the one type from receiptContentType() that is not an image.
                icon = new MaterialIconView(type.startsWith(u"image/") ? u"image"_s
                                                                       : u"picture_as_pdf"_s,
                                            28, TokenLabel::Role::Accent);
            }
            // After a failed send with one file uploaded, m_uploaded is 1: the row at index 0 can
            // no longer be removed, those from index 1 on can.
            column->addWidget(row(
                icon, receipt.fileName, declareSizeText(receipt.bytes.size()),
                [this, receipt, type] {
                    // A new file's bytes are already in memory, so the loader returns a finished
                    // future. It captures a copy of the receipt and does not depend on the list.
                    preview(u"Önizleme · "_s + receipt.fileName, [receipt, type] {
                        return readyFuture(SecureDocumentData{receipt.bytes, type});
                    });
                },
                u"Dosyayı kaldır"_s, index >= m_uploaded,
                [this, index] { removeNewReceipt(index); }));
        }
    }
}

// Without a PdfViewFactory in the page context no viewer opens, not even for a picture.
void DeclarePaymentForm::preview(const QString& title,
                                 std::function<QFuture<SecureDocumentData>()> loader)
{
    if (const auto pdfViews = m_context.find<PdfViewFactory>())
        showSecureDocumentViewer(this, *pdfViews, std::move(loader), title);
}

// The submission's callback. Returning nothing means that the input was refused and no request
// went out; otherwise the future carries the dialog's outcome.
std::optional<QFuture<QVariant>> DeclarePaymentForm::request()
{
    bool valid = true;
    for (AppTextField* field : {m_firstName, m_lastName, m_amount})
        valid = !field->validate() && valid; // every field shows its own message
    // Parsed again because the validators return messages, not the number. This also stops text
    // that the amount field's own validator let through.
    const auto amount = InputRules::tryParseCurrency(m_amount->text());
    if (!valid || !amount || amount->sign() <= 0)
        return std::nullopt;
    const QString first = m_firstName->text().trimmed();
    const QString last = m_lastName->text().trimmed();
    // The names go out trimmed, and the mode decides which of the two sending paths runs.
    return isEditMode() ? requestEdit(*amount, first, last) : declare(*amount, first, last);
}

// Sends the files of m_new in order, starting at m_uploaded, each one only after the previous has
// succeeded. The first error ends the run and fails the future. If the second of three files
// fails, m_uploaded stays at 1 and the next call starts with that second file.
QFuture<void> DeclarePaymentForm::uploadRest(std::function<QFuture<void>(const NewReceipt&)> upload)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    // Holds itself through its own capture, so that it survives until the next answer. Both ends
    // of the run, success and error, clear it to break the cycle.
    auto next = std::make_shared<std::function<void()>>();
    *next = [this, promise, upload, next] {
        // Also the case with no files, or with all of them sent earlier: the future then finishes
        // without an upload.
        if (m_uploaded >= m_new.size()) {
            promise->finish();
            *next = nullptr;
            return;
        }
        whenDone(
            upload(m_new.at(m_uploaded)), this,
            [this, next] {
                ++m_uploaded; // sent: a resend leaves it out
                if (*next)
                    (*next)();
            },
            [promise, next](std::exception_ptr error) {
                // The exception must be set before finish(), since a finished promise accepts no
                // more results or errors.
                promise->setException(error);
                promise->finish();
                *next = nullptr;
            });
    };
    (*next)();
    return promise->future();
}

// Creates the payment, uploads its receipts and ends with the redirect information. The payment
// and its files are separate calls, so the payment can exist although an upload failed.
QFuture<QVariant> DeclarePaymentForm::declare(Money amount, QString first, QString last)
{
    const QDateTime paidAt = combinedPaidAt();
    const ResidentUnitModel* chosen = unit(m_selectedUnit);
    // A unit missing from the list has no title, so its id serves as the label.
    const QString unitLabel = chosen ? resident_portal_rules::unitTitle(*chosen) : m_selectedUnit;
    // The second stage, shared by a first send and a repeated one. It reads m_createdPayment,
    // which must be set before it runs.
    const auto finish = [this, first, last, unitLabel, amount, paidAt] {
        return uploadRest([this](const NewReceipt& receipt) {
                   return m_inputs.repository.uploadReceipt(
                       *m_createdPayment, {.bytes = receipt.bytes,
                                           .fileName = receipt.fileName,
                                           .contentType = receiptContentType(receipt.fileName)});
               })
            .then([this, first, last, unitLabel, amount, paidAt] {
                // Built only after the last upload has succeeded, so declaredAt is the time of
                // completion and not of the click.
                auto record = std::make_shared<DeclaredPaymentRedirectInfo>(
                    DeclaredPaymentRedirectInfo{.tenantId = m_inputs.tenantId,
                                                .payerFirstName = first,
                                                .payerLastName = last,
                                                .unitLabel = unitLabel,
                                                .amount = amount,
                                                .paidAt = paidAt,
                                                .declaredAt = m_context.now()});
                return QVariant::fromValue(
                    DeclarePaymentOutcome(DeclaredPaymentRedirect(std::move(record))));
            });
    };
    // The payment exists from an earlier send whose uploads did not finish. Only the remaining
    // files are sent, and no second payment is declared.
    if (m_createdPayment)
        return finish();
    // Joins the two stages into the one future the submission waits for.
    auto promise = std::make_shared<QPromise<QVariant>>();
    promise->start();
    // The key is the one made in the constructor and does not change between sends of this form.
    whenDone(
        m_inputs.repository.declarePayment({.unitId = m_selectedUnit,
                                            .amount = amount,
                                            .paidAt = paidAt,
                                            .bankReference = m_reference->text(),
                                            .payerFirstName = first,
                                            .payerLastName = last,
                                            .idempotencyKey = m_idempotencyKey}),
        this,
        [this, promise, finish](QString paymentId) {
            // The id is stored before finish() is called, because the uploads need it and a later
            // send uses it to skip this stage.
            m_createdPayment = paymentId;
            forwardTo(finish(), promise);
        },
        [promise](std::exception_ptr error) {
            // Creating the payment failed, so m_createdPayment stays unset and the next send tries
            // again from the start.
            promise->setException(error);
            promise->finish();
        });
    return promise->future();
}

// Follows the same two stages as declare(), but creates an edit request for the existing payment
// and attaches the new files to that request. Its outcome is EditRequestSent, without redirect
// information.
QFuture<QVariant> DeclarePaymentForm::requestEdit(Money amount, QString first, QString last)
{
    const auto finish = [this] {
        // Each upload answers with a media record; the empty continuation drops it, because
        // uploadRest() expects a future without a value.
        return uploadRest([this](const NewReceipt& receipt) {
                   return m_inputs.repository
                       .uploadEditRequestMedia(
                           m_inputs.payment->id, m_editRequest->id,
                           {.bytes = receipt.bytes,
                            .fileName = receipt.fileName,
                            .contentType = receiptContentType(receipt.fileName)})
                       .then([](const PaymentMediaModel&) {});
               })
            .then([] { return QVariant::fromValue(DeclarePaymentOutcome(EditRequestSent{})); });
    };
    // The request this opening made stays the one its files go to: the service refuses a
    // second while the first is under review.
    if (m_editRequest)
        return finish();
    // Lists the existing receipts to keep by their ids. One removed in the form is simply absent,
    // and an empty list means that none was kept.
    QStringList kept;
    for (const PaymentMediaModel& media : m_kept)
        kept.append(media.id);
    auto promise = std::make_shared<QPromise<QVariant>>();
    promise->start();
    whenDone(
        m_inputs.repository.createEditRequest(m_inputs.payment->id,
                                              {.keptReceiptIds = kept,
                                               .proposedUnitId = m_selectedUnit,
                                               .proposedAmount = amount,
                                               .proposedPaidAt = combinedPaidAt(),
                                               .proposedBankReference = m_reference->text(),
                                               .proposedPayerFirstName = first,
                                               .proposedPayerLastName = last,
                                               .note = m_note ? m_note->text() : QString()}),
        this,
        [this, promise, finish](PaymentEditRequestModel request) {
            // Must be stored before finish() runs, since the uploads take the request's id from
            // it.
            m_editRequest = std::move(request);
            forwardTo(finish(), promise);
        },
        [promise](std::exception_ptr error) {
            promise->setException(error);
            promise->finish();
        });
    return promise->future();
}

QFuture<DeclarePaymentOutcome> showDeclarePaymentDialog(QWidget* parent, const PageContext& context,
                                                        DeclarePaymentInputs inputs)
{
    // Read before `inputs` is moved into the form on the next line; afterwards the payment could
    // no longer be relied on here.
    const bool edit = inputs.payment.has_value();
    auto* form = new DeclarePaymentForm(context, std::move(inputs));
    return AppModal::show<DeclarePaymentOutcome>(
               parent,
               {.icon = edit ? u"edit_note"_s : u"upload_file"_s,
                .title = edit ? u"Ödeme Bildirimini Düzenle"_s : u"Ödeme bildir"_s,
                .subtitle = edit ? u"Mevcut ödeme bildiriminizin bilgilerini ve ekli medyalarını "
                                   u"güncelleyerek yönetime düzenleme talebi gönderin."_s
                                 : u"Yaptığınız havalenin bilgilerini girin, medya dosyalarınızı "
                                   u"önizleyin ve gönderin."_s,
                .body = form,
                .actions = form->submission()->actions(),
                .maxWidth = 680,
                .closeButton = false})
        .then([](std::optional<DeclarePaymentOutcome> outcome) {
            // A dialog closed without a result gives a default-constructed outcome, so callers get
            // a value in either case.
            return outcome.value_or(DeclarePaymentOutcome());
        });
}

} // namespace velmora

#include "moc_declare_payment_form.cpp"
