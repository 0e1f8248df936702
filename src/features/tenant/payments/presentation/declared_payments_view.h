#pragma once

#include "core/network/company_scope.h"
#include "core/time/clock.h"
#include "features/tenant/dues/data/dues_repository.h"
#include "features/tenant/payments/data/payment_declaration_summary_model.h"
#include "features/tenant/payments/data/payment_review_model.h"
#include "features/tenant/payments/domain/declared_payment_rules.h"
#include "features/tenant/payments/presentation/payment_documents.h"
#include "shared/loading/page_load.h"
#include "shared/navigation/declared_payment_redirect_info.h"

#include <functional>
#include <optional>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QSet>
#include <QWidget>

namespace velmora {

class AppTextField;
class GlassSurface;
class IndeterminateBar;
class ItemGrid;
class PaymentCard;
class PdfViewFactory;
class ChoicePill;
class TenantEmptyState;
class TenantErrorText;
class TextButton;

// "Bildirilen ödemeler": the review of the payments residents declare, the view the finance
// centre embeds. It shows the declarations' figures by state, filters and searches them, lists
// them as payment cards and carries out the four decisions: approve a payment (which settles
// the unit's debts), reject it with a reason for the resident, and accept or refuse a resident's
// edit request. Accepted edits leave archived copies, listed below the cards. When the centre was
// opened right after a declaration, that declaration's record heads the view.
//
// The view does not scroll itself: the page that holds it does. Its filter, search and the
// payments being decided live as long as the view.
class DeclaredPaymentsView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeclaredPaymentsView)

public:
    struct Arguments {
        CompanyScope scope;
        // The record of a declaration just made, compared by identity.
        DeclaredPaymentRedirect paymentRedirect;

        bool operator==(const Arguments&) const = default;
    };

    // The figures and the listed payments of one load, stored together.
    struct Data {
        PaymentDeclarationSummaryModel summary;
        QList<PaymentReviewModel> payments;

        bool isEmpty() const { return payments.isEmpty(); }
    };

    // `clock` is the holding page's: the declarations are read with its time.
    DeclaredPaymentsView(const Arguments& arguments, PdfViewFactory& pdfViews, Clock clock,
                         QWidget* parent = nullptr);

    // Another company or client: a repository for it and a first load, with nothing of the
    // company before left; another declaration record: a new load. The filter and the search
    // are kept. The same arguments change nothing.
    void setArguments(const Arguments& arguments);
    // Loads the figures and the list again for the current filter and search.
    void reload();

    const Arguments& arguments() const { return m_arguments; }
    const PageLoad<Data>& load() const { return m_load; }
    DeclaredPaymentFilter filter() const { return m_filter; }
    bool isBusy(const QString& paymentId) const { return m_busy.contains(paymentId); }
    // The card of a payment while it is built (in or near sight), else none.
    PaymentCard* card(const QString& paymentId) const;
    // The cards built now, in their order.
    QList<PaymentCard*> cards() const;

private:
    void bind();
    QFuture<Data> fetch();
    void show();
    void showData();
    void showChips();
    void showBanner();
    void chooseFilter(DeclaredPaymentFilter filter);
    void clearSearch();
    void updateClearButton();
    void setBusy(const QString& paymentId, bool busy);

    void showDetail(const PaymentReviewModel& payment);
    void viewReceipt(const PaymentReviewModel& payment);
    void confirmApprove(const PaymentReviewModel& payment);
    void confirmReject(const PaymentReviewModel& payment);
    void confirmAcceptEdit(const PaymentReviewModel& payment);
    void confirmRefuseEdit(const PaymentReviewModel& payment);
    // One decision once the user has said yes: the payment is busy while the request and the
    // reload after it run; the outcome is reported in a snack bar.
    void decide(const QString& paymentId, QFuture<void> request, const QString& success);

    Arguments m_arguments;
    PdfViewFactory* m_pdfViews;
    Clock m_clock;
    std::optional<DuesRepository> m_repository;
    std::optional<PaymentDocuments> m_documents;
    PageLoad<Data> m_load;
    quint64 m_shownVersion = 0;
    DeclaredPaymentFilter m_filter = DeclaredPaymentFilter::All;
    QSet<QString> m_busy;
    // What waits for the running load (and any newer one) to end.
    QList<std::function<void()>> m_afterLoad;

    QWidget* m_banner;
    QWidget* m_summary;
    QWidget* m_notice;
    GlassSurface* m_filterBar;
    QList<ChoicePill*> m_chips;
    AppTextField* m_search;
    TextButton* m_clearSearch;
    IndeterminateBar* m_loadingLine;
    TenantErrorText* m_error;
    TenantEmptyState* m_empty;
    ItemGrid* m_cardList;
    QWidget* m_archived;
};

} // namespace velmora
