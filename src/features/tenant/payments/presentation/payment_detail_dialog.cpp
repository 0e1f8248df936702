/*
 * Builds the payment detail as one vertical column of labelled sections and shows it in a modal
 * with a footer of buttons. The view copies the detail model and the document opener, then its
 * constructor runs the section builders once, in display order; each appends to the column layout
 * installed on the view. File chips carry clicks back to the view, which passes the chosen file to
 * `PaymentDocuments`. The dialog function wraps that view, adds the receipt and close buttons, and
 * turns the modal's result into a plain completion signal.
 */
#include "features/tenant/payments/presentation/payment_detail_dialog.h"

#include "features/tenant/dues/domain/dues_labels.h"
#include "features/tenant/payments/domain/declared_payment_rules.h"
#include "features/tenant/payments/presentation/payment_file_chip.h"
#include "features/tenant/payments/presentation/review_colors.h"
#include "features/tenant/payments/presentation/review_pieces.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label_spec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

using namespace review_pieces;

// The small dot before each history entry.
class HistoryDot final : public QWidget {
public:
    explicit HistoryDot(QWidget* parent)
        : QWidget(parent)
    {
        // A plain QWidget reports no size hint of its own, so without a fixed size the row's
        // layout could squeeze the dot to nothing.
        setFixedSize(8, 8);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The accent is looked up at each paint rather than stored, so a repaint after a theme
        // change picks up the new colour.
        painter.setBrush(velmoraTokens(this).accent);
        // The half-pixel inset turns the 8×8 widget into a 7×7 circle from 0.5 to 7.5, which
        // leaves the smoothed edge room inside the widget instead of being clipped.
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

// The cast is unchecked, so the widget must already have a layout and it must be a QVBoxLayout.
// The view meets this by installing its column before it calls a section builder; a box from
// `faintBox` has to come with such a layout too.
QVBoxLayout* columnOf(QWidget* widget)
{
    return static_cast<QVBoxLayout*>(widget->layout());
}

} // namespace

// Keeps its own copies of the model and the opener, because the chips' click handlers read both
// long after the constructor's arguments may be gone. The sections are built once from that copy,
// so showing changed data takes a new view.
PaymentDetailView::PaymentDetailView(const PaymentReviewDetailModel& detail,
                                     PaymentDocuments documents, QWidget* parent)
    : QWidget(parent)
    , m_detail(detail)
    , m_documents(std::move(documents))
{
    setObjectName(u"paymentDetail"_s);
    // Must come before the `add...` calls: they fetch this layout back through `columnOf(this)`
    // and append to it, so the order of those calls is the order on screen.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    addResident();
    addPayment();
    addBalance();
    // The list sections are skipped when their list is empty, because their builders add the
    // heading first and would otherwise leave it standing alone.
    if (!m_detail.archivedVersions.isEmpty())
        addArchivedVersions();
    if (!m_detail.allocations.isEmpty())
        addAllocations();
    if (!m_detail.history.isEmpty())
        addHistory();
}

void PaymentDetailView::addResident()
{
    QVBoxLayout* column = columnOf(this);
    column->addWidget(sectionHeader(u"person_outline"_s, u"Apartman Sakini Bilgileri"_s, this));
    // Adds a row only when the optional holds a value. The test is for presence, not content, so a
    // present but empty string still gets its row. The lambda captures by reference and is used
    // only inside this method.
    const auto optional = [&](const QString& label, const std::optional<QString>& value,
                              const QString& name) {
        if (value)
            column->addWidget(infoRow(label, *value, name, false, this));
    };
    column->addWidget(infoRow(u"Ad Soyad"_s, m_detail.submittedBy, u"submittedBy"_s, false, this));
    optional(u"Sakin Adı"_s, m_detail.payerFirstName, u"payerFirstName"_s);
    optional(u"Sakin Soyadı"_s, m_detail.payerLastName, u"payerLastName"_s);
    column->addWidget(infoRow(u"Rol / Statü"_s, m_detail.roleDisplay(), u"role"_s, false, this));
    optional(u"E-posta"_s, m_detail.submitterEmail, u"submitterEmail"_s);
    optional(u"Telefon"_s, m_detail.submitterPhone, u"submitterPhone"_s);
    column->addWidget(
        infoRow(u"Bağımsız Bölüm"_s, m_detail.unitLabel, u"unitLabel"_s, false, this));
    column->addWidget(infoRow(u"Yapı"_s, m_detail.propertyName, u"propertyName"_s, false, this));
}

// Builds the rows from declared amount to rejection reason. Bank reference, reviewer and rejection
// reason appear only when set, while the media row is there either way, with a placeholder text if
// there are no receipts.
void PaymentDetailView::addPayment()
{
    QVBoxLayout* column = columnOf(this);
    column->addWidget(sectionHeader(u"receipt_long"_s, u"Ödeme ve Dekont Bilgileri"_s, this));
    column->addWidget(
        infoRow(u"Bildirilen Tutar"_s, m_detail.amount.toDisplayText(), u"amount"_s, false, this));
    column->addWidget(infoRow(u"Ödeme Tarihi ve Saati"_s, formatDayTime(m_detail.paidAt),
                              u"paidAt"_s, false, this));
    column->addWidget(infoRow(u"Bildirim Oluşturulma Tarihi ve Saati"_s,
                              formatDayTime(m_detail.createdAt), u"createdAt"_s, false, this));
    column->addWidget(
        infoRow(u"Ödeme Yöntemi"_s, paymentMethodLabel(m_detail.method), u"method"_s, false, this));
    if (m_detail.bankReference)
        column->addWidget(
            infoRow(u"Referans No"_s, *m_detail.bankReference, u"reference"_s, false, this));

    auto* status =
        new StatusChip(paymentStatusLabel(m_detail.status), paymentStatusTone(m_detail.status));
    status->setObjectName(u"statusChip"_s);
    // The chip sits in a holder whose trailing stretch absorbs the spare width, so the chip stays
    // at the left at its natural width instead of being pulled across the value column. Adding it
    // to the holder's layout also gives the parentless chip its parent.
    auto* statusHolder = new QWidget();
    auto* statusRow = new QHBoxLayout(statusHolder);
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->addWidget(status);
    statusRow->addStretch(1);
    column->addWidget(infoRow(u"Durum"_s, statusHolder, this));

    if (m_detail.receipts.isEmpty()) {
        column->addWidget(
            infoRow(u"Ekli Medyalar"_s, u"Medya eklenmemiş"_s, u"noReceipts"_s, false, this));
    } else {
        QWidget* chips = wrapRow(8);
        chips->setObjectName(u"receiptFiles"_s);
        for (const PaymentMediaModel& media : m_detail.receipts) {
            // With no icon colour given, the chip falls back to the theme's accent when it paints.
            auto* chip =
                new PaymentFileChip(media.originalFilename, PaymentFileChip::iconFor(media),
                                    PaymentFileChip::Surface::Theme, std::nullopt, chips);
            chip->setObjectName(u"receiptFile-"_s + media.id);
            // `media` is captured by value because the loop's reference does not outlive this
            // method, whereas `m_detail` is read through `this` at the time of the click. Naming
            // the view as the connection's context drops the connection when the view is
            // destroyed.
            connect(chip, &PaymentFileChip::clicked, this,
                    [this, media] { m_documents.openReceiptFile(this, m_detail, media); });
            chips->layout()->addWidget(chip);
        }
        // The label carries the number of receipts, so three files read "Ekli Medyalar (3)".
        column->addWidget(infoRow(
            u"Ekli Medyalar ("_s + QString::number(m_detail.receipts.size()) + u')', chips, this));
    }
    // The review time is nested under the reviewer's name: a payment that has a time but no name
    // shows neither row.
    if (m_detail.reviewedByName) {
        column->addWidget(
            infoRow(u"İnceleyen"_s, *m_detail.reviewedByName, u"reviewedBy"_s, false, this));
        if (m_detail.reviewedAt)
            column->addWidget(infoRow(u"İnceleme Zamanı"_s, formatDayTime(m_detail.reviewedAt),
                                      u"reviewedAt"_s, false, this));
    }
    if (m_detail.rejectionReason)
        column->addWidget(infoRow(u"Red Gerekçesi"_s, *m_detail.rejectionReason,
                                  u"rejectionReason"_s, true, this));
}

// Shows the unit's figures as they were when the model was loaded; nothing is fetched here.
// Balance and overdue amount get their rows even at zero, and only the summary of related charges
// is optional.
void PaymentDetailView::addBalance()
{
    QVBoxLayout* column = columnOf(this);
    column->addWidget(
        sectionHeader(u"account_balance_wallet"_s, u"Daire Bakiye ve Borç Durumu"_s, this));
    column->addWidget(infoRow(u"Güncel Bakiye"_s, m_detail.unitBalance.toDisplayText(),
                              u"unitBalance"_s, false, this));
    column->addWidget(infoRow(u"Gecikmiş Tutar"_s, m_detail.unitOverdueAmount.toDisplayText(),
                              u"unitOverdue"_s, false, this));
    if (m_detail.relatedChargeSummary)
        column->addWidget(infoRow(u"İlişkili Borçlar"_s, *m_detail.relatedChargeSummary,
                                  u"relatedCharges"_s, false, this));
}

// Gives each archived version a box of its own with a title line, a line of dates and, if it had
// files, a row of chips. The boxes follow the order of the list in the model; no sorting happens
// here.
void PaymentDetailView::addArchivedVersions()
{
    QVBoxLayout* column = columnOf(this);
    column->addWidget(sectionHeader(u"history"_s, u"Arşivlenen Önceki Sürümler"_s, this));
    for (const PaymentVersionArchiveModel& version : m_detail.archivedVersions) {
        QWidget* box = faintBox(this);
        box->setObjectName(u"archivedVersion-"_s + version.id);
        // From here on rows go into the box's own layout, not the view's column; the finished box
        // is added to the column at the end of the pass.
        QVBoxLayout* inside = columnOf(box);
        inside->setSpacing(4);
        // For version 2 the line reads "Sürüm #2 · <amount> · Sakin: <name>", with the amount and
        // name of that version rather than the payment's current ones.
        inside->addWidget(makeTokenLabel(versionTitle(version.versionNumber) + u" · "
                                             + version.amount.toDisplayText() + u" · Sakin: "
                                             + version.submittedBy,
                                         {.role = TokenLabel::Role::Primary,
                                          .size = 13,
                                          .weight = QFont::Bold,
                                          .wrap = true,
                                          .name = u"versionTitle"_s},
                                         box));
        inside->addWidget(makeTokenLabel(u"Ödeme Tarihi/Saati: "_s + formatDayTime(version.paidAt)
                                             + u" · Oluşturulma: "
                                             + formatDayTime(version.originalCreatedAt),
                                         {.role = TokenLabel::Role::Muted,
                                          .size = 12,
                                          .weight = QFont::Normal,
                                          .wrap = true,
                                          .name = u"versionDates"_s},
                                         box));
        // A version without files gets no row at all, unlike the receipts above, which show a
        // placeholder.
        if (!version.media.isEmpty()) {
            QWidget* chips = wrapRow(8, box);
            for (const PaymentMediaModel& media : version.media) {
                // Archived files carry the "history" icon whatever their type, which sets them
                // apart from the current receipts, whose icon depends on the file.
                auto* chip =
                    new PaymentFileChip(media.originalFilename, u"history"_s,
                                        PaymentFileChip::Surface::Theme, std::nullopt, chips);
                chip->setObjectName(u"archivedFile-"_s + media.id);
                // Copies both the version and the file, since both are loop references. The
                // version is needed along with the file because the opener takes its id for the
                // download and its number for the viewer's title.
                connect(chip, &PaymentFileChip::clicked, this, [this, version, media] {
                    m_documents.openArchivedFile(this, m_detail.id, version, media);
                });
                chips->layout()->addWidget(chip);
            }
            inside->addWidget(chips);
        }
        column->addWidget(box);
    }
}

// Lists one row per charge. The description has stretch 1, so it takes the spare width and wraps,
// while the amount keeps its natural width and is aligned to the top, level with the first line of
// a long description.
void PaymentDetailView::addAllocations()
{
    QVBoxLayout* column = columnOf(this);
    column->addWidget(sectionHeader(u"playlist_add_check"_s, u"Borç Mahsup Detayları"_s, this));
    for (const PaymentAllocationItemModel& allocation : m_detail.allocations) {
        auto* row = new QWidget(this);
        row->setObjectName(u"allocation-"_s + allocation.chargeId);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 3, 0, 3);
        layout->addWidget(makeTokenLabel(allocation.chargeDescription,
                                         {.role = TokenLabel::Role::Primary,
                                          .size = 13,
                                          .weight = QFont::Normal,
                                          .wrap = true,
                                          .name = u"chargeDescription"_s},
                                         row),
                          1);
        layout->addWidget(makeTokenLabel(allocation.allocatedAmount.toDisplayText(),
                                         {.role = TokenLabel::Role::Primary,
                                          .size = 13,
                                          .weight = QFont::Bold,
                                          .name = u"allocatedAmount"_s,
                                          .ink = toneInk(QColor(review_colors::kGreen))},
                                         row),
                          0, Qt::AlignTop);
        column->addWidget(row);
    }
}

