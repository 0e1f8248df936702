/*
 * Runs the record centre page: it loads documents, decisions and payroll periods in one request
 * group and hands each list to its tab. The tabs only signal what the user wants; the page asks
 * any question, sends the change through the repository and then loads all three lists again. The
 * repository belongs to the shown company and is replaced when that changes, so work that waits
 * for a dialog or a file holds its own copy. Dialogs that save by themselves report only whether
 * to reload.
 */
#include "features/tenant/record_centre/presentation/support_tools_page.h"

#include "core//async/futures.h"
#include "core/async/guarded.h"
#include "core/errors/state_error.h"
#include "core/files/file_picker.h"
#include "core/files/file_size_limits.h"
#include "core/platform/pdf_view_factory.h"
#include "features/tenant/record_centre/presentation/decision_book_tab.h"
#include "features/tenant/record_centre/presentation/decision_form.h"
#include "features/tenant/record_centre/presentation/document_archive_tab.h"
#include "features/tenant/record_centre/presentation/document_upload_form.h"
#include "features/tenant/record_centre/presentation/payroll_line_form.h"
#include "features/tenant/record_centre/presentation/payroll_period_form.h"
#include "features/tenant/record_centre/presentation/payroll_periods_tab.h"
#include "features/tenant/record_centre/presentation/record_prompts.h"
#include "features/tenant/record_centre/presentation/record_reason_dialog.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_tab_bar.h"
#include "shared/widgets/secure_document_viewer.h"
#include "shared/widgets/snack_bar.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QStringList kSupportToolsUploadExtensions{u"pdf"_s, u"jpg"_s, u"jpeg"_s, u"png"_s};

} // namespace

