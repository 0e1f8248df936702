#pragma once

#include "core/files/picked_file.h"
#include "features/resident/portal/data/resident_payment_model.h"
#include "features/resident/portal/data/resident_repository.h"
#include "features/resident/portal/domain/resident_page_arguments.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <functional>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace velmora {

class ItemGrid;
class ResidentPortal;
class TenantPageFrame;

// "Ödeme bildir": where to pay (the management's accounts, each IBAN copied with one press), the
// payments the resident declared with their review, receipts, edit requests and earlier versions,
// and the resident's actions on them: declare a payment, attach receipts, ask for an edit, open
// a file. A declaration is handed on through the portal (ResidentPortal, from the page context).
// The list starts empty and a failed load keeps the one held: after a failed first load the
// panel says "Henüz ödeme bildirmediniz." under the error line.
class ResidentPaymentPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentPaymentPage)

public:
    using Arguments = ResidentPaymentArguments;
    // The payments listed, and the kind of each one's tile (its height's key), worked out where
    // the list is read.
    struct Payments {
        QList<ResidentPaymentModel> payments;
        QList<int> kinds;

        bool isEmpty() const { return payments.isEmpty(); }
    };

    ResidentPaymentPage(const Arguments& arguments, const PageContext& context,
                        QWidget* parent = nullptr);

    // New units and accounts show at once; the list stays until the next load.
    void setArguments(const Arguments& arguments);
    void reload();
    void declare();
    void editPayment(const ResidentPaymentModel& payment);
    // Picks files and uploads them one by one as receipts of the payment.
    void attachReceipts(const QString& paymentId);
    void copyIban(const QString& iban);

    const PageLoad<Payments>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_frame; }
    // The declared payments' tiles, built only in and near sight.
    ItemGrid* tiles() const { return m_tiles; }

private:
    void redraw();
    void showAccounts();
    void showPayments();
    QFuture<Payments> fetch();
    // Runs `then` once the load just started (and any started after it) has ended, if the page
    // is still there, after the steps that were waiting already.
    void reloadThen(std::function<void()> then);
    void uploadNext(QString paymentId, QList<PickedFile> files, int uploaded);
    void openReceipt(const ResidentPaymentModel& payment, const PaymentMediaModel& receipt);
    void openEditMedia(const ResidentPaymentModel& payment, const PaymentMediaModel& media);
    void openArchiveMedia(const ResidentPaymentModel& payment,
                          const PaymentVersionArchiveModel& version,
                          const PaymentMediaModel& media);

    Arguments m_arguments;
    PageContext m_context;
    ResidentRepository m_repository;
    // What a declaration is handed on to.
    QPointer<ResidentPortal> m_portal;
    PageLoad<Payments> m_load;
    quint64 m_shownVersion = 0;
    // What waits for the running reload to end, in the order it was asked.
    QList<std::function<void()>> m_afterLoad;
    TenantPageFrame* m_frame;
    QWidget* m_accounts;
    QWidget* m_payments;
    QWidget* m_noPayments;
    ItemGrid* m_tiles;
    // The list shown is empty: "Henüz ödeme bildirmediniz." once no load runs.
    bool m_shownEmpty = false;
};

} // namespace velmora
