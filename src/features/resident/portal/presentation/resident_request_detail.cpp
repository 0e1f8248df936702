/*
 * Shows one request as the body of a dialog and lets the resident write to it. The first show
 * event starts load(), which stores the model, has showRequest() build the details from nothing
 * and lets updateFrame() rename the dialog around them. send() posts the text and then loads
 * again, so a new message appears through the fresh reading and is not appended by hand. The write
 * row is a single widget that moves from one set of details to the next, and m_changed leaves as
 * the dialog's result.
 */
#include "features/resident/portal/presentation/resident_request_detail.h"

#include "core/async/guarded.h"
#include "features/resident/portal/domain/resident_request_rules.h"
#include "features/tenant/service_requests/domain/request_labels.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/format/date_formats.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/loading/page_load.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_modal_section.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/indeterminate_bar.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr int kResidentRequestDetailMaxWidth = 720;

// Returns a box without a parent; the layout it is added to takes it over. `index` serves only the
// object name, so the first message is residentRequestMessage-0.
QWidget* residentMessageBox(const RequestMessageModel& message, int index)
{
    auto* box = new GlassSurface(12, 14);
    box->setObjectName(u"residentRequestMessage-"_s + QString::number(index));
    auto* column = static_cast<QVBoxLayout*>(box->layout());
    column->setSpacing(6);
    auto* head = new QHBoxLayout();
    head->setSpacing(8);
    head->addWidget(makeTokenLabel(message.authorName, {.role = TokenLabel::Role::Primary,
                                                        .weight = QFont::Bold,
                                                        .wrap = true,
                                                        .name = u"messageAuthor"_s,
                                                        .selectable = true}),
                    1);
    auto* time = makeTokenLabel(formatDayTime(message.createdAt), {.role = TokenLabel::Role::Muted,
                                                                   .size = 12,
                                                                   .wrap = true,
                                                                   .name = u"messageTime"_s,
                                                                   .selectable = true});
    // Undoes the wrapping asked for in the spec: the time stays on one line, and the author's
    // name, which has the stretch, wraps in the width that is left.
    time->setWordWrap(false);
    head->addWidget(time, 0, Qt::AlignTop);
    column->addLayout(head);
    column->addWidget(
        makeTokenLabel(message.body, {.wrap = true, .name = u"messageBody"_s, .selectable = true}));
    return box;
}

} // namespace

// Builds only the parts that last as long as the dialog. m_details stays null and the write row
// hidden until a reading succeeds, and nothing is read here: that waits for showEvent().
ResidentRequestDetail::ResidentRequestDetail(ResidentRepository repository, QString id,
                                             QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_id(std::move(id))
{
    setObjectName(u"residentRequestDetail"_s);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(14);
    m_loadingLine = new IndeterminateBar(3, this);
    m_loadingLine->setObjectName(u"residentRequestLoading"_s);
    m_loadingLine->hide();
    m_column->addWidget(m_loadingLine);
    m_error = new TenantErrorText(std::nullopt, this);
    m_error->setObjectName(u"residentRequestError"_s);
    m_column->addWidget(m_error);

    // The field outlives every new reading of the request.
    m_writeRow = new QWidget(this);
    m_writeRow->setObjectName(u"residentRequestWriteRow"_s);
    auto* write = new QHBoxLayout(m_writeRow);
    write->setContentsMargins(0, 0, 0, 0);
    write->setSpacing(10);
    m_message = new AppTextField({.label = u"Mesajınız"_s, .maxLines = 3}, m_writeRow);
    m_message->setObjectName(u"residentMessageField"_s);
    write->addWidget(m_message, 1);
    m_send = new AppButton(
        u"Gönder"_s, [this] { send(); }, u"send"_s, false, false, m_writeRow);
    m_send->setObjectName(u"sendMessageButton"_s);
    write->addWidget(m_send, 0, Qt::AlignBottom);
    m_writeRow->hide();

    // Made without a parent and handed out through actions(), since it belongs to the dialog's
    // footer and not to this column. The lambda reads m_changed at the click, so a message sent in
    // between counts.
    m_close = new TextButton(u"Kapat"_s);
    m_close->setObjectName(u"closeResidentRequest"_s);
    connect(m_close, &TextButton::clicked, this, [this] { AppModal::close(m_close, m_changed); });
}

QList<QWidget*> ResidentRequestDetail::actions() const
{
    return {m_close};
}

// Qt sends a show event each time a hidden widget is shown again; m_started lets only the first
// one read the request.
void ResidentRequestDetail::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    load();
}

// Both outcomes end in the same `finish`. On success the details are rebuilt before it runs, so
// `then` already finds the new conversation in place. On failure m_request and the details of the
// last good reading stay as they were.
void ResidentRequestDetail::load(std::function<void()> then)
{
    // The error line stays: it shows the last failure until the dialog closes.
    m_loading = true;
    m_loadingLine->show();
    // Captures `then` by value, because the parameter is gone once load() returns and the answer
    // may come later.
    const auto finish = [this, then] {
        m_loading = false;
        m_loadingLine->hide();
        if (then)
            then();
    };
    whenDone(
        m_repository.request(m_id), this,
        [this, finish](ServiceRequestModel request) {
            m_request = std::move(request);
            showRequest();
            finish();
        },
        [this, finish](std::exception_ptr error) {
            // A cancelled reading is not reported as a failure, but finish() still runs for it:
            // otherwise the loading line would stay and a send() waiting on this load would keep
            // its button busy.
            if (!isCancellation(error))
                m_error->setMessage(tenantApiMessage(error));
            finish();
        });
}