// The load's callback reaches the frame and the tabs, so the load may start only once they exist;
// that is why bind() comes last.
SupportToolsPage::SupportToolsPage(const Arguments& arguments, const PageContext& context,
                                   QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_load(this, [this] { show(); })
{
    setObjectName(u"supportToolsPage"_s);
    m_frame = new TenantPageFrame({.title = kTitle.toString(),
                                   .subtitle = u"Özel belgeler, karar defteri ve bordro dönemleri "
                                               u"tek, denetlenebilir merkezde."_s,
                                   .onRefresh = [this] { reload(); }},
                                  this);
    // The labels stand in the order of the Tab enum, because showTab compares the bar's index with
    // it; a new tab has to be added at the same place in both.
    m_tabBar = new TenantTabBar({u"Belge arşivi"_s, u"Karar defteri"_s, u"Bordro kayıtları"_s});
    connect(m_tabBar, &TenantTabBar::currentChanged, this, &SupportToolsPage::showTab);
    m_frame->addBlock(m_tabBar);

    auto* tabs = new QWidget();
    tabs->setObjectName(u"supportToolsTabs"_s);
    auto* column = new QVBoxLayout(tabs);
    // Room below the last section for its shadow to fade out.
    column->setContentsMargins(0, 0, 0, 28);
    m_documents = new DocumentArchiveTab(tabs);
    m_decisions = new DecisionBookTab(tabs);
    m_periods = new PayrollPeriodsTab(tabs);
    for (QWidget* tab : {static_cast<QWidget*>(m_documents), static_cast<QWidget*>(m_decisions),
                         static_cast<QWidget*>(m_periods)})
        column->addWidget(tab);
    column->addStretch(1);
    // The tabs' create actions ("Belge yükle", "Karar ekle", "Dönem aç") act on no loaded record.
    m_frame->setContent(tabs, TenantPageFrame::ContentHeight::Natural, ActionNeeds::Company);
    // Hides the other two tabs from the start, as all three share one column.
    showTab(Documents);

    connect(m_documents, &DocumentArchiveTab::viewSwitchRequested, this,
            &SupportToolsPage::flipArchivedView);
    connect(m_documents, &DocumentArchiveTab::uploadRequested, this,
            &SupportToolsPage::uploadDocument);
    connect(m_documents, &DocumentArchiveTab::openRequested, this, &SupportToolsPage::openDocument);
    connect(m_documents, &DocumentArchiveTab::archiveRequested, this,
            &SupportToolsPage::archiveDocument);
    connect(m_documents, &DocumentArchiveTab::restoreRequested, this,
            [this](const SupportDocument& document) {
                // Restoring asks nothing, so it is sent at once and the current repository needs
                // no copy.
                changeThenReload(m_repository->restoreDocument(document.id));
            });
    connect(m_decisions, &DecisionBookTab::addRequested, this, &SupportToolsPage::addDecision);
    connect(m_decisions, &DecisionBookTab::editRequested, this, &SupportToolsPage::editDecision);
    connect(m_decisions, &DecisionBookTab::finalizeRequested, this,
            &SupportToolsPage::finalizeDecision);
    connect(m_decisions, &DecisionBookTab::voidRequested, this, &SupportToolsPage::voidDecision);
    connect(m_periods, &PayrollPeriodsTab::createRequested, this, &SupportToolsPage::createPeriod);
    connect(m_periods, &PayrollPeriodsTab::openRequested, this, &SupportToolsPage::openPeriod);
    connect(m_periods, &PayrollPeriodsTab::stepRequested, this,
            [this](const PayrollPeriodItem& period, PayrollAction action) {
                changeThenReload(m_repository->transitionPayroll(period.id, action));
            });
    connect(m_periods, &PayrollPeriodsTab::voidRequested, this, &SupportToolsPage::voidPeriod);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    bind();
}

void SupportToolsPage::setArguments(const Arguments& arguments)
{
    // Without this check, being given the same company again would drop the archived view and load
    // afresh.
    if (arguments == m_arguments)
        return;
    m_arguments = arguments;
    bind();
}

void SupportToolsPage::bind()
{
    // Another company's archive opens on its active documents.
    m_archivedView = false;
    m_documents->showView(false);
    // Must come before fetch(), which reads the repository: otherwise the first load would find
    // none and a later one would ask for the previous company.
    m_repository.emplace(m_arguments);
    m_load.startAfresh(fetch());
}

void SupportToolsPage::reload()
{
    m_load.start(fetch());
}

// Asks for the three lists in the order of Data's fields. The join is given no value for
// archivedDocuments, so the step after it fills that in.
QFuture<SupportToolsPage::Data> SupportToolsPage::fetch()
{
    return joinInto<Data>(m_repository->documents(m_archivedView), m_repository->decisions(),
                          m_repository->payroll())
        .then([archived = m_archivedView](Data data) {
            // The flag is the one the request was made with, not the one at arrival. If the user
            // flips to the archive while active documents are on their way, that answer still says
            // false and is drawn as active documents.
            data.archivedDocuments = archived;
            return data;
        });
}

void SupportToolsPage::show()
{
    // Redraws the lists only for a version not yet drawn, so a mere change of the load's state
    // leaves the tabs alone. The starting value is the largest quint64, so a load at version 0
    // still counts as new.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        const Data& data = m_load.value();
        m_documents->showDocuments(data.documents, data.archivedDocuments);
        m_decisions->showDecisions(data.decisions);
        m_periods->showPeriods(data.periods);
    }
    // Called on every pass, since the frame follows the load's state even when the data is the
    // same.
    m_frame->showLoad(m_load);
}

// Serves both the bar's signal and the constructor. Index 1 shows the decisions and hides the
// other two; an index outside 0 to 2 would hide all three.
void SupportToolsPage::showTab(int index)
{
    m_tabBar->setCurrentIndex(index);
    m_documents->setVisible(index == Documents);
    m_decisions->setVisible(index == Decisions);
    m_periods->setVisible(index == Payroll);
}

