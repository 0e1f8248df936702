/*
 * Lets a resident see where to pay, declare a payment, add receipts to it, ask for a correction
 * and view the files sent. Units and bank accounts come with the page's arguments, while the
 * declared payments are fetched through the repository into the page's own load. Each change of
 * the load ends in redraw(), which shows a new list, sets what may be clicked and then runs the
 * steps that waited for the load. Actions that changed something go through reloadThen(), so their
 * message or redirect comes after the list was read again. Files open in a viewer that fetches
 * them through its own copy of the repository.
 */
#include "features/resident/portal/presentation/resident_payment_page.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "core/files/file_picker.h"
#include "core/files/file_size_limits.h"
#include "core/platform/file_picker_platform.h"
#include "core/platform/pdf_view_factory.h"
#include "features/resident/portal/domain/receipt_content_type.h"
#include "features/resident/portal/domain/resident_payment_rules.h"
#include "features/resident/portal/domain/resident_portal.h"
#include "features/resident/portal/presentation/declare_payment_form.h"
#include "features/resident/portal/presentation/resident_iban_card.h"
#include "features/resident/portal/presentation/resident_layouts.h"
#include "features/resident/portal/presentation/resident_payment_tile.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/item_grid.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/secure_document_viewer.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QHBoxLayout>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kResidentPaymentInformation =
    u"Ödemeler şu an banka havalesi/FAST ile alınıyor. Açıklama kısmına daire numaranızı yazmayı "
    u"unutmayın. Birden fazla dekont veya medya yükleyebilir, göndermeden önce önizleyebilir ve "
    u"daha sonra düzenleme talebi iletebilirsiniz."_s;
// Limits what the file picker offers in attachReceipts(); the content type sent with a file is
// worked out separately from its name.
const QStringList kResidentReceiptExtensions{u"pdf"_s, u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s};

// Builds the panel without a parent; the constructor hands it to the frame as a block.
QWidget* residentPaymentInformation()
{
    auto* panel = new GlassSurface(16, 18);
    panel->setObjectName(u"residentPaymentInformation"_s);
    auto* row = new QHBoxLayout();
    row->setSpacing(12);
    row->addWidget(new MaterialIconView(u"info_outline"_s, 22, TokenLabel::Role::Accent, panel), 0,
                   Qt::AlignTop);
    auto* text = new TokenLabel(kResidentPaymentInformation, TokenLabel::Role::Secondary, 14,
                                QFont::Normal, panel);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    static_cast<QVBoxLayout*>(panel->layout())->addLayout(row);
    return panel;
}

} // namespace

