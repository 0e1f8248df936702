#pragma once

#include "features/tenant/finance/data/finance_analytics_model.h"
#include "features/tenant/finance/data/finance_repository.h"
#include "features/tenant/finance/domain/finance_rules.h"
#include "features/tenant/finance/presentation/finance_arguments.h"
#include "shared/forms/date_range.h"
#include "shared/loading/page_load.h"
#include "shared/navigation/declared_payment_redirect_info.h"
#include "shared/workspace/page_context.h"

#include <memory>
#include <optional>
#include <QList>
#include <QWidget>

namespace velmora {

class DateRangeControl;
class DeclaredPaymentsView;
class ChoicePill;
class PdfViewFactory;
class TenantPageFrame;
class TokenLabel;

// "Finans merkezi": the finance analytics of the shown company for a period (the current month
// at first) in three views — overview, cash flow with the monthly trend, receivable ageing — and
// the review of declared payments as a fourth, and the debt reminder. The management company's
// own business and the funds of the buildings it manages are kept apart throughout.
//
// The analytics load once at start whatever the view, and again only for another period, another
// company or a refresh on one of their views; a newer load always wins over an older one. The
// declared-payment review exists only while it is the view: leaving it forgets its filter and
// search, a refresh on it reloads only its list. The workspace opens the review with the record
// of a declaration just made (`open`), which then heads it.
class FinancePage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinancePage)

public:
    using Arguments = FinanceArguments;
    // What `open` takes: the record of a declaration just made, or none.
    using Payload = DeclaredPaymentRedirect;

    static constexpr QStringView kTitle = u"Finans merkezi";

    // One load's analytics; there is always something to show once one arrived.
    struct Data {
        FinanceAnalyticsModel analytics;
    };

    FinancePage(const Arguments& arguments, const PageContext& context, QWidget* parent = nullptr);
    ~FinancePage() override;

    // Another company or client builds the repository for it and loads the analytics afresh,
    // with nothing of the company before left; the review, if shown, loads for it too.
    void setArguments(const Arguments& arguments);
    // Shows the declared payments; a record not shown yet heads them and reloads them, the
    // one shown (or none) changes nothing else.
    void open(const DeclaredPaymentRedirect& record);
    // The header's refresh: the declared payments when they are shown, else the analytics.
    void reload();
    // Makes `view` current; the analytics are not loaded again.
    void showView(FinanceView view);
    // A period from the control; none (its "Tüm tarihler") changes nothing.
    void choosePeriod(const std::optional<DateRange>& period);
    // "Borç hatırlat": the preview, then the send from its dialog. Ignored while a reminder flow
    // is open.
    void startDebtReminder();

    const Arguments& arguments() const { return m_arguments; }
    // The record the review was last opened with; none before.
    const DeclaredPaymentRedirect& paymentRedirect() const { return m_paymentRedirect; }
    FinanceView view() const { return m_view; }
    DateRange period() const { return m_period; }
    const PageLoad<Data>& load() const { return m_load; }
    bool isReminding() const { return m_reminding; }
    TenantPageFrame* frame() const { return m_frame; }
    DateRangeControl* periodControl() const { return m_periodControl; }
    ChoicePill* viewButton(FinanceView view) const;
    // The declared-payment review while it is the view, else none.
    DeclaredPaymentsView* declaredPayments() const { return m_declared; }

private:
    void bind();
    QFuture<Data> analytics();
    void loadAnalytics();
    void show();
    void showFigures();
    void openDeclaredPayments();
    void closeDeclaredPayments();
    QWidget* viewBody() const;

    Arguments m_arguments;
    PageContext m_context;
    DeclaredPaymentRedirect m_paymentRedirect;
    std::optional<FinanceRepository> m_repository;
    DateRange m_period;
    FinanceView m_view = FinanceView::Overview;
    PageLoad<Data> m_load;
    quint64 m_shownVersion = 0;
    FinanceView m_shownView = FinanceView::Overview;
    bool m_reminding = false;
    // What receipts open with: the workspace's renderer, else one that renders nothing, so that
    // the viewer says the document cannot be shown.
    std::shared_ptr<PdfViewFactory> m_pdfViews;

    TenantPageFrame* m_frame;
    DateRangeControl* m_periodControl;
    QList<ChoicePill*> m_viewButtons;
    QWidget* m_figures;
    TokenLabel* m_comparison;
    QWidget* m_body;
    QWidget* m_basisSlot;
    QWidget* m_declaredHost;
    DeclaredPaymentsView* m_declared = nullptr;
};

} // namespace velmora