// Draws the history in the order the model gives it: a dot, the action with its optional note
// below, and the time at the right. Dot and time are aligned to the top so that they stay beside
// the action when the text wraps.
void PaymentDetailView::addHistory()
{
    QVBoxLayout* column = columnOf(this);
    column->addWidget(sectionHeader(u"timeline"_s, u"İşlem Geçmişi"_s, this));
    int index = 0;
    for (const PaymentHistoryItemModel& item : m_detail.history) {
        auto* row = new QWidget(this);
        // The name uses the position in the list, counted from 0, so the first entry is
        // "historyEntry-0". It identifies a place rather than a record and shifts if entries are
        // inserted earlier.
        row->setObjectName(u"historyEntry-"_s + QString::number(index++));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 3, 0, 3);
        layout->setSpacing(10);
        layout->addWidget(new HistoryDot(row), 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(2);
        // The action as the service names it, not translated.
        texts->addWidget(
            makeTokenLabel(item.actorName ? item.action + u" · " + *item.actorName : item.action,
                           {.role = TokenLabel::Role::Primary,
                            .size = 13,
                            .weight = QFont::DemiBold,
                            .wrap = true,
                            .name = u"historyAction"_s},
                           row));
        if (item.note)
            texts->addWidget(makeTokenLabel(*item.note,
                                            {.role = TokenLabel::Role::Muted,
                                             .size = 12,
                                             .weight = QFont::Normal,
                                             .wrap = true,
                                             .name = u"historyNote"_s},
                                            row));
        // The text column was created without a parent; adding it here hands it to the row's
        // layout, and its stretch of 1 pushes the time to the right edge.
        layout->addLayout(texts, 1);
        layout->addWidget(makeTokenLabel(formatDayTime(item.occurredAt),
                                         {.role = TokenLabel::Role::Muted,
                                          .size = 12,
                                          .weight = QFont::Normal,
                                          .name = u"historyTime"_s},
                                         row),
                          0, Qt::AlignTop);
        column->addWidget(row);
    }
}