// Builds the fixed parts first, then draws the accounts and starts the first load. The
// repository's clock holds its own copy of the context, so it does not depend on the reference
// passed in. The portal may be missing from the context, which is why declare() checks the pointer
// before using it.
ResidentPaymentPage::ResidentPaymentPage(const Arguments& arguments, const PageContext& context,
                                         QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_repository(arguments.scope, [context] { return context.now(); })
    , m_portal(context.find<ResidentPortal>().get())
    , m_load(
          this, [this] { redraw(); }, PageLoad<Payments>::OnFailure::ShowHeld)
{
    setObjectName(u"residentPaymentPage"_s);
    m_frame = new TenantPageFrame(
        {.title = u"Ödeme bildir"_s,
         .subtitle = u"Aşağıdaki IBAN’a havale/FAST yapın, sonra tutarı ve dekontunuzu "
                     u"bildirin."_s,
         .actionLabel = u"Ödeme bildir"_s,
         .actionIcon = u"upload_file"_s,
         .onAction = [this] { declare(); },
         .onRefresh = [this] { reload(); },
         .refreshWhileLoading = true},
        this);
    m_frame->addBlock(residentPaymentInformation());
    m_accounts = new QWidget();
    m_accounts->setObjectName(u"residentPaymentAccounts"_s);
    auto* accounts = new QVBoxLayout(m_accounts);
    accounts->setContentsMargins(0, 0, 0, 0);
    m_frame->addBlock(m_accounts);
    m_payments = new GlassSurface(18, 20);
    m_payments->setObjectName(u"residentDeclaredPayments"_s);
    auto* payments = static_cast<QVBoxLayout*>(m_payments->layout());
    payments->setSpacing(12);
    payments->addWidget(new TokenLabel(u"Bildirdiğim ödemeler"_s, TokenLabel::Role::Primary, 16,
                                       QFont::Bold, m_payments));
    m_noPayments = new TokenLabel(u"Henüz ödeme bildirmediniz."_s, TokenLabel::Role::Muted, 14,
                                  QFont::Normal, m_payments);
    m_noPayments->setObjectName(u"residentNoPayments"_s);
    // Hidden from the start, because before the first load ends nothing is known about the list;
    // redraw() decides from then on.
    m_noPayments->hide();
    payments->addWidget(m_noPayments);
    m_tiles = new ItemGrid(12, m_payments);
    m_tiles->setObjectName(u"residentPaymentTiles"_s);
    payments->addWidget(m_tiles);
    m_frame->setContent(m_payments);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    auto* shortcut = new QShortcut(QKeySequence::Refresh, this);
    // The refresh key works only while the focus is in this page or one of its children, so it
    // does not act for other parts of the window.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] { reload(); });

    // The accounts are in the arguments already, so they are drawn without waiting for the
    // payments.
    showAccounts();
    reload();
}

void ResidentPaymentPage::setArguments(const Arguments& arguments)
{
    // Compared before the arguments are replaced, as afterwards both sides would be the same.
    const bool otherCompany = arguments.company != m_arguments.company;
    m_arguments = arguments;
    // A new repository is made for the new scope, and later fetches and uploads use it. A viewer
    // opened earlier keeps the copy it was given.
    m_repository = ResidentRepository(m_arguments.scope, m_context.clock());
    showAccounts();
    // Steps still waiting belong to the company before, so they are dropped; otherwise a message
    // or redirect of its payment would follow the new company's load.
    if (otherCompany) {
        // Nothing of the company before stays on screen, however the new load ends.
        m_afterLoad = {};
        m_load.startAfresh(fetch());
        return;
    }
    // For the same company the list is not fetched again, but the units may have changed, and with
    // them what may be declared or edited.
    redraw();
}

void ResidentPaymentPage::reload()
{
    m_load.start(fetch());
}

void ResidentPaymentPage::reloadThen(std::function<void()> then)
{
    // Every step waiting for a reload is kept: a second declaration while the first one's
    // reload runs hands both records on.
    m_afterLoad.append(std::move(then));
    // The step is added before the load starts, so it is already in place however soon the load
    // ends.
    reload();
}

// Runs for each change of the load and also after new arguments. The order matters: the list is
// renewed first, the frame and the buttons follow, and the waiting steps come last, when the page
// is already up to date.
void ResidentPaymentPage::redraw()
{
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showPayments();
    }
    // No empty state of the frame's: an empty list says so in its own line, below.
    m_frame->showLoad(m_load);
    // Declaring and asking for an edit need a unit to declare for, not the list: a list that
    // failed to load still lets the resident declare.
    const bool hasUnits = !m_arguments.units.isEmpty();
    m_frame->header()->setDataShown(hasUnits);
    // Reaches the tiles that exist now; those the grid makes later take the same setting in
    // showPayments().
    for (ResidentPaymentTile* tile : m_tiles->findChildren<ResidentPaymentTile*>())
        tile->setEditAllowed(hasUnits);
    // "Henüz ödeme bildirmediniz." only once no load runs, so a reload does not say it.
    m_noPayments->setVisible(m_shownEmpty && !m_load.isLoading());
    // Only the end of loading is asked for, not its success, so the waiting steps run after a
    // failed reload too: the declaration or upload before it has already gone through.
    if (!m_load.isLoading() && !m_afterLoad.isEmpty()) {
        // The list is emptied before the first step runs. A step that calls reloadThen() then adds
        // to a fresh list, neither disturbing this loop nor being run by it.
        const auto steps = std::exchange(m_afterLoad, {});
        for (const auto& then : steps)
            then();
    }
}

