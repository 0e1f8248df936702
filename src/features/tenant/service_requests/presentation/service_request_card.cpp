/*
 * Builds the list card for one service request out of four stacked rows: title with two chips,
 * origin, description and footer. All texts are read from the request once, in the constructor,
 * and only the id is kept, so a changed request needs a new card. A tap on the base surface leaves
 * as openRequested with that id, and the receiver decides what opening means. The lines with free
 * text are elided labels, which keeps their length from changing the card's height.
 */
#include "features/tenant/service_requests/presentation/service_request_card.h"

#include "features/tenant/service_requests/domain/request_labels.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Lines of room held for the description; changing it changes the height of every card alike.
constexpr int kServiceRequestCardDescriptionLines = 2;

} // namespace

// The contact and its separator are added together, so no dangling " · " is left without one:
// reporter "A" with contact "B" gives "Oluşturan: A · B", and with an empty contact "Oluşturan:
// A".
QString ServiceRequestCard::reporterLine(const ServiceRequestModel& request)
{
    QString line = u"Oluşturan: "_s + request.reporterSummary();
    const QString contact = request.reporterContactSummary();
    if (!contact.isEmpty())
        line += u" · "_s + contact;
    return line;
}

ServiceRequestCard::ServiceRequestCard(const ServiceRequestModel& request, QWidget* parent)
    : TappableSurface(18, 22, parent)
    , m_id(request.id)
{
    setObjectName(u"serviceRequestCard-"_s + request.id);
    // The lambda sends the stored m_id and not request.id, since the reference passed to the
    // constructor may be gone by the time of a tap.
    connect(this, &TappableSurface::tapped, this, [this] { emit openRequested(m_id); });
    setAccessibleName(request.title);
    // The base must already have installed a QVBoxLayout: static_cast checks nothing, so another
    // kind of layout there would be undefined behaviour.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(8);

    auto* titleRow = new QHBoxLayout();
    titleRow->setSpacing(8);
    // Every line of the card is one line (the description two, its room kept however short it
    // is), so that every card of the list is as high as the others whatever its request says: the
    // list measures one card for all.
    auto* title = new ElidedLabel(request.title, TokenLabel::Role::Primary, 16, QFont::Bold, this);
    title->setObjectName(u"requestTitle"_s);
    // Stretch 1 gives the title the spare width, while the chips at stretch 0 keep to their own
    // size.
    titleRow->addWidget(title, 1);
    auto* priority =
        new StatusChip(request_labels::requestPriorityLabel(request.priority),
                       request_labels::requestPriorityTone(request.priority), {}, this);
    priority->setObjectName(u"requestPriority"_s);
    titleRow->addWidget(priority, 0, Qt::AlignTop);
    auto* status = new StatusChip(request_labels::requestStatusLabel(request.status),
                                  request_labels::requestTone(request.status), {}, this);
    status->setObjectName(u"requestStatus"_s);
    titleRow->addWidget(status, 0, Qt::AlignTop);
    column->addLayout(titleRow);

    auto* origin = new ElidedLabel(request.referenceNo + u" · "_s
                                       + request_labels::requestCategoryLabel(request.category)
                                       + u" · "_s + request.locationAndReporterLabel(),
                                   TokenLabel::Role::Muted, 13, QFont::Normal, this);
    origin->setObjectName(u"requestOrigin"_s);
    column->addWidget(origin);

    auto* description =
        new ElidedLabel(request.description, TokenLabel::Role::Secondary, 14, QFont::Normal);
    description->setReservedLines(kServiceRequestCardDescriptionLines);
    description->setObjectName(u"requestDescription"_s);
    // The description was made without a parent; adding it to the card's installed layout makes it
    // a child of the card.
    column->addWidget(description);

    auto* footer = new QHBoxLayout();
    footer->setSpacing(6);
    footer->addWidget(new MaterialIconView(u"person_outline"_s, 16, TokenLabel::Role::Muted, this));
    auto* reporter =
        new ElidedLabel(reporterLine(request), TokenLabel::Role::Muted, 14, QFont::Normal);
    reporter->setToolTip(reporter->text());
    reporter->setObjectName(u"requestReporter"_s);
    footer->addWidget(reporter, 1);
    footer->addSpacing(8);
    footer->addWidget(
        new MaterialIconView(u"chat_bubble_outline"_s, 16, TokenLabel::Role::Muted, this));
    auto* messages = new TokenLabel(QString::number(request.messageCount), TokenLabel::Role::Muted,
                                    13, QFont::Normal, this);
    messages->setObjectName(u"requestMessageCount"_s);
    footer->addWidget(messages);
    footer->addSpacing(12);
    auto* activity = new TokenLabel(formatDayTime(request.lastActivityAt), TokenLabel::Role::Muted,
                                    13, QFont::Normal, this);
    activity->setObjectName(u"requestLastActivity"_s);
    footer->addWidget(activity);
    // Attaching the footer row to the card's layout also gives the reporter label, made without a
    // parent, to the card.
    column->addLayout(footer);
}

} // namespace velmora

#include "moc_service_request_card.cpp"
