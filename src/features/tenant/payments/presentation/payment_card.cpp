/*
 * Builds the widget for one declared payment and draws its frame. The constructor copies the
 * record and stacks the sections from top to bottom, leaving out those the record has no data for,
 * and the texts are not refreshed after that. What changes later is the state of the buttons,
 * which setReviewState applies once at the end of construction and again whenever it is called.
 * Clicks on file chips go straight to the card's own PaymentDocuments, while the detail, receipt
 * and decision buttons only emit signals carrying the record. The same two conditions, a shown
 * edit request warning and a rejected payment, pick the frame's fill, outline and width.
 */
#include "features/tenant/payments/presentation/payment_card.h"

#include "features/tenant/dues/domain/dues_labels.h"
#include "features/tenant/payments/presentation/payment_file_chip.h"
#include "features/tenant/payments/presentation/review_colors.h"
#include "features/tenant/payments/presentation/review_pieces.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

using namespace review_pieces;
namespace colors = review_colors;

} // namespace

// The sections become children of the card, so Qt deletes them with it. The order of the addWidget
// calls is the order on screen.
PaymentCard::PaymentCard(const PaymentReviewModel& payment, PaymentDocuments documents,
                         PaymentReviewOffer offer, bool busy, QWidget* parent)
    : QWidget(parent)
    , m_payment(payment)
    , m_documents(std::move(documents))
    , m_busy(busy)
{
    setObjectName(u"paymentCard-"_s + payment.id);
    // The card's texts, chips and buttons read against its fill.
    setPaintedFill(this, [this](const VelmoraTokens& tokens) { return frameFill(tokens); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(12);

    // The optional is dereferenced on the word of showsEditRequestWarning alone, so that rule must
    // hold only for payments with a pending request. When it does not hold, the accept and refuse
    // buttons are never made and their pointers stay null.
    if (showsEditRequestWarning(m_payment))
        column->addWidget(editRequestWarning(*m_payment.pendingEditRequest));
    column->addWidget(header());
    column->addWidget(metaRow());
    if (!m_payment.receipts.isEmpty())
        column->addWidget(receiptChips());
    if (m_payment.relatedChargeSummary) {
        auto* related = makeTokenLabel(u"İlişkili borç: "_s + *m_payment.relatedChargeSummary,
                                       {.role = TokenLabel::Role::Muted,
                                        .size = 12,
                                        .weight = QFont::Normal,
                                        .wrap = true,
                                        .name = u"relatedCharges"_s},
                                       this);
        // setFont replaces the whole font, so the italic is set on a copy of the label's own font,
        // which keeps the size and weight given above.
        QFont italic = related->font();
        italic.setItalic(true);
        related->setFont(italic);
        column->addWidget(related);
    }
    // The box depends on a reason being present, not on the status; the red frame depends on
    // isRejected instead.
    if (m_payment.rejectionReason)
        column->addWidget(rejectionBox(*m_payment.rejectionReason));
    if (!m_payment.archivedVersions.isEmpty())
        column->addWidget(archivedVersions());
    column->addWidget(divider(this));
    column->addWidget(actions());
    // Has to come after actions(), which creates the receipt, approve and reject buttons that
    // setReviewState uses without a null check.
    setReviewState(offer, busy);
}

// Sets the payment as declared (resident, unit, time, amount) beside the values the resident now
// proposes, with the new files and the two decisions at the foot. It also fills m_refuseEdit and
// m_acceptEdit, which setReviewState later switches on and off.
QWidget* PaymentCard::editRequestWarning(const PaymentEditRequestModel& request)
{
    auto* box =
        new TintBox(TintBox::Tint{QColor(colors::kRedFill), QColor(colors::kRed), 1.4}, 14, this);
    box->addColumn(14);
    box->setObjectName(u"editRequestWarning"_s);
    const QColor ink(colors::kInk);

    // Created without a parent; addLayout below hands it to the box's column. The icon is aligned
    // to the top so that it stays beside the first line when the sentence wraps.
    auto* top = new QHBoxLayout();
    top->setSpacing(8);
    top->addWidget(fixedIcon(u"warning_amber"_s, QColor(colors::kRed), 20, box), 0, Qt::AlignTop);
    top->addWidget(makeTokenLabel(u"DÜZENLEME TALEBİ UYARISI — Bu talep, "_s + m_payment.submittedBy
                                      + u" (" + m_payment.unitLabel + u") sakininin "
                                      + formatDayTime(m_payment.paidAt) + u" ödeme tarihli ("
                                      + m_payment.amount.toDisplayText()
                                      + u") ödeme bildirimi kaydı için gönderilmiştir.",
                                  {.role = TokenLabel::Role::Primary,
                                   .size = 13,
                                   .weight = QFont::Bold,
                                   .wrap = true,
                                   .name = u"editRequestText"_s,
                                   .ink = toneInk(QColor(colors::kRedText))},
                                  box),
                   1);
    box->column()->addLayout(top);

    auto* proposed = wrapRow(14, box);
    const auto item = [&](const QString& text, const QString& name) {
        // The row wraps between the values, not inside them.
        proposed->layout()->addWidget(makeTokenLabel(text,
                                                     {.role = TokenLabel::Role::Primary,
                                                      .size = 12.5,
                                                      .weight = QFont::DemiBold,
                                                      .name = name,
                                                      .ink = toneInk(ink)},
                                                     proposed));
    };
    const QString name = request.proposedFullName();
    // Without a proposed name the declared one is shown, so this value is never left blank for
    // want of a proposal. Name, amount and time are listed for every request; unit and reference
    // only when the request proposes them.
    item(u"Yeni Sakin Ad Soyad: "_s + (name.isEmpty() ? m_payment.submittedBy : name),
         u"proposedName"_s);
    item(u"Yeni Tutar: "_s + request.proposedAmount.toDisplayText(), u"proposedAmount"_s);
    item(u"Yeni Ödeme Tarihi/Saati: "_s + formatDayTime(request.proposedPaidAt),
         u"proposedPaidAt"_s);
    if (request.proposedUnitLabel)
        item(u"Yeni Bölüm: "_s + *request.proposedUnitLabel, u"proposedUnit"_s);
    if (request.proposedBankReference)
        item(u"Yeni Ref: "_s + *request.proposedBankReference, u"proposedReference"_s);
    box->column()->addWidget(proposed);

    // Trimming serves only the test: a note of spaces adds no label, while a real note is shown as
    // it was written, outer spaces included.
    if (request.note && !request.note->trimmed().isEmpty()) {
        auto* note = makeTokenLabel(u"Sakin Açıklaması: "_s + *request.note,
                                    {.role = TokenLabel::Role::Primary,
                                     .size = 12.5,
                                     .weight = QFont::Normal,
                                     .wrap = true,
                                     .name = u"residentNote"_s,
                                     .ink = toneInk(QColor(colors::kInkMuted))},
                                    box);
        QFont italic = note->font();
        italic.setItalic(true);
        note->setFont(italic);
        box->column()->addWidget(note);
    }

    auto* bottom = new QHBoxLayout();
    bottom->setSpacing(8);
    // The row is added even when the request has no files: its stretch takes the free width and
    // keeps the two buttons at the right edge.
    auto* files = wrapRow(8, box);
    for (const PaymentMediaModel& media : request.media) {
        auto* chip = new PaymentFileChip(
            u"Yeni Medya: "_s + media.originalFilename, PaymentFileChip::iconFor(media),
            PaymentFileChip::Surface::Light, QColor(colors::kRed), files);
        chip->setObjectName(u"editRequestFile-"_s + media.id);
        // The request and the media are captured by value because the click comes long after this
        // function and its references have ended. With the card as context, the connection ends
        // when the card is destroyed.
        connect(chip, &PaymentFileChip::clicked, this, [this, request, media] {
            m_documents.openEditRequestFile(this, m_payment.id, request, media);
        });
        files->layout()->addWidget(chip);
    }
    bottom->addWidget(files, 1);
    // Both buttons start with an empty action. setReviewState gives them their handlers, so until
    // it has run a press does nothing.
    m_refuseEdit = decisionButton(u"Reddet"_s, u"close"_s, Decision::RedOnWhite, {}, box);
    m_refuseEdit->setObjectName(u"refuseEditRequest"_s);
    m_acceptEdit = decisionButton(u"Kabul Et"_s, u"check"_s, Decision::Green, {}, box);
    m_acceptEdit->setObjectName(u"acceptEditRequest"_s);
    // Aligned to the bottom, the buttons stay level with the last line of chips when the files
    // wrap over several lines.
    bottom->addWidget(m_refuseEdit, 0, Qt::AlignBottom);
    bottom->addWidget(m_acceptEdit, 0, Qt::AlignBottom);
    box->column()->addLayout(bottom);
    return box;
}

// The name, role and status chips share a wrapping row that takes the spare width, so on a narrow
// card they break into lines while the amount keeps its place at the top right.
QWidget* PaymentCard::header()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* titles = wrapRow(8, header);
    auto* name =
        new TokenLabel(m_payment.submittedBy, TokenLabel::Role::Primary, 17, QFont::Black, titles);
    name->setObjectName(u"submittedBy"_s);
    // Plain text shows a name exactly as entered: characters such as <b> appear as they are
    // instead of being read as markup.
    name->setTextFormat(Qt::PlainText);
    titles->layout()->addWidget(name);
    titles->layout()->addWidget(roleBadge(m_payment.roleDisplay(), titles));
    auto* status = new StatusChip(paymentStatusLabel(m_payment.status),
                                  paymentStatusTone(m_payment.status), {}, titles);
    status->setObjectName(u"statusChip"_s);
    titles->layout()->addWidget(status);
    // The chip appears only when the rule returns a decision; its label and tone both come from
    // there.
    if (const auto decision = latestEditDecisionChip(m_payment)) {
        auto* chip = new StatusChip(decision->label, decision->tone, u"edit_note"_s, titles);
        chip->setObjectName(u"editDecisionChip"_s);
        titles->layout()->addWidget(chip);
    }
    row->addWidget(titles, 1);
    // A rejected payment's amount is inked red; otherwise an empty Ink is passed and the label
    // keeps to its Primary role.
    row->addWidget(makeTokenLabel(m_payment.amount.toDisplayText(),
                                  {.role = TokenLabel::Role::Primary,
                                   .size = 20,
                                   .weight = QFont::Black,
                                   .name = u"amount"_s,
                                   .ink = m_payment.isRejected() ? toneInk(QColor(colors::kRed))
                                                                 : TokenLabel::Ink()},
                                  header),
                   0, Qt::AlignTop);
    return header;
}

// Each fact is a separate item, so the row breaks between facts. The bank reference is the only
// one that can be missing.
QWidget* PaymentCard::metaRow()
{
    auto* meta = wrapRow(16, this);
    auto* layout = meta->layout();
    layout->addWidget(metaItem(u"person_outline"_s, payerText(m_payment), u"payer"_s, meta));
    layout->addWidget(metaItem(u"apartment"_s,
                               m_payment.propertyName + u" · " + m_payment.unitLabel, u"unitLine"_s,
                               meta));
    // Two different times follow: when the resident says the payment was made, and when the
    // declaration was created.
    layout->addWidget(metaItem(u"event"_s,
                               u"Ödeme Tarihi/Saati: "_s + formatDayTime(m_payment.paidAt),
                               u"paidAt"_s, meta));
    layout->addWidget(metaItem(u"schedule"_s,
                               u"Bildirim Oluşturulma: "_s + formatDayTime(m_payment.createdAt),
                               u"createdAt"_s, meta));
    layout->addWidget(
        metaItem(u"payments"_s, paymentMethodLabel(m_payment.method), u"method"_s, meta));
    if (m_payment.bankReference)
        layout->addWidget(
            metaItem(u"tag"_s, u"Ref: "_s + *m_payment.bankReference, u"reference"_s, meta));
    // This is the balance of the unit as held in the record, not the amount of this payment.
    layout->addWidget(metaItem(u"account_balance_wallet"_s,
                               u"Güncel borç: "_s + m_payment.unitBalance.toDisplayText(),
                               u"unitBalance"_s, meta));
    return meta;
}

// Called only when there are receipts, so the row is never empty.
QWidget* PaymentCard::receiptChips()
{
    auto* chips = wrapRow(8, this);
    chips->setObjectName(u"receiptFiles"_s);
    for (const PaymentMediaModel& media : m_payment.receipts) {
        auto* chip = new PaymentFileChip(media.originalFilename, PaymentFileChip::iconFor(media),
                                         PaymentFileChip::Surface::Theme, std::nullopt, chips);
        chip->setObjectName(u"receiptFile-"_s + media.id);
        // Only the media is copied into the handler; the payment is read from the card's member at
        // the moment of the click.
        connect(chip, &PaymentFileChip::clicked, this,
                [this, media] { m_documents.openReceiptFile(this, m_payment, media); });
        chips->layout()->addWidget(chip);
    }
    return chips;
}

// Unlike the edit request's box, which passes a red outline 1.4 wide, this tint has no outline
// colour and a width of 0.
QWidget* PaymentCard::rejectionBox(const QString& reason)
{
    auto* box = new TintBox(TintBox::Tint{QColor(colors::kRedFill), {}, 0}, 12, this);
    box->addColumn(12);
    box->setObjectName(u"rejectionBox"_s);
    auto* row = new QHBoxLayout();
    row->setSpacing(8);
    row->addWidget(fixedIcon(u"error_outline"_s, QColor(colors::kRedText), 18, box), 0,
                   Qt::AlignTop);
    row->addWidget(makeTokenLabel(u"Red Gerekçesi: "_s + reason,
                                  {.role = TokenLabel::Role::Primary,
                                   .size = 13,
                                   .weight = QFont::DemiBold,
                                   .wrap = true,
                                   .name = u"rejectionReason"_s,
                                   .ink = toneInk(QColor(colors::kRedText))},
                                  box),
                   1);
    box->column()->addLayout(row);
    return box;
}

QWidget* PaymentCard::archivedVersions()
{
    QWidget* box = glassGradientBox(this);
    box->setObjectName(u"archivedVersions"_s);
    // The cast is unchecked: it relies on glassGradientBox giving its box a QVBoxLayout, so a
    // change of layout there must be matched here.
    auto* column = static_cast<QVBoxLayout*>(box->layout());
    column->addWidget(makeTokenLabel(u"Bu Bildirimin Arşivlenen Önceki Sürümleri:"_s,
                                     {.role = TokenLabel::Role::Primary,
                                      .size = 13,
                                      .weight = QFont::Bold,
                                      .wrap = true,
                                      .name = u"archivedHeading"_s},
                                     box));
    // One wrapping row for each version, in the order the record lists them.
    for (const PaymentVersionArchiveModel& version : m_payment.archivedVersions) {
        auto* entry = wrapRow(8, box);
        entry->setObjectName(u"archivedVersion-"_s + version.id);
        // Its files follow on the same line while there is room.
        entry->layout()->addWidget(makeTokenLabel(
            versionTitle(version.versionNumber) + u": " + version.amount.toDisplayText()
                + u" · Sakin: " + version.submittedBy + u" · Ödeme: "
                + formatDayTime(version.paidAt),
            {.role = TokenLabel::Role::Secondary,
             .size = 12.5,
             .weight = QFont::Normal,
             .name = u"archivedVersionText"_s},
            entry));
        for (const PaymentMediaModel& media : version.media) {
            // The history icon replaces the one iconFor would choose, which sets files of replaced
            // versions apart from the current receipts.
            auto* chip = new PaymentFileChip(media.originalFilename, u"history"_s,
                                             PaymentFileChip::Surface::Theme, std::nullopt, entry);
            chip->setObjectName(u"archivedFile-"_s + media.id);
            // Both are copied, since the loop's references are gone by the time of a click, and
            // opening an archived file needs its version as well as the media.
            connect(chip, &PaymentFileChip::clicked, this, [this, version, media] {
                m_documents.openArchivedFile(this, m_payment.id, version, media);
            });
            entry->layout()->addWidget(chip);
        }
        column->addWidget(entry);
    }
    return box;
}

// Creates the bottom row, aligned right and wrapping when narrow. "Detay" stays visible on every
// card; the other three are shown or hidden by setReviewState.
QWidget* PaymentCard::actions()
{
    auto* actions = new QWidget(this);
    auto* row = new WrapLayout(8, Qt::AlignRight, actions);
    auto* detail = new TextButton(u"Detay"_s, TextButton::Tone::Accent, actions);
    detail->setObjectName(u"showDetail"_s);
    detail->setIconName(u"visibility"_s);
    // The signals pass the card's own record by reference, so a receiver that needs it after the
    // call, for instance once a dialog is answered, must keep a copy: the card may be gone by
    // then.
    connect(detail, &TextButton::clicked, this, [this] { emit detailRequested(m_payment); });
    row->addWidget(detail);
    auto* receipt =
        new TextButton(receiptButtonLabel(m_payment), TextButton::Tone::Accent, actions);
    receipt->setObjectName(u"viewReceipt"_s);
    receipt->setIconName(u"receipt_long"_s);
    connect(receipt, &TextButton::clicked, this, [this] { emit receiptRequested(m_payment); });
    m_receipt = receipt;
    row->addWidget(receipt);
    // Reject and approve get their handlers here for good and are controlled by visibility alone,
    // unlike the edit request's buttons, whose handlers come and go.
    m_reject = decisionButton(
        u"Ödemeyi Reddet"_s, u"block"_s, Decision::RedOnLightRed,
        [this] { emit rejectRequested(m_payment); }, actions);
    m_reject->setObjectName(u"rejectPayment"_s);
    row->addWidget(m_reject);
    m_approve = decisionButton(
        u"Ödemeyi Onayla"_s, u"check_circle"_s, Decision::Green,
        [this] { emit approveRequested(m_payment); }, actions);
    m_approve->setObjectName(u"approvePayment"_s);
    row->addWidget(m_approve);
    return actions;
}

// Can be called as often as the offer or the busy state changes; each call sets every button
// afresh, so nothing of the earlier state remains.
void PaymentCard::setReviewState(PaymentReviewOffer offer, bool busy)
{
    m_busy = busy;
    // These three follow the offer alone. The busy flag does not reach them, so a caller that
    // wants them hidden while a decision runs has to say so in the offer.
    m_receipt->setVisible(offer.viewReceipt);
    m_approve->setVisible(offer.approve);
    m_reject->setVisible(offer.reject);
    // The edit request's decisions stay in sight, pressable only while offered and idle.
    const bool decides = offer.decideEditRequest && !busy;
    // The buttons are null on a card without the edit request warning, hence the check. An empty
    // action is what disables a button: with decideEditRequest true and busy true, decides is
    // false and both lose their handler; a later call with busy false restores it.
    const auto offerIf = [decides](ActionButton* button, ActionButton::Action action) {
        if (button)
            button->setOnPressed(decides ? std::move(action) : ActionButton::Action());
    };
    offerIf(m_acceptEdit, [this] { emit acceptEditRequested(m_payment); });
    offerIf(m_refuseEdit, [this] { emit refuseEditRequested(m_payment); });
}

// Used both by paintEvent and by the fill registered in the constructor, so the colour the texts
// are read against is the one painted. A rejected payment gets red at 0.14 opacity in the dark
// theme and kRedFaint in the light one.
QColor PaymentCard::frameFill(const VelmoraTokens& tokens) const
{
    if (!showsEditRequestWarning(m_payment) && !m_payment.isRejected())
        return tokens.accentFaint;
    // The light red would carry the dark theme's light texts; there a red tint stands for it.
    return tokens.isDark() ? withOpacity(QColor(colors::kRed), 0.14) : QColor(colors::kRedFaint);
}

QColor PaymentCard::frameBorder() const
{
    // Tested first, so a rejected payment that also shows an edit request warning gets the full
    // red outline, not the soft one.
    if (showsEditRequestWarning(m_payment))
        return QColor(colors::kRed);
    if (m_payment.isRejected())
        return QColor(colors::kRedSoftBorder);
    return velmoraTokens(this).glassBorder;
}

qreal PaymentCard::frameBorderWidth() const
{
    // Either condition gives 1.8; the conditional applies to the result of the whole "or".
    return showsEditRequestWarning(m_payment) || m_payment.isRejected() ? 1.8 : 1;
}

void PaymentCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the shape is inset by half the width. At 1.8 the path runs
    // 0.9 inside the edge and the stroke covers 0 to 1.8; without the inset its outer half would
    // be cut off by the widget's bounds.
    const qreal width = frameBorderWidth();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2),
                         kRadius, kRadius);
    // The fill goes first, otherwise it would cover the inner half of the outline. Tokens are
    // looked up on each paint, so a repaint after a theme change uses the new colours.
    painter.fillPath(shape, frameFill(velmoraTokens(this)));
    painter.setPen(QPen(frameBorder(), width));
    painter.drawPath(shape);
}

} // namespace velmora

#include "moc_payment_card.cpp"
