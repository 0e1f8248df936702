#include "features/resident/portal/presentation/resident_payment_tile.h"

#include "features/resident/portal/domain/resident_payment_rules.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/hues.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/elided_label_spec.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace tile_rules = resident_payment_rules;

namespace {

constexpr QRgb kResidentRejectedBoxRgb = hues::kRed600;
constexpr qreal kBoxFillOpacity = 28 / 255.0;

// The lines a note of the management or of an edit request keeps on the tile: every tile of one
// kind is as high as the others whatever its texts say (the page's list measures one of each).
constexpr int kResidentPaymentNoteLines = 2;

// Files in one row, one row high however many: where they do not fit, each gives up a share of
// its width (its accessible name stays whole).
QWidget* residentPaymentFileRow(QWidget* parent)
{
    auto* files = new QWidget(parent);
    files->setObjectName(u"residentPaymentFiles"_s);
    auto* row = new QHBoxLayout(files);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    return files;
}

QHBoxLayout* residentPaymentFileLayout(QWidget* fileRow)
{
    return static_cast<QHBoxLayout*>(fileRow->layout());
}

} // namespace

QString ResidentPaymentTile::kindOf(const ResidentPaymentModel& payment)
{
    // What sets the tile's height at a width: the top row's texts (their widths decide where it
    // wraps; digits are all as wide, so an amount's width is its length), the blocks shown, the
    // archived versions and which of them have files. Every other text keeps a fixed number of
    // lines. Worked out for every payment of the list: nothing here formats a date.
    QString key = QString::number(payment.amount.toDisplayText().size()) + u'|'
                  + tile_rules::statusChip(payment.status).text + u'|'
                  + tile_rules::editButton(payment).text + u'|';
    if (const auto chip = tile_rules::editChip(payment))
        key += chip->text;
    key += tile_rules::hasReferenceFact(payment) ? u"|f5"_s : u"|f4"_s;
    key += payment.receipts.isEmpty() ? u"|-"_s : u"|r"_s;
    key += tile_rules::managementNote(payment) ? u"|n"_s : u"|-"_s;
    if (payment.pendingEditRequest)
        key += payment.pendingEditRequest->media.isEmpty() ? u"|p"_s : u"|pm"_s;
    else if (tile_rules::rejectedEditLine(payment))
        key += u"|x"_s;
    for (const PaymentVersionArchiveModel& version : payment.archivedVersions)
        key += version.media.isEmpty() ? u"|v"_s : u"|vm"_s;
    return key;
}

