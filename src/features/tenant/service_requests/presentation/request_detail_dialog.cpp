/*
 * Shows one service request in a modal and sends replies and status changes for it. The first show
 * event starts a read, and its result is stored in `m_request`, from which the details, the
 * buttons and the modal's title are rebuilt. Replies and status changes run through the shared
 * submission, then read the request again before the page is told to reload. The input fields are
 * created once and moved between rebuilds, while everything else in the details is thrown away
 * each time. Asynchronous steps hold a guarded pointer, as the view may be gone when they finish.
 */
#include "features/tenant/service_requests/presentation/request_detail_dialog.h"

#include "core/async/guarded.h"
#include "features/tenant/service_requests/domain/request_actions.h"
#include "features/tenant/service_requests/domain/request_labels.h"
#include "features/tenant/service_requests/presentation/reject_request_dialog.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/format/date_formats.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/status_chip.h"
#include "shared/loading/page_load.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_modal_section.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/check_row.h"
#include "shared/widgets/indeterminate_bar.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr qreal kRequestDetailBarrierOpacity = 0.76;
constexpr int kRequestDetailMaxWidth = 760;

// A rounded block on a faint fill: the reporter's block, and the bubbles of the conversation
// (internal notes on an amber tint of their own).
class RequestDetailBlock final : public QWidget {
public:
    explicit RequestDetailBlock(bool internal, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_internal(internal)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(14, 12, 14, 12);
        column->setSpacing(6);
        // The texts and chips on the block read against its fill.
        setPaintedFill(this, [internal](const VelmoraTokens& tokens) {
            return requestBlockFill(tokens, internal);
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& tokens = velmoraTokens(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The half-pixel inset keeps the one-pixel outline inside the widget. On a block 100 wide
        // the path runs from 0.5 to 99.5, so the stroke covers 0 to 100 and is not cut at the
        // edge.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
        painter.fillPath(shape, requestBlockFill(tokens, m_internal));
        painter.setPen(QPen(m_internal ? withOpacity(QColor::fromRgb(kWarningToneRgb), 0.35)
                                       : tokens.glassBorder,
                            1));
        painter.drawPath(shape);
    }

private:
    // Used both for painting and for the fill announced in the constructor, so the colour the
    // texts are matched to is the one drawn.
    static QColor requestBlockFill(const VelmoraTokens& tokens, bool internal)
    {
        return internal ? withOpacity(QColor::fromRgb(kWarningToneRgb), 0.12)
                        : withOpacity(tokens.textPrimary, 0.045);
    }

    bool m_internal;
};

// The returned row has no parent yet; the caller must put it in a layout, which then takes over
// the row and its widgets. The icon is aligned to the top so that it stays beside the first line
// when the text wraps.
QHBoxLayout* requestDetailIconLine(const QString& icon, QWidget* text)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(8);
    row->addWidget(new MaterialIconView(icon, 17, TokenLabel::Role::Muted), 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return row;
}

QWidget* requestMessageBubble(const RequestMessageModel& message, int index)
{
    auto* bubble = new RequestDetailBlock(message.isInternal);
    bubble->setObjectName(u"requestMessage-"_s + QString::number(index));
    // The cast relies on the block's constructor installing a `QVBoxLayout`. Changing the layout
    // type there breaks this and the reporter's block in `rebuildDetails`.
    auto* column = static_cast<QVBoxLayout*>(bubble->layout());
    auto* head = new QHBoxLayout();
    head->setSpacing(8);
    head->addWidget(makeTokenLabel(message.authorName, {.role = TokenLabel::Role::Primary,
                                                        .weight = QFont::Bold,
                                                        .wrap = true,
                                                        .name = u"messageAuthor"_s,
                                                        .selectable = true}));
    if (message.isInternal) {
        auto* chip = new StatusChip(u"İç not"_s, StatusTone::warning, u"lock_outline"_s);
        chip->setObjectName(u"internalNoteChip"_s);
        head->addWidget(chip);
    }
    // The stretch takes the spare width, which pushes the time to the right edge with or without
    // the internal chip.
    head->addStretch(1);
    head->addWidget(
        makeTokenLabel(formatDayTime(message.createdAt), {.role = TokenLabel::Role::Muted,
                                                          .size = 12,
                                                          .wrap = true,
                                                          .name = u"messageTime"_s,
                                                          .selectable = true}));
    column->addLayout(head);
    column->addWidget(
        makeTokenLabel(message.body, {.wrap = true, .name = u"messageBody"_s, .selectable = true}));
    return bubble;
}

} // namespace

RequestDetailView::RequestDetailView(OperationsRepository operations, QString id,
                                     PageContext context, std::function<void()> reloadPage,
                                     QWidget* parent)
    : QWidget(parent)
    , m_operations(std::move(operations))
    , m_id(std::move(id))
    , m_context(std::move(context))
    , m_reloadPage(std::move(reloadPage))
{
    setObjectName(u"requestDetailView"_s);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(14);
    m_loadingLine = new IndeterminateBar(3, this);
    m_loadingLine->setObjectName(u"requestDetailLoading"_s);
    m_column->addWidget(m_loadingLine);
    // "Kapat" closes with whether anything changed; "Çözüldü olarak kapat" is the primary
    // action, the reply and the other statuses are the form's further actions.
    m_resolve = new AppButton(u"Çözüldü olarak kapat"_s, {}, u"check"_s);
    // `m_resolve` must exist by now, as the submission adopts it as its submit button. The cancel
    // value is a callback so that `m_changed` is read when it is asked for; taken now it would be
    // false for good.
    m_submission =
        new FormSubmission(this,
                           {.cancelText = u"Kapat"_s,
                            .submitButton = m_resolve,
                            .cancelName = u"closeRequestButton"_s,
                            .cancelValue = [this] { return QVariant::fromValue(m_changed); },
                            .submitName = u"closeRequestAsResolvedButton"_s,
                            .errorName = u"requestDetailError"_s},
                           [this] { return statusRequest(u"CLOSED"_s, std::nullopt); });
    // A status that failed says so in a snack bar too; a reply only in the error line.
    connect(m_submission, &FormSubmission::failed, this,
            [this](QAbstractButton* action, const QString& message) {
                // The comparison happens when a failure arrives, so `m_send` is set by then
                // although it is created further down.
                if (action != m_send)
                    m_context.showSnack(message, {.kind = SnackBarKind::Error});
            });
    m_column->addWidget(m_submission->errorLine());

    // Inputs that outlive every new reading of the request.
    m_reply = new AppTextField({.label = u"Yanıt yaz"_s, .maxLines = 3}, this);
    m_reply->setObjectName(u"replyField"_s);
    m_replyRow = new QWidget(this);
    auto* replyRow = new QHBoxLayout(m_replyRow);
    replyRow->setContentsMargins(0, 0, 0, 0);
    auto* internal = new CheckRow(u"İç not (sakin görmesin)"_s, m_replyRow);
    internal->setObjectName(u"internalRow"_s);
    m_internal = internal->box();
    m_internal->setObjectName(u"internalCheck"_s);
    replyRow->addWidget(internal, 1);
    m_send = new AppButton(u"Gönder"_s, {}, u"send"_s, false, false, m_replyRow);
    m_send->setObjectName(u"sendReplyButton"_s);
    replyRow->addWidget(m_send);
    m_note = new AppTextField({.label = u"Yapılan işlem"_s, .maxLines = 2}, this);
    m_note->setObjectName(u"noteField"_s);
    // These inputs are children of the view but sit in no layout before the first read. Left
    // visible, they would appear with the view, loose in its corner. `rebuildDetails` shows them
    // once they have a place.
    for (QWidget* kept :
         {static_cast<QWidget*>(m_reply), m_replyRow, static_cast<QWidget*>(m_note)})
        kept->hide();

    m_submission->addAction(m_send, [this] { return replyRequest(); });
    m_reject = new OutlinedButton(u"İşlemi reddet"_s, u"cancel"_s, OutlinedButton::IconTone::Error);
    m_reject->setObjectName(u"rejectRequestButton"_s);
    // The rejection asks for its reason first; the answer sends it (`confirmReject`).
    m_submission->addAction(m_reject, [this]() -> FormSubmission::Request {
        // The click itself starts no run, which is why it returns no request. If a reason is
        // given, `setStatus` later submits on this same button.
        confirmReject();
        return std::nullopt;
    });
    m_start = new OutlinedButton(u"İşleme al"_s, u"play_arrow"_s);
    m_start->setObjectName(u"startRequestButton"_s);
    m_submission->addAction(m_start,
                            [this] { return statusRequest(u"IN_PROGRESS"_s, std::nullopt); });
    updateActions();
}

QList<QWidget*> RequestDetailView::actions() const
{
    // The send button is left out because it sits in the reply row inside the body, not in the
    // footer.
    return {m_submission->cancelButton(), m_reject, m_start, m_resolve};
}

// Worked out from the button that is running, so there is no second flag to keep in step. The last
// line takes whatever is not send, reject or start as the resolve button, hence "CLOSED". A
// further action would need its own branch before it.
std::optional<QString> RequestDetailView::busyAction() const
{
    const QAbstractButton* running = m_submission->runningAction();
    if (!running)
        return std::nullopt;
    if (running == m_send)
        return request_actions::kReply;
    if (running == m_reject)
        return u"REJECTED"_s;
    return running == m_start ? u"IN_PROGRESS"_s : u"CLOSED"_s;
}

// The counterpart of `busyAction` for status changes. A status other than "REJECTED" and
// "IN_PROGRESS" runs on the resolve button, so "RESOLVED" would also be reported as "CLOSED" while
// busy.
QAbstractButton* RequestDetailView::statusButton(const QString& status) const
{
    if (status == u"REJECTED")
        return m_reject;
    return status == u"IN_PROGRESS" ? static_cast<QAbstractButton*>(m_start) : m_resolve;
}

void RequestDetailView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again, so the flag limits this automatic
    // read to the first one.
    if (m_started)
        return;
    m_started = true;
    load();
}

QFuture<void> RequestDetailView::load()
{
    m_loadingLine->show();
    QPointer<RequestDetailView> self(this);
    // The continuation takes the future rather than its value, so it also runs when the read
    // failed. `result()` then rethrows inside the try block, which keeps the error out of the
    // returned future. Callers can chain on `load` without handling a failure.
    return m_operations.getRequest(m_id).then([self](QFuture<ServiceRequestModel> done) {
        if (!self)
            return;
        try {
            self->showRequest(done.result());
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            // A cancelled read ends without a message. After a failed one, `m_request` and the
            // details keep what the last successful read gave them.
            if (!isCancellation(error))
                self->m_submission->showError(tenantApiMessage(error));
        }
        self->m_loadingLine->hide();
    });
}

void RequestDetailView::showRequest(const ServiceRequestModel& request)
{
    // Stored first because the three calls below read `m_request` and not the argument. The note
    // field follows the stored note on each reading, and is emptied when there is none.
    m_request = request;
    m_note->setText(request.resolutionNote.value_or(QString()));
    rebuildDetails();
    updateActions();
    updateFrame();
}

void RequestDetailView::rebuildDetails()
{
    // Needs a request to be present; `showRequest` sets it just before calling. The dereference is
    // not checked.
    const ServiceRequestModel& request = *m_request;
    // The inputs move into the new sections; the old ones go with what they showed.
    for (QWidget* kept :
         {static_cast<QWidget*>(m_reply), m_replyRow, static_cast<QWidget*>(m_note)}) {
        kept->hide();
        // Deleting a widget deletes its children, and after the first build these inputs are
        // children of the old sections. Without the move back to the view, the delete below would
        // destroy them and leave the member pointers dangling.
        kept->setParent(this);
    }
    // Null on the first build, where the delete does nothing. Later the layout drops the deleted
    // widget by itself, so `m_column` holds one details widget at a time.
    delete m_details;
    m_details = new QWidget(this);
    m_details->setObjectName(u"requestDetails"_s);
    auto* column = new QVBoxLayout(m_details);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    auto* chips = new QWidget(m_details);
    chips->setObjectName(u"requestChips"_s);
    auto* chipRow = new WrapLayout(8, Qt::AlignLeft, chips);
    chipRow->addWidget(new StatusChip(request_labels::requestStatusLabel(request.status),
                                      request_labels::requestTone(request.status)));
    chipRow->addWidget(new StatusChip(request_labels::requestPriorityLabel(request.priority),
                                      request_labels::requestPriorityTone(request.priority)));
    chipRow->addWidget(new StatusChip(request_labels::requestCategoryLabel(request.category)));
    if (const auto role = request.reporterRoleLabel())
        chipRow->addWidget(new StatusChip(*role, StatusTone::neutral, u"badge"_s));
    column->addWidget(chips);

    // The request itself: who, where, how to reach them, and what they wrote.
    auto* detailBody = new QWidget();
    auto* detailColumn = new QVBoxLayout(detailBody);
    detailColumn->setContentsMargins(0, 0, 0, 0);
    detailColumn->setSpacing(12);
    auto* block = new RequestDetailBlock(false);
    auto* blockColumn = static_cast<QVBoxLayout*>(block->layout());
    blockColumn->addLayout(requestDetailIconLine(
        u"person_outline"_s, makeTokenLabel(u"Oluşturan: "_s + request.reporterSummary(),
                                            {.role = TokenLabel::Role::Primary,
                                             .weight = QFont::Bold,
                                             .wrap = true,
                                             .name = u"detailReporter"_s,
                                             .selectable = true})));
    // A request without a unit is placed in the common area. Property "A" with unit "5" reads "A ·
    // 5", and without a unit "A · Ortak alan".
    const QString place = request.unitLabel ? u" · "_s + *request.unitLabel : u" · Ortak alan"_s;
    blockColumn->addLayout(requestDetailIconLine(
        u"meeting_room"_s,
        makeTokenLabel(u"Bağımsız bölüm: "_s + request.propertyName + place,
                       {.wrap = true, .name = u"detailPlace"_s, .selectable = true})));
    const QString contact = request.reporterContactSummary();
    // A reporter without contact details gets no line at all, rather than a phone icon beside an
    // empty text.
    if (!contact.isEmpty()) {
        blockColumn->addLayout(requestDetailIconLine(
            u"phone"_s,
            makeTokenLabel(contact,
                           {.wrap = true, .name = u"detailContact"_s, .selectable = true})));
    }
    detailColumn->addWidget(block);
    detailColumn->addWidget(makeTokenLabel(
        request.description, {.wrap = true, .name = u"detailDescription"_s, .selectable = true}));
    column->addWidget(new AppModalSection(u"assignment"_s, u"Talep detayı"_s,
                                          u"Oluşturan: "_s + request.reporterSummary() + u" · "_s
                                              + formatDayTime(request.createdAt),
                                          detailBody));

    // The conversation, then the reply.
    auto* talkBody = new QWidget();
    auto* talkColumn = new QVBoxLayout(talkBody);
    talkColumn->setContentsMargins(0, 0, 0, 0);
    talkColumn->setSpacing(10);
    if (request.messages.isEmpty()) {
        talkColumn->addWidget(
            makeTokenLabel(u"Henüz mesaj yok."_s, {.role = TokenLabel::Role::Muted,
                                                   .wrap = true,
                                                   .name = u"noMessages"_s,
                                                   .selectable = true}));
    }
    for (int i = 0; i < request.messages.size(); ++i)
        talkColumn->addWidget(requestMessageBubble(request.messages.at(i), i));
    // Adding an input to a layout makes it a child of that section's body, which is why the next
    // rebuild has to take it out first.
    talkColumn->addWidget(m_reply);
    talkColumn->addWidget(m_replyRow);
    column->addWidget(new AppModalSection(u"forum"_s, u"Yazışma"_s,
                                          u"İç not olarak işaretlenen mesajları sakin göremez."_s,
                                          talkBody));

    // The result note, or the reason of a rejection.
    const bool rejected = request.status == u"REJECTED";
    // The same field serves as result note and as rejection reason, and it outlives the rebuild.
    // Its label and read-only state are therefore set in both cases, or they would linger from the
    // previous status.
    m_note->setLabel(rejected ? u"Ret gerekçesi"_s : u"Yapılan işlem"_s);
    // Busy is passed as false because only the status matters here: the details are not rebuilt
    // when an action merely starts or ends.
    m_note->setReadOnly(!request_actions::offered(request.status, false).noteEditable);
    auto* noteBody = new QWidget();
    auto* noteColumn = new QVBoxLayout(noteBody);
    noteColumn->setContentsMargins(0, 0, 0, 0);
    noteColumn->addWidget(m_note);
    auto* noteSection = new AppModalSection(
        rejected ? u"block"_s : u"task_alt"_s, rejected ? u"Ret gerekçesi"_s : u"Sonuç notu"_s,
        rejected ? u"Talebin reddedilme açıklaması."_s : u"Kapatırken sakine gösterilecek özet."_s,
        noteBody);
    noteSection->setObjectName(u"noteSection"_s);
    column->addWidget(noteSection);

    // The `hide()` calls made earlier are explicit, so Qt would keep these inputs hidden even when
    // the section around them is shown. They have to be shown again by hand.
    for (QWidget* kept :
         {static_cast<QWidget*>(m_reply), m_replyRow, static_cast<QWidget*>(m_note)})
        kept->show();
    m_column->addWidget(m_details);
}

void RequestDetailView::updateFrame()
{
    // The modal is looked up at each call, because the view does not know it at construction.
    // Without a modal around the view there is no frame to update, and the method does nothing.
    AppModal* modal = AppModal::containing(this);
    if (!modal || !m_request)
        return;
    modal->setTitle(m_request->title);
    modal->setSubtitle(m_request->referenceNo + u" · "_s + m_request->locationAndReporterLabel());
}

void RequestDetailView::updateActions()
{
    // Before the first read the status is empty. The status buttons are hidden then, so what is
    // offered for an empty status is not seen in the footer.
    const QString status = m_request ? m_request->status : QString();
    // What runs meanwhile the submission rules out itself.
    const auto offered = request_actions::offered(status, false);
    m_submission->setActionReady(m_send, offered.reply);
    const bool read = m_request.has_value();
    // Visibility depends on a request having been read, readiness on its status. A button that the
    // status does not offer thus stays in the footer and is merely not ready.
    m_reject->setVisible(read);
    m_start->setVisible(read);
    m_resolve->setVisible(read);
    m_submission->setActionReady(m_reject, offered.reject);
    m_submission->setActionReady(m_start, offered.start);
    m_submission->setReady(offered.close);
}

void RequestDetailView::sendReply()
{
    // Takes the same path as a click on the send button, so the one-at-a-time rule covers calls
    // from code too.
    m_submission->submit(m_send, [this] { return replyRequest(); });
}

std::optional<QFuture<QVariant>> RequestDetailView::replyRequest()
{
    const QString text = m_reply->text();
    // Blank text starts no request. Other text is passed on as the field returns it, without
    // trimming, unlike the note in `statusRequest`.
    if (InputRules::isBlank(text))
        return std::nullopt;
    QPointer<RequestDetailView> self(this);
    // The action ends once the request was read again and the page told.
    return m_operations
        .addRequestMessage(m_id, {.body = text, .isInternal = m_internal->isChecked()})
        .then([self] {
            if (!self)
                return QtFuture::makeReadyFuture();
            // Reached only when the service accepted the message, since a failure skips these
            // continuations. The text of a failed reply therefore stays in the field for another
            // try.
            self->m_reply->setText({});
            self->m_changed = true;
            // Returning the future of `load` nests it, and `unwrap()` flattens it again, so the
            // page reload below waits for the reading to settle. As `load` does not fail, the page
            // is told even when that reading went wrong.
            return self->load();
        })
        .unwrap()
        .then([self] {
            if (self)
                self->m_reloadPage();
            return QVariant();
        });
}

void RequestDetailView::setStatus(const QString& status, const std::optional<QString>& noteOverride)
{
    // Submitting on the button that belongs to the status lets `busyAction` name the right one.
    // The arguments are captured by value, so the callback does not depend on the caller's
    // variables.
    m_submission->submit(statusButton(status), [this, status, noteOverride] {
        return statusRequest(status, noteOverride);
    });
}

std::optional<QFuture<QVariant>>
RequestDetailView::statusRequest(const QString& status, const std::optional<QString>& noteOverride)
{
    // An override, such as the reason from `confirmReject`, wins over the field. After trimming, "
    // done " is sent as "done", while a note of spaces only becomes no note at all.
    const QString note = noteOverride.value_or(m_note->text()).trimmed();
    RequestUpdate update{.status = status,
                         .resolutionNote =
                             note.isEmpty() ? std::nullopt : std::optional<QString>(note)};
    QPointer<RequestDetailView> self(this);
    return m_operations.updateRequest(m_id, update)
        .then([self](const ServiceRequestModel& request) {
            if (!self)
                return QtFuture::makeReadyFuture();
            self->m_changed = true;
            // The service's answer is shown at once, so the new status and buttons do not wait for
            // the second reading. Should that reading fail, they stay on screen.
            self->showRequest(request);
            return self->load();
        })
        .unwrap()
        .then([self, status] {
            // Checked again because the view may have been destroyed while the request was being
            // read.
            if (self) {
                self->m_reloadPage();
                // The message follows the status that was sent, not the one in `m_request`, which
                // the second reading may have replaced.
                self->m_context.showSnack(request_actions::doneText(status),
                                          {.kind = SnackBarKind::Success});
            }
            return QVariant();
        });
}

void RequestDetailView::confirmReject()
{
    // Stops the question from opening over an action that is still running, as its answer could
    // not be submitted then.
    if (m_submission->isRunning())
        return;
    whenDone(
        showRejectRequestDialog(this, m_note->text().trimmed()), this,
        [this](std::optional<QString> reason) {
            // No reason means the question was cancelled; the note field and the request stay as
            // they were.
            if (!reason)
                return;
            // Written to the field before sending. If the change fails, the reason is still there,
            // and the next question opens with it filled in.
            m_note->setText(*reason);
            setStatus(u"REJECTED"_s, reason);
        },
        [](std::exception_ptr) {});
}

QFuture<std::optional<bool>> showRequestDetailDialog(QWidget* parent, const PageContext& context,
                                                     OperationsRepository operations,
                                                     const QString& id,
                                                     std::function<void()> reloadPage)
{
    auto* view = new RequestDetailView(std::move(operations), id, context, std::move(reloadPage));
    // The close value may be asked for when the view is already gone; the guard then gives false
    // instead of reading a deleted object. It yields a bool, as the "Kapat" button's value does,
    // to match `show<bool>`.
    QPointer<RequestDetailView> guard(view);
    // Title and subtitle are placeholders that `updateFrame` replaces after the first successful
    // read. If that read fails, they stay.
    return AppModal::show<bool>(
        parent, {.icon = u"support_agent"_s,
                 .title = u"Talep"_s,
                 .subtitle = u"Yükleniyor…"_s,
                 .body = view,
                 .actions = view->actions(),
                 .maxWidth = kRequestDetailMaxWidth,
                 .closeValue = [guard] { return QVariant::fromValue(guard && guard->changed()); },
                 .barrierOpacity = kRequestDetailBarrierOpacity});
}

} // namespace velmora

#include "moc_request_detail_dialog.cpp"