void SupportToolsPage::showFailure(const std::exception_ptr& error)
{
    // A request the company switch called off has nothing to say.
    if (isCancellation(error))
        return;
    m_context.showSnack(tenantApiMessage(error), {.kind = SnackBarKind::Error});
}

// Takes the future of a change already sent. The reload uses the repository and view of the moment
// the change ends, so after a company switch it loads the company now shown. After a failure the
// lists stay as they are.
void SupportToolsPage::changeThenReload(QFuture<void> change)
{
    whenDone(
        std::move(change), this, [this] { reload(); },
        [this](std::exception_ptr error) { showFailure(error); });
}

void SupportToolsPage::flipArchivedView()
{
    // Flip before reloading, since fetch() reads this flag: from false it becomes true, the tab
    // switches its view at once and documents(true) is requested.
    m_archivedView = !m_archivedView;
    m_documents->showView(m_archivedView);
    reload();
}

void SupportToolsPage::uploadDocument()
{
    // Without a platform the picker fails every call, which ends the upload quietly like any
    // failure of the file dialog.
    FilePicker picker =
        m_context.platform() ? FilePicker::from(*m_context.platform()) : FilePicker(nullptr);
    // The company the file was chosen for, even if another one is shown by the time it is read.
    SupportToolsRepository repository = *m_repository;
    // Three steps follow one another: pick, read, then the upload dialog. Leaving the picker or
    // the dialog ends the chain without a message, and only a finished upload reloads.
    whenDone(
        picker.pickFile(kSupportToolsUploadExtensions), this,
        [this, repository](std::optional<PickedFile> file) {
            if (!file)
                return;
            // The name is taken along because the picked file lives only as long as this callback,
            // while the dialog needs the name after the read.
            whenDone(
                file->readAsBytes(file_size_limits::kArchiveDocumentBytes), this,
                [this, repository, name = file->name()](const QByteArray& bytes) {
                    // An empty read ends here, before the dialog opens.
                    if (bytes.isEmpty())
                        return;
                    whenDone(
                        showDocumentUploadDialog(this, repository, name, bytes), this,
                        [this](bool uploaded) {
                            if (uploaded)
                                reload();
                        },
                        [](std::exception_ptr) {});
                },
                [this](std::exception_ptr error) {
                    // A file too large or unreadable says so; nothing was sent.
                    m_context.showSnack(tenantApiMessage(error), {.kind = SnackBarKind::Error});
                });
        },
        [](std::exception_ptr) {});
}

void SupportToolsPage::openDocument(const SupportDocument& document)
{
    const std::shared_ptr<PdfViewFactory> pdfViews = m_context.find<PdfViewFactory>();
    if (!pdfViews) {
        // No viewer on this platform: an ordinary failure, said as any other.
        showFailure(std::make_exception_ptr(StateError(u"No PDF viewer is registered"_s)));
        return;
    }
    // The viewer gets a function rather than a running request, and each call of it asks for the
    // file anew. Its copied repository keeps the request with the company the document was opened
    // from.
    showSecureDocumentViewer(
        this, *pdfViews,
        [repository = *m_repository, id = document.id]() mutable {
            return repository.documentFile(id);
        },
        document.title);
}

// Copies the id and the repository before the dialog opens. If another company is shown while the
// reason is typed, the archive request still goes to the first one; the reload after it is for the
// one on screen.
void SupportToolsPage::archiveDocument(const SupportDocument& document)
{
    whenDone(
        showRecordReasonDialog(this, {.icon = u"archive"_s,
                                      .title = u"Belgeyi arşivle"_s,
                                      .fieldLabel = u"Arşivleme gerekçesi"_s,
                                      .submitText = u"Arşivle"_s}),
        this,
        [this, repository = *m_repository,
         id = document.id](std::optional<QString> reason) mutable {
            // No reason means the dialog was left, so nothing is sent.
            if (reason)
                changeThenReload(repository.archiveDocument(id, *reason));
        },
        [](std::exception_ptr) {});
}

