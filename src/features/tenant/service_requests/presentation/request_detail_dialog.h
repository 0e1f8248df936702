#pragma once

#include "features/tenant/site_operations/data/operations_repository.h"
#include "shared/workspace/page_context.h"

#include <functional>
#include <optional>
#include <QFuture>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QVBoxLayout;

namespace velmora {

class AppButton;
class AppTextField;
class FormSubmission;
class IndeterminateBar;
class OutlinedButton;

// The body of a request's dialog: its chips, details and conversation, the reply, the result
// note and the status actions. It reads the request when opened and after every change, and
// tells the page to reload after each success. Its actions go through one `FormSubmission`: one
// runs at a time, and while it runs the dialog cannot be dismissed, so every change reaches the
// page.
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
    std::optional<QString> busyAction() const;

    void sendReply();
    void setStatus(const QString& status, const std::optional<QString>& noteOverride = {});
    void confirmReject();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads the request; settles once it was shown or its failure was, never failing itself.
    QFuture<void> load();
    void showRequest(const ServiceRequestModel& request);
    void rebuildDetails();
    void updateActions();
    void updateFrame();
    QAbstractButton* statusButton(const QString& status) const;
    std::optional<QFuture<QVariant>> replyRequest();
    std::optional<QFuture<QVariant>> statusRequest(const QString& status,
                                                   const std::optional<QString>& noteOverride);

    OperationsRepository m_operations;
    QString m_id;
    PageContext m_context;
    std::function<void()> m_reloadPage;
    std::optional<ServiceRequestModel> m_request;
    bool m_changed = false;
    bool m_started = false;

    IndeterminateBar* m_loadingLine;
    FormSubmission* m_submission;
    QWidget* m_details = nullptr;
    QVBoxLayout* m_column;
    AppTextField* m_reply;
    QCheckBox* m_internal;
    QWidget* m_replyRow;
    AppButton* m_send;
    AppTextField* m_note;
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
