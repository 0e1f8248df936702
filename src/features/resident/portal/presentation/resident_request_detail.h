#pragma once

#include "features/resident/portal/data/resident_repository.h"

#include <functional>
#include <optional>
#include <QFuture>
#include <QWidget>

class QVBoxLayout;

namespace velmora {

class AppButton;
class AppTextField;
class IndeterminateBar;
class TenantErrorText;
class TextButton;

// The body of one of the resident's requests: its status and priority, its text, the
// management's result and the conversation, where the resident writes. It reads the request
// when first shown and again after every sent message. Its error line keeps the last failure
// until the dialog closes.
class ResidentRequestDetail final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentRequestDetail)

public:
    ResidentRequestDetail(ResidentRepository repository, QString id, QWidget* parent = nullptr);

    // The footer: "Kapat".
    QList<QWidget*> actions() const;
    // Whether a message was sent since the dialog opened.
    bool changed() const { return m_changed; }
    bool isLoading() const { return m_loading; }
    bool isSending() const { return m_sending; }
    const std::optional<ServiceRequestModel>& request() const { return m_request; }

    void send();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads the request; `then` runs after it, whatever it brought.
    void load(std::function<void()> then = {});
    void showRequest();
    void updateFrame();
    void setSending(bool sending);

    ResidentRepository m_repository;
    QString m_id;
    std::optional<ServiceRequestModel> m_request;
    bool m_loading = false;
    bool m_sending = false;
    bool m_changed = false;
    bool m_started = false;

    QVBoxLayout* m_column;
    IndeterminateBar* m_loadingLine;
    TenantErrorText* m_error;
    QWidget* m_details = nullptr;
    QWidget* m_writeRow;
    AppTextField* m_message;
    AppButton* m_send;
    TextButton* m_close;
};

// Opens the request over `parent`: its changed flag when closed through "Kapat" or the close
// icon, none when dismissed beside it.
QFuture<std::optional<bool>>
showResidentRequestDetail(QWidget* parent, ResidentRepository repository, const QString& id);

} // namespace velmora