// Returns as soon as the modal is set up, so whatever the buttons need later has to be captured by
// value. The opener is therefore copied twice, once into the view and once into the receipt
// button's handler.
QFuture<void> showPaymentDetailDialog(QWidget* context, const PaymentReviewDetailModel& detail,
                                      PaymentDocuments documents)
{
    auto* body = new PaymentDetailView(detail, documents);
    QList<QWidget*> actions;
    // The button depends on the `hasReceipt` flag and opens the main receipt, while the chips in
    // the body come from the `receipts` list and open single files.
    if (detail.hasReceipt) {
        auto* receipt = new TextButton(u"Dekontu Görüntüle"_s, TextButton::Tone::Accent);
        receipt->setObjectName(u"detailViewReceipt"_s);
        receipt->setIconName(u"receipt_long"_s);
        // `detail` is the caller's reference and may be gone by the time of the click, so the
        // handler keeps a copy, reduced to the `PaymentReviewModel` that `openReceipt` takes.
        QObject::connect(receipt, &TextButton::clicked, receipt,
                         [receipt, documents, payment = PaymentReviewModel(detail)] {
                             documents.openReceipt(receipt, payment);
                         });
        actions.append(receipt);
    }
    auto* close = new TextButton(u"Kapat"_s);
    close->setObjectName(u"detailClose"_s);
    // Dismisses the modal without an answer. The modal's own close button is switched off below,
    // which makes this the visible way out.
    QObject::connect(close, &TextButton::clicked, close, [close] { AppModal::dismiss(close); });
    actions.append(close);
    // The modal is typed with a bool answer, but this dialog asks nothing; the continuation drops
    // the optional so that callers only learn that it has closed.
    return AppModal::show<bool>(context,
                                {.icon = u"receipt_long"_s,
                                 .title = u"Ödeme Bildirimi Detayı"_s,
                                 .subtitle = detail.propertyName + u" · " + detail.unitLabel,
                                 .body = body,
                                 .actions = actions,
                                 .maxWidth = 680,
                                 .closeButton = false})
        .then([](const std::optional<bool>&) {});
}

} // namespace velmora

#include "moc_payment_detail_dialog.cpp"