ResidentPaymentTile::ResidentPaymentTile(const ResidentPaymentModel& payment, QWidget* parent)
    : GlassSurface(18, 20, parent)
    , m_payment(payment)
    , m_amber(tile_rules::hasAmberFrame(payment))
    , m_editRule(tile_rules::editButton(payment))
{
    setObjectName(u"residentPaymentTile"_s);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(10);

    // The amount and its chips on the left, wrapping on a narrow window; the payment's two
    // actions on the right, one under the other when they do not fit.
    auto* topRow = new QHBoxLayout();
    topRow->setSpacing(10);
    auto* chipsBlock = new QWidget(this);
    auto* top = new WrapLayout(10, Qt::AlignLeft | Qt::AlignVCenter, chipsBlock);
    top->setContentsMargins(0, 0, 0, 0);
    auto* amount = new TokenLabel(payment.amount.toDisplayText(), TokenLabel::Role::Primary, 22,
                                  QFont::Bold, this);
    amount->setObjectName(u"residentPaymentAmount"_s);
    top->addWidget(amount);
    const tile_rules::PaymentChip status = tile_rules::statusChip(payment.status);
    m_status = new StatusChip(status.text, status.tone, {}, this);
    m_status->setObjectName(u"residentPaymentStatus"_s);
    top->addWidget(m_status);
    if (const auto chip = tile_rules::editChip(payment)) {
        m_editChip = new StatusChip(chip->text, chip->tone, {}, this);
        m_editChip->setObjectName(u"residentPaymentEditChip"_s);
        top->addWidget(m_editChip);
    }
    // A chip keeps its whole label: on a narrow tile the chips wrap and the actions stack.
    for (QWidget* chip : {static_cast<QWidget*>(m_status), static_cast<QWidget*>(m_editChip)}) {
        if (chip)
            chip->setMinimumWidth(chip->sizeHint().width());
    }
    topRow->addWidget(chipsBlock, 1);
    auto* actionsBlock = new QWidget(this);
    actionsBlock->setObjectName(u"residentPaymentActions"_s);
    auto* actions = new WrapLayout(10, Qt::AlignRight | Qt::AlignVCenter, actionsBlock);
    actions->setContentsMargins(0, 0, 0, 0);
    m_attach = new AppButton(
        u"Medya Ekle"_s, [this] { emit attachRequested(m_payment.id); }, u"attach_file"_s, false,
        false, this);
    m_attach->setObjectName(u"residentPaymentAttach"_s);
    m_attach->setLook(ActionButton::Look::Outlined);
    actions->addWidget(m_attach);
    m_edit = new AppButton(
        m_editRule.text, [this] { emit editRequested(m_payment); }, u"edit"_s, false, false, this);
    m_edit->setObjectName(u"residentPaymentEdit"_s);
    m_edit->setEnabled(m_editRule.enabled);
    actions->addWidget(m_edit);
    topRow->addWidget(actionsBlock, 0, Qt::AlignTop);
    column->addLayout(topRow);

    // The facts in two columns, each cut where it does not fit.
    auto* facts = new QWidget(this);
    auto* factsGrid = new QGridLayout(facts);
    factsGrid->setContentsMargins(0, 0, 0, 0);
    factsGrid->setHorizontalSpacing(16);
    factsGrid->setVerticalSpacing(4);
    const QStringList factTexts = tile_rules::facts(payment);
    for (qsizetype i = 0; i < factTexts.size(); ++i) {
        // The tile's texts are cut with an ellipsis where they do not fit; screen readers read
        // them whole, and a text that may be cut is its tool tip.
        factsGrid->addWidget(makeElidedLabel(factTexts.at(i),
                                             {.role = TokenLabel::Role::Secondary,
                                              .size = 13,
                                              .name = u"residentPaymentFact"_s,
                                              .wholeTextTip = true},
                                             facts),
                             int(i / 2), int(i % 2));
    }
    factsGrid->setColumnStretch(0, 1);
    factsGrid->setColumnStretch(1, 1);
    column->addWidget(facts);

    if (!payment.receipts.isEmpty()) {
        QWidget* receipts = residentPaymentFileRow(this);
        for (const PaymentMediaModel& receipt : payment.receipts) {
            residentPaymentFileLayout(receipts)->addWidget(fileChip(
                receipt.isPdf() ? u"picture_as_pdf"_s : u"image"_s, receipt.originalFilename,
                [this, receipt] { emit receiptRequested(m_payment, receipt); }));
        }
        residentPaymentFileLayout(receipts)->addStretch(1);
        column->addWidget(receipts);
    }

    if (const auto note = tile_rules::managementNote(payment)) {
        column->addWidget(makeElidedLabel(*note,
                                          {.role = TokenLabel::Role::Error,
                                           .size = 13,
                                           .weight = QFont::DemiBold,
                                           .name = u"residentPaymentNote"_s,
                                           .lines = kResidentPaymentNoteLines,
                                           .reserveLines = true,
                                           .wholeTextTip = true},
                                          this));
    }

    if (const auto summary = tile_rules::pendingEditSummary(payment)) {
        QWidget* pending = box(u"residentPendingEdit"_s, kAmberRgb);
        auto* inner = static_cast<QVBoxLayout*>(pending->layout());
        auto* head = new QHBoxLayout();
        head->addWidget(
            new MaterialIconView(u"hourglass_top"_s, 18, TokenLabel::Role::Primary, pending), 0,
            Qt::AlignTop);
        auto* notice = new TokenLabel(tile_rules::kPendingEditNotice.toString(),
                                      TokenLabel::Role::Primary, 13, QFont::Bold, pending);
        notice->setWordWrap(true);
        head->addWidget(notice, 1);
        inner->addLayout(head);
        inner->addWidget(makeElidedLabel(*summary,
                                         {.role = TokenLabel::Role::Secondary,
                                          .size = 13,
                                          .name = u"residentPendingEditSummary"_s,
                                          .lines = kResidentPaymentNoteLines,
                                          .reserveLines = true,
                                          .wholeTextTip = true},
                                         pending));
        const PaymentEditRequestModel& request = *payment.pendingEditRequest;
        if (!request.media.isEmpty()) {
            QWidget* files = residentPaymentFileRow(pending);
            for (const PaymentMediaModel& media : request.media) {
                residentPaymentFileLayout(files)->addWidget(fileChip(
                    media.isPdf() ? u"picture_as_pdf"_s : u"image"_s, media.originalFilename,
                    [this, media] { emit editMediaRequested(m_payment, media); }));
            }
            residentPaymentFileLayout(files)->addStretch(1);
            inner->addWidget(files);
        }
        column->addWidget(pending);
    } else if (const auto rejected = tile_rules::rejectedEditLine(payment)) {
        QWidget* red = box(u"residentRejectedEdit"_s, kResidentRejectedBoxRgb);
        red->layout()->addWidget(makeElidedLabel(*rejected,
                                                 {.role = TokenLabel::Role::Error,
                                                  .size = 13,
                                                  .weight = QFont::DemiBold,
                                                  .name = u"residentRejectedEditText"_s,
                                                  .lines = kResidentPaymentNoteLines,
                                                  .reserveLines = true,
                                                  .wholeTextTip = true},
                                                 red));
        column->addWidget(red);
    }

    if (!payment.archivedVersions.isEmpty()) {
        QWidget* archive = box(u"residentArchivedVersions"_s, hues::kGray400);
        auto* inner = static_cast<QVBoxLayout*>(archive->layout());
        inner->addWidget(new TokenLabel(u"Arşivlenen Önceki Sürümler"_s, TokenLabel::Role::Primary,
                                        13, QFont::Bold, archive));
        for (const PaymentVersionArchiveModel& version : payment.archivedVersions) {
            inner->addWidget(makeElidedLabel(tile_rules::archivedVersionLine(version),
                                             {.role = TokenLabel::Role::Secondary,
                                              .size = 12,
                                              .name = u"residentArchivedVersion"_s,
                                              .wholeTextTip = true},
                                             archive));
            if (version.media.isEmpty())
                continue;
            QWidget* files = residentPaymentFileRow(archive);
            for (const PaymentMediaModel& media : version.media) {
                residentPaymentFileLayout(files)->addWidget(
                    fileChip(u"history"_s, media.originalFilename, [this, version, media] {
                        emit archiveMediaRequested(m_payment, version, media);
                    }));
            }
            residentPaymentFileLayout(files)->addStretch(1);
            inner->addWidget(files);
        }
        column->addWidget(archive);
    }
}

