/*
 * Builds the boxes above the payment list: the row of summary cards, the notice about rejected
 * declarations and the banner for a declaration just made. Each call makes new widgets from the
 * values it is given and keeps no state, so changed figures are shown by building again. The cards
 * start from cardFrame(), which sets the box, its width and the title row; figureCard() adds an
 * amount, a count and a caption, while the edit-request card adds two lines of its own. Whether to
 * show the notice or the banner is left to the caller.
 */
#include "features/tenant/payments/presentation/declaration_summary.h"

#include "features/tenant/payments/data/payment_declaration_summary_model.h"
#include "features/tenant/payments/presentation/review_colors.h"
#include "features/tenant/payments/presentation/review_pieces.h"
#include "shared/format/date_formats.h"
#include "shared/kit/tint_box.h"
#include "shared/navigation/declared_payment_redirect_info.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

using namespace review_pieces;
namespace colors = review_colors;

// Fixed for each card, so texts of unequal length still give cards of equal width; long titles and
// amounts wrap inside it.
constexpr int kDeclarationSummaryCardWidth = 250;

// The cards fill this by position, so the order of the fields matters: the three colours share one
// type, and two of them swapped would still compile. A QColor made from a QRgb ignores the alpha,
// so these colours come out opaque; a fainter tone needs withOpacity().
struct CardLook {
    QString title;
    QString icon;
    QRgb color;
    QRgb fill;
    QRgb border;
    // The three figure cards leave this out; the edit-request card passes 1.5 for a heavier
    // outline.
    qreal borderWidth = 1;
};

// Returns the TintBox itself rather than a plain QWidget, because the callers go on adding rows to
// its column below the title.
TintBox* cardFrame(const CardLook& look, const QString& name, QWidget* parent)
{
    auto* card = new TintBox(
        TintBox::Tint{QColor(look.fill), QColor(look.border), look.borderWidth}, 18, parent);
    card->addColumn(16);
    card->setObjectName(name);
    card->setFixedWidth(kDeclarationSummaryCardWidth);
    card->column()->setSpacing(6);
    auto* top = new QHBoxLayout();
    top->setSpacing(8);
    top->addWidget(fixedIcon(look.icon, QColor(look.color), 20, card));
    // The title gets all the stretch, so it takes the width the icon leaves and wraps there.
    top->addWidget(makeTokenLabel(look.title,
                                  {.role = TokenLabel::Role::Primary,
                                   .size = 13,
                                   .weight = QFont::Bold,
                                   .wrap = true,
                                   .name = u"summaryTitle"_s,
                                   .ink = toneInk(QColor(look.color))},
                                  card),
                   1);
    card->column()->addLayout(top);
    return card;
}

// The labels inside have the same names on each figure card, so a search by name has to start at
// the card, which `name` tells apart from the others.
QWidget* figureCard(const CardLook& look, int count, Money amount, const QString& caption,
                    const QString& name, QWidget* parent)
{
    TintBox* card = cardFrame(look, name, parent);
    card->column()->addWidget(makeTokenLabel(amount.toDisplayText(),
                                             {.role = TokenLabel::Role::Primary,
                                              .size = 22,
                                              .weight = QFont::Black,
                                              .wrap = true,
                                              .name = u"summaryAmount"_s,
                                              .ink = toneInk(QColor(look.color))},
                                             card));
    auto* bottom = new QHBoxLayout();
    bottom->setSpacing(8);
    bottom->addWidget(makeTokenLabel(QString::number(count) + u" bildirim",
                                     {.role = TokenLabel::Role::Primary,
                                      .size = 12.5,
                                      .weight = QFont::DemiBold,
                                      .name = u"summaryCount"_s,
                                      .ink = toneInk(QColor(colors::kInkMuted))},
                                     card));
    // Keeps the count at the left edge and pushes the caption to the right one.
    bottom->addStretch(1);
    // The caption takes its colour from the card's look at 0.85 opacity, so a changed look carries
    // over to it.
    bottom->addWidget(makeTokenLabel(caption,
                                     {.role = TokenLabel::Role::Primary,
                                      .size = 12,
                                      .weight = QFont::Normal,
                                      .name = u"summaryCaption"_s,
                                      .ink = toneInk(withOpacity(QColor(look.color), 0.85))},
                                     card));
    card->column()->addLayout(bottom);
    return card;
}

} // namespace