// Needs m_request to be set, which load() does just before the call. Everything but the write row
// is thrown away and built again, so no label has to be updated in place.
void ResidentRequestDetail::showRequest()
{
    const ServiceRequestModel& request = *m_request;
    m_writeRow->hide();
    // Must come before the delete: a widget deletes its children, and the row, with the field and
    // any text typed in it, is a child of the old details after the first reading. On that first
    // call m_details is null and the delete does nothing.
    m_writeRow->setParent(this);
    delete m_details;
    m_details = new QWidget(this);
    m_details->setObjectName(u"residentRequestDetails"_s);
    auto* column = new QVBoxLayout(m_details);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    auto* chips = new QWidget(m_details);
    auto* chipRow = new WrapLayout(8, Qt::AlignLeft, chips);
    auto* status = new StatusChip(request_labels::requestStatusLabel(request.status),
                                  request_labels::requestTone(request.status));
    status->setObjectName(u"residentRequestStatus"_s);
    chipRow->addWidget(status);
    auto* priority = new StatusChip(request_labels::requestPriorityLabel(request.priority),
                                    request_labels::requestPriorityTone(request.priority));
    priority->setObjectName(u"residentRequestPriority"_s);
    chipRow->addWidget(priority);
    column->addWidget(chips);
    column->addWidget(makeTokenLabel(
        request.description, {.wrap = true, .name = u"residentRequestText"_s, .selectable = true}));

    // An empty note counts as no note, so the section never appears with a heading and nothing
    // below it.
    if (request.resolutionNote && !request.resolutionNote->isEmpty()) {
        auto* result = new AppModalSection(
            u"check_circle"_s, u"Yönetimin sonucu"_s, formatDayTime(request.resolvedAt),
            makeTokenLabel(*request.resolutionNote,
                           {.wrap = true, .name = u"residentRequestResult"_s, .selectable = true}));
        result->setObjectName(u"residentRequestResultSection"_s);
        column->addWidget(result);
    }

    auto* talk = new QWidget();
    auto* talkColumn = new QVBoxLayout(talk);
    talkColumn->setContentsMargins(0, 0, 0, 0);
    talkColumn->setSpacing(10);
    // The rules choose which messages are shown, and the box numbers count within that choice:
    // three messages give the names ending in 0, 1 and 2. With none, a placeholder line takes
    // their place; the write row follows in either case.
    const QList<RequestMessageModel> messages = resident_request_rules::residentMessages(request);
    if (messages.isEmpty()) {
        talkColumn->addWidget(
            makeTokenLabel(u"Henüz mesaj yok."_s, {.role = TokenLabel::Role::Muted,
                                                   .wrap = true,
                                                   .name = u"residentNoMessages"_s,
                                                   .selectable = true}));
    }
    for (int i = 0; i < messages.size(); ++i)
        talkColumn->addWidget(residentMessageBox(messages.at(i), i));
    talkColumn->addWidget(m_writeRow);
    // The row was hidden above, and setParent() hides a widget as well, so it has to be shown
    // again in its new place.
    m_writeRow->show();
    column->addWidget(new AppModalSection(u"forum"_s, u"Yazışma"_s,
                                          u"Yönetimle bu talep hakkında konuşun."_s, talk));
    // Deleting the old details also removed them from m_column, so appending puts the new ones
    // back where they were, below the loading line and the error.
    m_column->addWidget(m_details);
    updateFrame();
}

// Replaces the provisional title and subtitle the dialog was opened with. Does nothing when the
// widget sits in no dialog or no request has been read.
void ResidentRequestDetail::updateFrame()
{
    AppModal* modal = AppModal::containing(this);
    if (!modal || !m_request)
        return;
    modal->setTitle(m_request->title);
    modal->setSubtitle(m_request->referenceNo + u" · "_s + formatDayTime(m_request->createdAt));
}

void ResidentRequestDetail::setSending(bool sending)
{
    m_sending = sending;
    m_send->setLoading(sending);
}

// Returns silently while an earlier message is still on its way or when the text is blank.
// m_sending covers the posting and the reading that follows it, so a second call in that time
// posts nothing.
void ResidentRequestDetail::send()
{
    if (m_sending)
        return;
    const QString text = m_message->text();
    if (InputRules::isBlank(text))
        return;
    setSending(true);
    whenDone(
        m_repository.addRequestMessage(m_id, text), this,
        [this] {
            // The field is emptied only here, so a failed message stays in it for another try.
            // m_changed is set before the reading starts and holds even if that reading fails; the
            // button is released only when it has ended.
            m_message->setText({});
            m_changed = true;
            load([this] { setSending(false); });
        },
        [this](std::exception_ptr error) {
            m_error->setMessage(tenantApiMessage(error));
            setSending(false);
        });
}

// The body is created first because the dialog takes its footer from view->actions(). closeValue
// is worked out when the dialog asks for it, not now: true after a sent message, false when none
// was sent or when the guard finds the view already deleted.
QFuture<std::optional<bool>>
showResidentRequestDetail(QWidget* parent, ResidentRepository repository, const QString& id)
{
    auto* view = new ResidentRequestDetail(std::move(repository), id);
    QPointer<ResidentRequestDetail> guard(view);
    return AppModal::show<bool>(
        parent, {.icon = u"support_agent"_s,
                 .title = u"Talebim"_s,
                 .subtitle = u"Yükleniyor…"_s,
                 .body = view,
                 .actions = view->actions(),
                 .maxWidth = kResidentRequestDetailMaxWidth,
                 .closeValue = [guard] { return QVariant::fromValue(guard && guard->changed()); }});
}

} // namespace velmora

#include "moc_resident_request_detail.cpp"