void ResidentPaymentTile::setEditAllowed(bool allowed)
{
    m_edit->setEnabled(m_editRule.enabled && allowed);
}

QWidget* ResidentPaymentTile::fileChip(const QString& icon, const QString& name,
                                       std::function<void()> onTap)
{
    auto* chip = new TextButton(name, TextButton::Tone::Accent, this);
    chip->setObjectName(u"residentPaymentFile"_s);
    // Narrower than its text where its row is full, rather than the row wrapping.
    chip->setMinimumWidth(1);
    chip->setIconName(icon);
    connect(chip, &TextButton::clicked, this, std::move(onTap));
    return chip;
}

QWidget* ResidentPaymentTile::box(const QString& objectName, QRgb colour)
{
    // Painted, not styled: a style sheet would hold its children's palette at the theme it was
    // polished in, and their texts would stay in the other theme's colours after a switch.
    const QColor tint = QColor::fromRgba(colour);
    auto* frame = new TintBox(
        TintBox::Tint{withOpacity(tint, kBoxFillOpacity), withOpacity(tint, 150 / 255.0)}, 12,
        this);
    frame->addColumn(12);
    frame->setObjectName(objectName);
    frame->column()->setContentsMargins(12, 10, 12, 10);
    frame->column()->setSpacing(6);
    return frame;
}

void ResidentPaymentTile::paintEvent(QPaintEvent* event)
{
    GlassSurface::paintEvent(event);
    if (!m_amber)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(kAmberRgb), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), radius(), radius());
}

} // namespace velmora

#include "moc_resident_payment_tile.cpp"
