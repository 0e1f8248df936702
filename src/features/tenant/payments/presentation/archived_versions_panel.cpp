#include "features/tenant/payments/presentation/archived_versions_panel.h"

#include "features/tenant/payments/domain/declared_payment_rules.h"
#include "features/tenant/payments/presentation/payment_file_chip.h"
#include "features/tenant/payments/presentation/review_pieces.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_section.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

using namespace review_pieces;

QWidget* entry(const PaymentVersionArchiveModel& version, const PaymentDocuments& documents,
               QWidget* parent)
{
    QWidget* box = faintBox(parent);
    box->setObjectName(u"archivedEntry-"_s + version.id);
    auto* column = static_cast<QVBoxLayout*>(box->layout());

    auto* top = new QHBoxLayout();
    top->setSpacing(10);
    top->addWidget(
        new StatusChip(u"Arşivlenmiş Eski Sürüm"_s, StatusTone::neutral, u"inventory_2"_s, box));
    top->addWidget(makeTokenLabel(versionTitle(version.versionNumber) + u" · " + version.submittedBy
                                      + u" (" + version.unitLabel + u')',
                                  {.role = TokenLabel::Role::Primary,
                                   .size = 14,
                                   .weight = QFont::Bold,
                                   .wrap = true,
                                   .name = u"entryTitle"_s},
                                  box),
                   1);
    top->addWidget(makeTokenLabel(version.amount.toDisplayText(),
                                  {.role = TokenLabel::Role::Primary,
                                   .size = 15,
                                   .weight = QFont::Black,
                                   .name = u"entryAmount"_s},
                                  box),
                   0, Qt::AlignTop);
    column->addLayout(top);

    auto* facts = new QWidget(box);
    auto* wrap = new WrapLayout(16, Qt::AlignLeft, facts);
    const auto fact = [&](const QString& text, const QString& name) {
        // The row wraps between the facts, not inside them.
        wrap->addWidget(makeTokenLabel(
            text,
            {.role = TokenLabel::Role::Muted, .size = 12.5, .weight = QFont::Normal, .name = name},
            facts));
    };
    fact(archivedPayerText(version), u"entryPayer"_s);
    fact(u"Eski Ödeme Tarihi/Saati: "_s + formatDayTime(version.paidAt), u"entryPaidAt"_s);
    fact(u"İlk Bildirim Oluşturulma: "_s + formatDayTime(version.originalCreatedAt),
         u"entryCreatedAt"_s);
    fact(u"Arşivlenme: "_s + formatDayTime(version.archivedAt), u"entryArchivedAt"_s);
    if (version.bankReference)
        fact(u"Eski Ref: "_s + *version.bankReference, u"entryReference"_s);
    column->addWidget(facts);

    if (!version.media.isEmpty()) {
        auto* chips = new QWidget(box);
        auto* chipRow = new WrapLayout(8, Qt::AlignLeft, chips);
        for (const PaymentMediaModel& media : version.media) {
            auto* chip = new PaymentFileChip(u"Eski Medya: "_s + media.originalFilename,
                                             PaymentFileChip::iconFor(media),
                                             PaymentFileChip::Surface::Theme, std::nullopt, chips);
            chip->setObjectName(u"oldFile-"_s + media.id);
            QObject::connect(
                chip, &PaymentFileChip::clicked, chip, [chip, documents, version, media] {
                    documents.openArchivedFile(chip, version.paymentId, version, media);
                });
            chipRow->addWidget(chip);
        }
        column->addWidget(chips);
    }
    return box;
}

} // namespace

QWidget* archivedVersionsPanel(const QList<PaymentReviewModel>& payments,
                               const PaymentDocuments& documents, QWidget* parent)
{
    auto* entries = new QWidget();
    auto* column = new QVBoxLayout(entries);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    for (const PaymentReviewModel& payment : payments) {
        for (const PaymentVersionArchiveModel& version : payment.archivedVersions)
            column->addWidget(entry(version, documents, entries));
    }
    if (column->isEmpty()) {
        delete entries;
        return nullptr;
    }
    auto* panel = new TenantSection(
        u"Arşivlenen Önceki Ödeme Bildirimi Kayıtları (Güncelleme Öncesi Kopyalar)"_s,
        u"Kabul edilen düzenleme taleplerinden önceki ödeme bildirimi kayıtları ve ekli "
        u"medyaları aşağıda tam kopya olarak arşivlenmiştir."_s,
        entries, nullptr, parent);
    panel->setObjectName(u"archivedVersionsPanel"_s);
    return panel;
}

} // namespace velmora