// Rebuilds the accounts block from the arguments: one card per account, or a notice when the
// management has shared none. It is emptied first, so repeated calls do not pile up cards.
void ResidentPaymentPage::showAccounts()
{
    QLayout* column = m_accounts->layout();
    clearResidentLayout(column);
    if (m_arguments.bankAccounts.isEmpty()) {
        column->addWidget(new TenantEmptyState(
            u"account_balance"_s, u"Yönetim henüz IBAN paylaşmadı"_s,
            u"Ödeme yapabilmek için yönetimin banka hesabı tanımlaması gerekiyor."_s, m_accounts));
        return;
    }
    auto* cards = new QWidget(m_accounts);
    auto* wrap = new WrapLayout(14, Qt::AlignLeft | Qt::AlignTop, cards);
    wrap->setContentsMargins(0, 0, 0, 0);
    for (const BankAccountModel& account : m_arguments.bankAccounts) {
        // The card shows the grouped IBAN, while the button copies the one stored in the account.
        // It is captured by value because m_arguments may be replaced while the card exists.
        wrap->addWidget(new ResidentIbanCard(
            account.bankName, account.accountHolder, account.formattedIban(), account.description,
            [this, iban = account.iban] { copyIban(iban); }, cards));
    }
    column->addWidget(cards);
}

// Reads the payments and numbers their kinds in a second step, which may run off the UI thread and
// so works only on the list it is given, not on the page.
QFuture<ResidentPaymentPage::Payments> ResidentPaymentPage::fetch()
{
    // Each tile's kind (tiles of one kind are equally high), for a long list on a worker: ten
    // thousand payments held the UI thread some 15 ms as the list was shown.
    return stepWhereCheapest(
        m_repository.payments().then([](QList<ResidentPaymentModel> payments) {
            return Payments{std::move(payments), {}};
        }),
        [](const Payments& listed) { return listed.payments.size(); },
        [](Payments& listed) {
            // Kinds are numbered from 0 in the order they first appear: payments with the keys A,
            // B, A, C get 0, 1, 0, 2. The list of kinds stays as long as the list of payments, so
            // one index serves both.
            QHash<QString, int> kindNumbers;
            listed.kinds.reserve(listed.payments.size());
            for (const ResidentPaymentModel& payment : std::as_const(listed.payments)) {
                const QString key = ResidentPaymentTile::kindOf(payment);
                auto kind = kindNumbers.constFind(key);
                // A new key gets the map's size before the insertion as its number, so the first
                // gets 0 and no number is skipped or used twice.
                if (kind == kindNumbers.cend())
                    kind = kindNumbers.insert(key, int(kindNumbers.size()));
                listed.kinds.append(*kind);
            }
        });
}

void ResidentPaymentPage::showPayments()
{
    // Tiles only for the payments in and near sight.
    const QList<ResidentPaymentModel> payments = m_load.value().payments;
    // Both lists are copied into the grid's callbacks, which may run long after this call; they
    // keep matching each other even when the load has moved on to another value. The copies share
    // their data, so they cost little.
    const QList<int> kinds = m_load.value().kinds;
    m_tiles->setItems({.count = int(payments.size()),
                       .make =
                           [this, payments](int index) {
                               auto* tile = new ResidentPaymentTile(payments.at(index));
                               // Asked when the tile is made and not when the list arrived, so a
                               // tile scrolled into sight later follows the units of that moment.
                               tile->setEditAllowed(!m_arguments.units.isEmpty());
                               connect(tile, &ResidentPaymentTile::attachRequested, this,
                                       &ResidentPaymentPage::attachReceipts);
                               connect(tile, &ResidentPaymentTile::editRequested, this,
                                       &ResidentPaymentPage::editPayment);
                               connect(tile, &ResidentPaymentTile::receiptRequested, this,
                                       &ResidentPaymentPage::openReceipt);
                               connect(tile, &ResidentPaymentTile::editMediaRequested, this,
                                       &ResidentPaymentPage::openEditMedia);
                               connect(tile, &ResidentPaymentTile::archiveMediaRequested, this,
                                       &ResidentPaymentPage::openArchiveMedia);
                               return static_cast<QWidget*>(tile);
                           },
                       .kindOf = [kinds](int index) { return kinds.at(index); }});
    m_tiles->setVisible(!payments.isEmpty());
    // Remembered for redraw(), which shows the line for an empty list only when no load is
    // running.
    m_shownEmpty = payments.isEmpty();
}