// The three figure cards are made even when their counts are 0, so their places in the row stay
// the same; the edit-request card is the one that comes and goes, at the end.
QWidget* declarationSummaryCards(const PaymentDeclarationSummaryModel& summary, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(u"declarationSummary"_s);
    auto* cards = new WrapLayout(12, Qt::AlignLeft | Qt::AlignTop, row);
    // The caption depends on pendingReceiptCount: with 2 it reads "2 dekont bekleniyor", with 0 it
    // falls back to "İnceleme bekliyor".
    cards->addWidget(
        figureCard({u"Bekleyen Bildirimler"_s, u"hourglass_top"_s, colors::kAmber,
                    colors::kAmberFill, colors::kAmberBorder},
                   summary.pendingCount, summary.pendingAmount,
                   summary.pendingReceiptCount >= 1
                       ? QString::number(summary.pendingReceiptCount) + u" dekont bekleniyor"
                       : u"İnceleme bekliyor"_s,
                   u"pendingSummary"_s, row));
    // The approved and rejected captions are fixed texts that do not change with the count.
    cards->addWidget(figureCard({u"Onaylanan Ödemeler"_s, u"check_circle"_s, colors::kGreen,
                                 colors::kGreenFill, colors::kGreenBorder},
                                summary.approvedCount, summary.approvedAmount, u"Borçtan düşüldü"_s,
                                u"approvedSummary"_s, row));
    cards->addWidget(figureCard({u"Reddedilen Bildirimler"_s, u"cancel"_s, colors::kRed,
                                 colors::kRedFaint, colors::kRedBorder},
                                summary.rejectedCount, summary.rejectedAmount, u"Uyarı durumunda"_s,
                                u"rejectedSummary"_s, row));
    // Uses cardFrame() directly because there is only a count to show here and no amount. The
    // count therefore gets the large size that the figure cards give to the amount.
    if (summary.pendingEditRequestCount > 0) {
        TintBox* card = cardFrame({u"Bekleyen Düzenleme Talebi"_s, u"edit_note"_s, colors::kRed,
                                   colors::kRedFaint, colors::kRedBright, 1.5},
                                  u"editRequestSummary"_s, row);
        card->column()->addWidget(
            makeTokenLabel(QString::number(summary.pendingEditRequestCount) + u" talep",
                           {.role = TokenLabel::Role::Primary,
                            .size = 22,
                            .weight = QFont::Black,
                            .wrap = true,
                            .name = u"summaryCount"_s,
                            .ink = toneInk(QColor(colors::kRed))},
                           card));
        card->column()->addWidget(
            makeTokenLabel(u"Kabul / Red kararı bekliyor"_s,
                           {.role = TokenLabel::Role::Primary,
                            .size = 12,
                            .weight = QFont::Normal,
                            .wrap = true,
                            .name = u"summaryCaption"_s,
                            .ink = toneInk(withOpacity(QColor(colors::kRed), 0.85))},
                           card));
        cards->addWidget(card);
    }
    return row;
}

// Does not test the count itself: a 0 would be announced as "0 adet", so the caller must ask for
// the notice only when something was rejected.
QWidget* rejectedDeclarationsNotice(int rejectedCount, QWidget* parent)
{
    auto* notice = new TintBox(TintBox::Tint{QColor(colors::kRedFaint), QColor(colors::kRedBorder)},
                               14, parent);
    notice->addColumn(12);
    notice->setObjectName(u"rejectedNotice"_s);
    auto* row = new QHBoxLayout();
    row->setSpacing(10);
    // Top alignment keeps the icon beside the first line when the text wraps.
    row->addWidget(fixedIcon(u"warning_amber"_s, QColor(colors::kRed), 20, notice), 0,
                   Qt::AlignTop);
    row->addWidget(makeTokenLabel(QString::number(rejectedCount)
                                      + u" adet ödeme bildirimi reddedilmiş durumda. Reddedilen "
                                        u"ödemeler borç bakiyesine yansıtılmamış olup kontrol "
                                        u"amaçlı listede uyarı durumuyla tutulmaktadır.",
                                  {.role = TokenLabel::Role::Primary,
                                   .size = 13,
                                   .weight = QFont::DemiBold,
                                   .wrap = true,
                                   .name = u"noticeText"_s,
                                   .ink = toneInk(QColor(colors::kRedText))},
                                  notice),
                   1);
    notice->column()->addLayout(row);
    return notice;
}

QWidget* paymentRedirectBanner(const DeclaredPaymentRedirectInfo& redirect, QWidget* parent)
{
    auto* banner = new TintBox(
        TintBox::Tint{QColor(colors::kGreenFill), QColor(colors::kGreenBright), 1.5}, 16, parent);
    banner->addColumn(16);
    banner->setObjectName(u"paymentRedirectBanner"_s);
    auto* top = new QHBoxLayout();
    top->setSpacing(10);
    top->addWidget(fixedIcon(u"verified"_s, QColor(colors::kGreen), 22, banner));
    top->addWidget(makeTokenLabel(u"Yeni Ödeme Bildirimi Kaydedildi · Tenant Shell Görünümü"_s,
                                  {.role = TokenLabel::Role::Primary,
                                   .size = 15,
                                   .weight = QFont::Black,
                                   .wrap = true,
                                   .name = u"bannerTitle"_s,
                                   .ink = toneInk(QColor(colors::kGreen))},
                                  banner),
                   1);
    banner->column()->addLayout(top);
    auto* facts = new QWidget(banner);
    auto* wrap = new WrapLayout(18, Qt::AlignLeft, facts);
    const auto fact = [&](const QString& text, const QString& name) {
        // The row wraps between the facts, not inside them.
        wrap->addWidget(makeTokenLabel(text,
                                       {.role = TokenLabel::Role::Primary,
                                        .size = 13,
                                        .weight = QFont::DemiBold,
                                        .name = name,
                                        .ink = toneInk(QColor(colors::kInk))},
                                       facts));
    };
    // Names and unit are inserted as they come. An empty first name leaves just the label, without
    // the dash that payerText() puts on a payment's card.
    fact(u"Sakin Adı: "_s + redirect.payerFirstName, u"bannerFirstName"_s);
    fact(u"Sakin Soyadı: "_s + redirect.payerLastName, u"bannerLastName"_s);
    fact(u"Bölüm: "_s + redirect.unitLabel, u"bannerUnit"_s);
    fact(u"Tutar: "_s + redirect.amount.toDisplayText(), u"bannerAmount"_s);
    // Two separate moments follow, the payment and its declaration, so each label has to say which
    // one it gives.
    fact(u"Ödeme Tarihi ve Saati: "_s + formatDayTime(redirect.paidAt), u"bannerPaidAt"_s);
    fact(u"Bildirim Oluşturulma Tarihi ve Saati: "_s + formatDayTime(redirect.declaredAt),
         u"bannerDeclaredAt"_s);
    banner->column()->addWidget(facts);
    return banner;
}

} // namespace velmora
