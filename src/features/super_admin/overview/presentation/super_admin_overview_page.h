#pragma once

#include "shared/workspace/page_context.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QBoxLayout;

namespace velmora {

class ConsolePageBody;
class TenantPageFrame;
class TenantsListState;
struct PlatformOverviewFigures;

struct SuperAdminOverviewArguments {
    QString userName;

    friend bool operator==(const SuperAdminOverviewArguments&,
                           const SuperAdminOverviewArguments&) = default;
};

// The console's first destination: the platform's figures worked out from the shared list of
// companies (no request of its own; the list is the console's, found in the page's context), the
// companies awaiting action and the portfolio. A spinner stands in for the whole page while the
// list loads, every reload included, and the error panel after a failed load.
class SuperAdminOverviewPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SuperAdminOverviewPage)

public:
    using Arguments = SuperAdminOverviewArguments;
    // From this width the two panels stand side by side, 3 : 2.
    static constexpr int kSideBySideWidth = 940;
    static constexpr int kAttentionRows = 5;

    SuperAdminOverviewPage(const Arguments& arguments, const PageContext& context,
                           QWidget* parent = nullptr);

    void setArguments(const Arguments& arguments);
    // Shown again: a list marked stale reloads.
    void setShown(bool shown);

    TenantPageFrame* frame() const { return m_frame; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void show();
    QWidget* buildContent(const PlatformOverviewFigures& figures);
    QWidget* buildMetricCards(const PlatformOverviewFigures& figures);
    QWidget* buildAttentionPanel(const PlatformOverviewFigures& figures);
    QWidget* buildPortfolioPanel(const PlatformOverviewFigures& figures);
    void placePanels();
    void refresh();

    Arguments m_arguments;
    PageContext m_context;
    QPointer<TenantsListState> m_tenants;
    quint64 m_shownVersion = 0;
    TenantPageFrame* m_frame = nullptr;
    ConsolePageBody* m_body = nullptr;
    QPointer<QBoxLayout> m_panels;
};

} // namespace velmora
