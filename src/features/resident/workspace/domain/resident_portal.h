#pragma once

#include "features/resident/portal/data/resident_overview_model.h"
#include "features/resident/portal/data/resident_repository.h"
#include "features/tenant/site_operations/data/announcement_model.h"
#include "shared/loading/page_load.h"
#include "shared/navigation/declared_payment_redirect_info.h"

#include <functional>
#include <memory>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>

namespace velmora {

// The resident portal's shared state, which every page reaches through its page context: the
// portal's one load (the resident's overview, then the announcements of the first unit's
// property), made once for all the pages that show it, and the declared payment a page hands on.
// A page's refresh loads it again, for every page at once; the shell starts it, loads it afresh
// for another company and connects the hand-off.
class ResidentPortal final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentPortal)

public:
    // Its name in the registry of the page context.
    static constexpr const char* kServiceName = "resident_portal";

    // The overview and the announcements, stored together or not at all.
    struct Data {
        ResidentOverviewModel overview;
        QList<AnnouncementModel> announcements;
    };
    // A repository for the company of the moment: each read of a load takes a new one.
    using Repository = std::function<ResidentRepository()>;

    explicit ResidentPortal(Repository repository, QObject* parent = nullptr);
    ~ResidentPortal() override;

    // The load again, of the company shown: what is stored stays until a newer load stores its
    // own. Loads are not serialised; the newest wins.
    void reload();
    // The first load of a company (another one, or the first at all): what was stored is
    // dropped at once.
    void loadAfresh();

    const PageLoad<Data>& load() const { return m_load; }
    // How the load running now ends (the last one, when none runs), as a future of its own for
    // each caller, so that every page's load can wait on it: its data, or its failure (a
    // cancellation when no load has ended yet).
    QFuture<Data> outcome();

    void handOn(const DeclaredPaymentRedirect& redirect) { emit paymentDeclared(redirect); }

signals:
    // The load started, stored its data or failed.
    void changed();
    // A load started, which the pages follow; `afresh` when it is another company's.
    void loadStarted(bool afresh);
    void paymentDeclared(const DeclaredPaymentRedirect& redirect);

private:
    QFuture<Data> fetch() const;
    void loadChanged();
    // Ends `promise` as the last load ended.
    void settle(QPromise<Data>& promise) const;

    Repository m_repository;
    PageLoad<Data> m_load;
    // The outcomes handed out while the running load runs.
    QList<std::shared_ptr<QPromise<Data>>> m_waiting;
};

} // namespace velmora
