/*
 * Gathers the archived versions of the listed payments into one list and shows them as a titled
 * section with one box per version. The grid asks for boxes by index, and entry() builds each one
 * then, so the callbacks keep their own copies of the list and the documents. A box has a title
 * row, a wrapping row of facts and, if the version has files, chips that open them. The optional
 * parts of a box must agree with the kinds reported to the grid.
 */
#include "features/tenant/payments/presentation/archived_versions_panel.h"

#include "features/tenant/payments/domain/declared_payment_rules.h"
#include "features/tenant/payments/presentation/payment_file_chip.h"
#include "features/tenant/payments/presentation/review_pieces.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_section.h"
#include "shared/widgets/item_grid.h"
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
    // The cast relies on faintBox() giving its box a QVBoxLayout; static_cast does not check it.
    auto* column = static_cast<QVBoxLayout*>(box->layout());

    auto* top = new QHBoxLayout();
    top->setSpacing(10);
    top->addWidget(
        new StatusChip(u"Arşivlenmiş Eski Sürüm"_s, StatusTone::neutral, u"inventory_2"_s, box));
    // The title takes the spare width and may wrap, while the amount stays at the top beside its
    // first line.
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
    // Tests whether a reference is present, not whether it has text. The kindOf callback below
    // uses the same test and must change with it.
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
            // The handler keeps copies because the references it would otherwise use are gone by
            // the time of a click. The chip is also the context object, so the connection ends
            // with it and the captured pointer is not used after its deletion.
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
    // Versions follow the order of the payments and, within a payment, the order of its own list;
    // nothing is sorted here.
    QList<PaymentVersionArchiveModel> versions;
    for (const PaymentReviewModel& payment : payments)
        versions.append(payment.archivedVersions);
    // The null result lets the caller's slot hide itself instead of showing a heading over
    // nothing.
    if (versions.isEmpty())
        return nullptr;
    // Entries only for the versions in and near sight: a long list holds thousands.
    auto* entries = new ItemGrid(10);
    entries->setObjectName(u"archivedEntries"_s);
    entries->setItems(
        {.count = int(versions.size()),
         .make = [versions,
                  documents](int index) { return entry(versions.at(index), documents, nullptr); },
         // What comes and goes in an entry: its reference and its files.
         .kindOf =
             [versions](int index) {
                 const PaymentVersionArchiveModel& version = versions.at(index);
                 // The sum is distinct for each shape of entry: 0 for neither part, 1 for a
                 // reference only, 2 for files only, 3 for both. A further optional part would
                 // have to add 4 to keep the sums distinct.
                 return (version.bankReference ? 1 : 0) + (version.media.isEmpty() ? 0 : 2);
             },
         .keyOf = [versions](int index) { return versions.at(index).id; }});
    auto* panel = new TenantSection(
        u"Arşivlenen Önceki Ödeme Bildirimi Kayıtları (Güncelleme Öncesi Kopyalar)"_s,
        u"Kabul edilen düzenleme taleplerinden önceki ödeme bildirimi kayıtları ve ekli "
        u"medyaları aşağıda tam kopya olarak arşivlenmiştir."_s,
        entries, nullptr, parent);
    panel->setObjectName(u"archivedVersionsPanel"_s);
    return panel;
}

} // namespace velmora
