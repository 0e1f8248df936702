#pragma once

#include "features/tenant/operations/data/operations_repository.h"
#include "shared/workspace/page_context.h"

#include <functional>
#include <optional>
#include <QFuture>
#include <QWidget>

class QCheckBox;
class QVBoxLayout;

namespace velmora {

class AppButton;
class AppTextField;
class IndeterminateBar;
class OutlinedButton;
class TenantErrorText;
class TextButton;

// The body of a request's dialog: its chips, details and conversation, the reply, the result
// note and the status actions. It reads the request when opened and after every change, and
// tells the page to reload after each success. One action runs at a time; while it runs the
// dialog cannot be dismissed, so every change reaches the page.
class RequestDetailView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RequestDetailView)

public:
    RequestDetailView(OperationsRepository operations, QString id, PageContext context,
                      std::function<void()> reloadPage, QWidget* parent = nullptr);

    // The footer: "Kapat", then the status actions, shown once the request was read.
    QList<QWidget*> actions() const;
    bool changed() const { return m_changed; }
    const std::optional<ServiceRequestModel>& request() const { return m_request; }
    // "REPLY" while a reply is sent, the status being sent, or none.
    const std::optional<QString>& busyAction() const { return m_busy; }

    void sendReply();
    void setStatus(const QString& status, const std::optional<QString>& noteOverride = {});
    void confirmReject();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads the request; `then` runs after it, whatever it brought.
    void load(std::function<void()> then = {});
    void showRequest(const ServiceRequestModel& request);
    void rebuildDetails();
    void setBusy(std::optional<QString> action);
    void updateActions();
    void updateFrame();
    void showError(const std::optional<QString>& message);

    OperationsRepository m_operations;
    QString m_id;
    PageContext m_context;
    std::function<void()> m_reloadPage;
    std::optional<ServiceRequestModel> m_request;
    std::optional<QString> m_busy;
    bool m_changed = false;
    bool m_loading = false;
    bool m_started = false;

    IndeterminateBar* m_loadingLine;
    TenantErrorText* m_error;
    QWidget* m_details = nullptr;
    QVBoxLayout* m_column;
    AppTextField* m_reply;
    QCheckBox* m_internal;
    QWidget* m_replyRow;
    AppButton* m_send;
    AppTextField* m_note;
    TextButton* m_close;
    OutlinedButton* m_reject;
    OutlinedButton* m_start;
    AppButton* m_resolve;
};

// Opens the request's dialog over `parent`: true when something changed, false when it was
// closed without a change, none when it was dismissed beside it.
QFuture<std::optional<bool>> showRequestDetailDialog(QWidget* parent, const PageContext& context,
                                                     OperationsRepository operations,
                                                     const QString& id,
                                                     std::function<void()> reloadPage);

} // namespace velmora
