#pragma once

#include "shared/workspace/page_context.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QBoxLayout;

namespace velmora {

class ActionButton;
class ConsolePageBody;
class SystemHealthState;
class TenantPageFrame;
class TokenLabel;
struct SystemHealthModel;

// The page takes no arguments: the report is the console's, found in the page's context.
struct SystemHealthArguments {
    friend bool operator==(const SystemHealthArguments&, const SystemHealthArguments&) = default;
};

// The console's system health: the service's status and identity, its figures, infrastructure,
// integrations and the failed notification deliveries, of which e-mails can be queued again.
// The report is the console's (leaving and coming back asks nothing); the header's refresh,
// "Tekrar dene" and a retry load it again, a spinner standing for the whole page meanwhile.
class SystemHealthPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SystemHealthPage)

public:
    using Arguments = SystemHealthArguments;
    // From this width of the list's content the infrastructure and integration cards stand side
    // by side, 3 : 2.
    static constexpr int kSideBySideWidth = 900;
    static constexpr int kSideMargin = 20;

    SystemHealthPage(const Arguments& arguments, const PageContext& context,
                     QWidget* parent = nullptr);

    void setArguments(const Arguments& arguments);
    void setShown(bool shown);

    TenantPageFrame* frame() const { return m_frame; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void show();
    void refresh();
    QWidget* buildContent(const SystemHealthModel& report);
    QWidget* buildHeader(const SystemHealthModel& report);
    QWidget* buildMetrics(const SystemHealthModel& report);
    QWidget* buildInfrastructure(const SystemHealthModel& report);
    QWidget* buildIntegrations(const SystemHealthModel& report);
    QWidget* buildFailures(const SystemHealthModel& report);
    void placeCards();
    void retry(QString deliveryId);
    // Every retry button follows the one retry running, if any.
    void updateRetryButtons();

    PageContext m_context;
    QPointer<SystemHealthState> m_health;
    quint64 m_shownVersion = 0;
    TenantPageFrame* m_frame = nullptr;
    ConsolePageBody* m_body = nullptr;
    QPointer<QBoxLayout> m_cards;
    QList<QPointer<ActionButton>> m_retryButtons;
    QString m_retrying;
};

} // namespace velmora