// Opens the form for a new payment. Without units there is nothing to declare for, so it does
// nothing, whatever way it was called.
void ResidentPaymentPage::declare()
{
    if (m_arguments.units.isEmpty())
        return;
    whenDone(
        showDeclarePaymentDialog(this, m_context, declarePaymentInputs(m_arguments, m_repository)),
        this,
        [this](DeclarePaymentOutcome outcome) {
            // Only an outcome that carries a redirect leads on; any other, such as a closed form,
            // leaves the page as it is, without a reload.
            const auto* record = std::get_if<DeclaredPaymentRedirect>(&outcome);
            if (!record)
                return;
            // The redirect is copied into the step, as the outcome is gone by the time the reload
            // ends. The portal gets it only after this page has read the list that holds the new
            // payment.
            reloadThen([this, redirect = *record] {
                if (m_portal)
                    m_portal->handOn(redirect);
            });
        },
        [](std::exception_ptr) {});
}

void ResidentPaymentPage::editPayment(const ResidentPaymentModel& payment)
{
    // A payment whose edit request is still pending gets no second one; the check stands here as
    // well, so it holds whatever the tile offers.
    if (payment.hasPendingEditRequest || m_arguments.units.isEmpty())
        return;
    DeclarePaymentInputs inputs = declarePaymentInputs(m_arguments, m_repository);
    // Filling in the payment is what sets this use of the form apart from declare(), which opens
    // the same dialog without one.
    inputs.payment = payment;
    whenDone(
        showDeclarePaymentDialog(this, m_context, inputs), this,
        [this](DeclarePaymentOutcome outcome) {
            if (!std::holds_alternative<EditRequestSent>(outcome))
                return;
            reloadThen([this] {
                m_context.showSnack(
                    u"Düzenleme talebiniz yönetime iletildi ve incelemeye alındı."_s,
                    {.kind = SnackBarKind::Success, .durationMs = 4000});
            });
        },
        [](std::exception_ptr) {});
}

// Lets the resident pick files and sends them for the payment with the given id. Without a file
// picker on this platform it does nothing.
void ResidentPaymentPage::attachReceipts(const QString& paymentId)
{
    const auto platform = m_context.find<FilePickerPlatform>();
    if (!platform)
        return;
    whenDone(
        FilePicker(platform).pickFiles(kResidentReceiptExtensions), this,
        [this, paymentId](QList<PickedFile> files) {
            // An empty choice ends here, because uploadNext() takes an empty list as the end of a
            // finished run and would reload and report 0 files.
            if (!files.isEmpty())
                uploadNext(paymentId, files, 0);
        },
        [](std::exception_ptr) {});
}

