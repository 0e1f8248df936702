#include "features/resident/portal/presentation/resident_payment_tile.h"

#include "features/resident/portal/domain/resident_payment_rules.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace tile_rules = resident_payment_rules;

namespace {

constexpr QRgb kResidentRejectedBoxRgb = 0xFFDC2626;
constexpr qreal kBoxFillOpacity = 28 / 255.0;

} // namespace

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

    auto* facts = new QWidget(this);
    auto* factsRow = new WrapLayout(16, Qt::AlignLeft, facts);
    factsRow->setContentsMargins(0, 0, 0, 0);
    for (const QString& fact : tile_rules::facts(payment)) {
        auto* label = new TokenLabel(fact, TokenLabel::Role::Secondary, 13, QFont::Normal, facts);
        label->setObjectName(u"residentPaymentFact"_s);
        factsRow->addWidget(label);
    }
    column->addWidget(facts);

    if (!payment.receipts.isEmpty()) {
        auto* receipts = new QWidget(this);
        auto* row = new WrapLayout(8, Qt::AlignLeft, receipts);
        row->setContentsMargins(0, 0, 0, 0);
        for (const PaymentMediaModel& receipt : payment.receipts) {
            row->addWidget(fileChip(
                receipt.isPdf() ? u"picture_as_pdf"_s : u"image"_s, receipt.originalFilename,
                [this, receipt] { emit receiptRequested(m_payment, receipt); }));
        }
        column->addWidget(receipts);
    }

    if (const auto note = tile_rules::managementNote(payment)) {
        auto* label = new TokenLabel(*note, TokenLabel::Role::Error, 13, QFont::DemiBold, this);
        label->setObjectName(u"residentPaymentNote"_s);
        label->setWordWrap(true);
        column->addWidget(label);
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
        auto* text =
            new TokenLabel(*summary, TokenLabel::Role::Secondary, 13, QFont::Normal, pending);
        text->setObjectName(u"residentPendingEditSummary"_s);
        text->setWordWrap(true);
        inner->addWidget(text);
        const PaymentEditRequestModel& request = *payment.pendingEditRequest;
        if (!request.media.isEmpty()) {
            auto* files = new QWidget(pending);
            auto* row = new WrapLayout(8, Qt::AlignLeft, files);
            row->setContentsMargins(0, 0, 0, 0);
            for (const PaymentMediaModel& media : request.media) {
                row->addWidget(fileChip(
                    media.isPdf() ? u"picture_as_pdf"_s : u"image"_s, media.originalFilename,
                    [this, media] { emit editMediaRequested(m_payment, media); }));
            }
            inner->addWidget(files);
        }
        column->addWidget(pending);
    } else if (const auto rejected = tile_rules::rejectedEditLine(payment)) {
        QWidget* red = box(u"residentRejectedEdit"_s, kResidentRejectedBoxRgb);
        auto* text = new TokenLabel(*rejected, TokenLabel::Role::Error, 13, QFont::DemiBold, red);
        text->setObjectName(u"residentRejectedEditText"_s);
        text->setWordWrap(true);
        red->layout()->addWidget(text);
        column->addWidget(red);
    }

    if (!payment.archivedVersions.isEmpty()) {
        QWidget* archive = box(u"residentArchivedVersions"_s, 0xFF9CA3AF);
        auto* inner = static_cast<QVBoxLayout*>(archive->layout());
        inner->addWidget(new TokenLabel(u"Arşivlenen Önceki Sürümler"_s, TokenLabel::Role::Primary,
                                        13, QFont::Bold, archive));
        for (const PaymentVersionArchiveModel& version : payment.archivedVersions) {
            auto* line = new TokenLabel(tile_rules::archivedVersionLine(version),
                                        TokenLabel::Role::Secondary, 12, QFont::Normal, archive);
            line->setObjectName(u"residentArchivedVersion"_s);
            line->setWordWrap(true);
            inner->addWidget(line);
            if (version.media.isEmpty())
                continue;
            auto* files = new QWidget(archive);
            auto* row = new WrapLayout(8, Qt::AlignLeft, files);
            row->setContentsMargins(0, 0, 0, 0);
            for (const PaymentMediaModel& media : version.media) {
                row->addWidget(
                    fileChip(u"history"_s, media.originalFilename, [this, version, media] {
                        emit archiveMediaRequested(m_payment, version, media);
                    }));
            }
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