void SupportToolsPage::addDecision()
{
    // The same dialog adds and edits: no decision means a new one. It gets the repository and
    // answers whether it saved, so the page has nothing to send.
    whenDone(
        showDecisionDialog(this, *m_repository, std::nullopt), this,
        [this](bool saved) {
            if (saved)
                reload();
        },
        [](std::exception_ptr) {});
}

void SupportToolsPage::editDecision(const DecisionItem& decision)
{
    whenDone(
        showDecisionDialog(this, *m_repository, decision), this,
        [this](bool saved) {
            if (saved)
                reload();
        },
        [](std::exception_ptr) {});
}

void SupportToolsPage::finalizeDecision(const DecisionItem& decision)
{
    whenDone(
        m_context.ask(this, decisionFinalizeQuestion()), this,
        [this, repository = *m_repository, id = decision.id](bool confirmed) mutable {
            // The question answers with a bool, not a text: a refusal sends nothing and leaves the
            // lists alone.
            if (confirmed)
                changeThenReload(repository.finalizeDecision(id));
        },
        [](std::exception_ptr) {});
}

// Takes the same path as archiveDocument: reason first, then the request with the copied id.
void SupportToolsPage::voidDecision(const DecisionItem& decision)
{
    whenDone(
        showRecordReasonDialog(this, {.icon = u"block"_s,
                                      .title = u"Kesinleşmiş kararı iptal et"_s,
                                      .fieldLabel = u"İptal gerekçesi"_s,
                                      .submitText = u"Gerekçeli iptal"_s}),
        this,
        [this, repository = *m_repository,
         id = decision.id](std::optional<QString> reason) mutable {
            if (reason)
                changeThenReload(repository.voidDecision(id, *reason));
        },
        [](std::exception_ptr) {});
}

void SupportToolsPage::createPeriod()
{
    whenDone(
        showPayrollPeriodDialog(this, *m_repository), this,
        [this](bool opened) {
            if (opened)
                reload();
        },
        [](std::exception_ptr) {});
}

// The period is copied with the callback, so its state is that of the click, not of the moment the
// options arrive. Unlike the dialogs' failures, a failed options request is reported.
void SupportToolsPage::openPeriod(const PayrollPeriodItem& period)
{
    SupportToolsRepository repository = *m_repository;
    // The options first, whatever the period's state: a service that cannot list them cannot
    // take a line either.
    whenDone(
        repository.employeeOptions(), this,
        [this, repository, period](const QList<EmployeeOptionModel>& employees) {
            // Checked before the employees, so a closed period can be read even in a company that
            // has none.
            if (!period.isDraft()) {
                showPayrollReadOnlyDialog(this, period);
                return;
            }
            // A payroll line needs an employee to belong to, so the form is not opened without a
            // choice.
            if (employees.isEmpty()) {
                m_context.showSnack(u"Önce Personel & Özlük sayfasından personel ekleyin."_s);
                return;
            }
            whenDone(
                showPayrollLineDialog(this, repository, period, employees), this,
                [this](bool saved) {
                    if (saved)
                        reload();
                },
                [](std::exception_ptr) {});
        },
        [this](std::exception_ptr error) { showFailure(error); });
}

void SupportToolsPage::voidPeriod(const PayrollPeriodItem& period)
{
    whenDone(
        showRecordReasonDialog(this, {.icon = u"block"_s,
                                      .title = u"Bordro dönemini iptal et"_s,
                                      .fieldLabel = u"İptal gerekçesi"_s,
                                      .submitText = u"Dönemi iptal et"_s}),
        this,
        [this, repository = *m_repository, id = period.id](std::optional<QString> reason) mutable {
            // Void is the step that carries a reason; the steps sent straight from the tab pass
            // only their action.
            if (reason)
                changeThenReload(repository.transitionPayroll(id, PayrollAction::Void, *reason));
        },
        [](std::exception_ptr) {});
}

} // namespace velmora

#include "moc_support_tools_page.cpp"