// Sends the files one after another: each call takes the first, and the next call starts when that
// one is done. Picking a, an empty b and c counts 0, 1, 1, 2, and the final call, with no files
// left, reloads and reports 2. A file that cannot be read or sent stops the run with an error
// message, and the files after it are not tried.
void ResidentPaymentPage::uploadNext(QString paymentId, QList<PickedFile> files, int uploaded)
{
    if (files.isEmpty()) {
        reloadThen([this, uploaded] {
            m_context.showSnack(resident_payment_rules::attachedFilesText(uploaded),
                                {.kind = SnackBarKind::Success});
        });
        return;
    }
    // The list was passed by value, so taking from it shortens only this call's copy, which is
    // then handed to the next.
    const PickedFile file = files.takeFirst();
    const auto failed = [this](std::exception_ptr error) {
        m_context.showSnack(tenantApiMessage(error), {.kind = SnackBarKind::Error});
    };
    // The size limit is passed to the read itself, so the check comes before anything is sent.
    whenDone(
        file.readAsBytes(file_size_limits::kReceiptBytes), this,
        [this, paymentId, files, uploaded, file, failed](QByteArray bytes) {
            // An empty file is left out, without a word.
            if (bytes.isEmpty()) {
                uploadNext(paymentId, files, uploaded);
                return;
            }
            // The count goes up only in the success handler, so the closing message speaks of
            // files that were uploaded, not of files picked.
            whenDone(
                m_repository.uploadReceipt(paymentId,
                                           {.bytes = bytes,
                                            .fileName = file.name(),
                                            .contentType = receiptContentType(file.name())}),
                this,
                [this, paymentId, files, uploaded] { uploadNext(paymentId, files, uploaded + 1); },
                failed);
        },
        failed);
}

void ResidentPaymentPage::copyIban(const QString& iban)
{
    // The text is put on the clipboard as received; showAccounts() passes the stored IBAN, without
    // the formatting the card shows.
    QGuiApplication::clipboard()->setText(iban);
    m_context.showSnack(u"IBAN kopyalandı."_s, {.kind = SnackBarKind::Success, .durationMs = 4000});
}

// Opens one receipt of a payment. The viewer gets a function that fetches the file, not the bytes,
// and that function owns copies of the repository and both ids, so it does not rely on the tile or
// on m_arguments staying the same. Without a PDF view factory in the context nothing opens.
void ResidentPaymentPage::openReceipt(const ResidentPaymentModel& payment,
                                      const PaymentMediaModel& receipt)
{
    if (const auto pdfViews = m_context.find<PdfViewFactory>()) {
        showSecureDocumentViewer(
            this, *pdfViews,
            [repository = m_repository, paymentId = payment.id, id = receipt.id]() mutable {
                return repository.receiptById(paymentId, id);
            },
            payment.unitLabel + u" · " + receipt.originalFilename);
    }
}

void ResidentPaymentPage::openEditMedia(const ResidentPaymentModel& payment,
                                        const PaymentMediaModel& media)
{
    // The media belongs to the edit request and is fetched by that request's id too, so without a
    // pending request there is nothing to ask for. This check also makes the access to its id
    // below valid.
    if (!payment.pendingEditRequest)
        return;
    if (const auto pdfViews = m_context.find<PdfViewFactory>()) {
        showSecureDocumentViewer(
            this, *pdfViews,
            [repository = m_repository, paymentId = payment.id,
             requestId = payment.pendingEditRequest->id, id = media.id]() mutable {
                return repository.editRequestMedia(paymentId, requestId, id);
            },
            u"Düzenleme Talebi Medyası · "_s + media.originalFilename);
    }
}

// Opens a file of an earlier version of the payment. The version's id is used to fetch it, while
// its number appears only in the title: number 3 with dekont.pdf reads "Arşiv Sürüm #3 ·
// dekont.pdf".
void ResidentPaymentPage::openArchiveMedia(const ResidentPaymentModel& payment,
                                           const PaymentVersionArchiveModel& version,
                                           const PaymentMediaModel& media)
{
    if (const auto pdfViews = m_context.find<PdfViewFactory>()) {
        showSecureDocumentViewer(
            this, *pdfViews,
            [repository = m_repository, paymentId = payment.id, archiveId = version.id,
             id = media.id]() mutable { return repository.archiveMedia(paymentId, archiveId, id); },
            u"Arşiv Sürüm #"_s + QString::number(version.versionNumber) + u" · "
                + media.originalFilename);
    }
}

} // namespace velmora

#include "moc_resident_payment_page.cpp"
