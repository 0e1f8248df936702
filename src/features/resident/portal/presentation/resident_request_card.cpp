/*
 * Builds the card for one service request in a single pass: the constructor fills the labels from
 * the model and keeps only the id, so a changed request needs a new card. A tap on the surface
 * leaves as openRequested with that id, and the receiver decides what opens. The status label and
 * the card line feed both the visible widgets and the accessible description, so the two say the
 * same.
 */
#include "features/resident/portal/presentation/resident_request_card.h"

#include "features/resident/portal/domain/resident_request_rules.h"
#include "features/tenant/service_requests/domain/request_labels.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr int kResidentRequestDescriptionLines = 2;

} // namespace

ResidentRequestCard::ResidentRequestCard(const ServiceRequestModel& request, QWidget* parent)
    : TappableSurface(18, 20, parent)
    , m_id(request.id)
{
    setObjectName(u"residentRequestCard-"_s + request.id);
    // Reads m_id rather than `request`: the reference belongs to the caller and may be gone by the
    // time of a tap.
    connect(this, &TappableSurface::tapped, this, [this] { emit openRequested(m_id); });
    setAccessibleName(request.title);
    const QString line = resident_request_rules::cardLine(request);
    setAccessibleDescription(request_labels::requestStatusLabel(request.status) + u" · "_s + line);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(8);

    auto* titleRow = new QHBoxLayout();
    titleRow->setSpacing(8);
    auto* title = new TokenLabel(request.title, TokenLabel::Role::Primary, 16, QFont::Bold, this);
    title->setObjectName(u"residentRequestTitle"_s);
    // Plain format shows markup in a title, such as <b>, as typed characters instead of letting Qt
    // detect it as rich text.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    titleRow->addWidget(title, 1);
    auto* status = new StatusChip(request_labels::requestStatusLabel(request.status),
                                  request_labels::requestTone(request.status), {}, this);
    status->setObjectName(u"residentRequestStatus"_s);
    titleRow->addWidget(status, 0, Qt::AlignTop);
    column->addLayout(titleRow);

    auto* meta = new TokenLabel(line, TokenLabel::Role::Muted, 13, QFont::Normal, this);
    meta->setObjectName(u"residentRequestLine"_s);
    meta->setTextFormat(Qt::PlainText);
    meta->setWordWrap(true);
    column->addWidget(meta);
    auto* description =
        new ElidedLabel(request.description, TokenLabel::Role::Secondary, 14, QFont::Normal);
    // The text is cut after this many lines, so the tooltip set next carries all of it.
    description->setMaximumLines(kResidentRequestDescriptionLines);
    description->setToolTip(request.description);
    description->setObjectName(u"residentRequestDescription"_s);
    column->addWidget(description);
    // Without a note no label is added, so the column has no empty row at its end.
    if (const auto note = resident_request_rules::managementNote(request)) {
        auto* noteLabel =
            new TokenLabel(*note, TokenLabel::Role::Secondary, 13, QFont::DemiBold, this);
        noteLabel->setObjectName(u"residentRequestNote"_s);
        noteLabel->setTextFormat(Qt::PlainText);
        noteLabel->setWordWrap(true);
        column->addWidget(noteLabel);
    }
}

} // namespace velmora

#include "moc_resident_request_card.cpp"
