#pragma once

#include <QFuture>
#include <QWidget>

namespace velmora {

class AppButton;
class TimerFactory;

// The one-time password of a new resident account, shown once: large and selectable, with
// "Kopyala". The password lives only here: it is never logged or stored, and it is wiped from the
// panel when the dialog closes.
class CredentialPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CredentialPanel)

public:
    // `clipboardTimers`: where the copied password's removal waits (the event loop without).
    CredentialPanel(QString temporaryPassword, TimerFactory* clipboardTimers = nullptr,
                    QWidget* parent = nullptr);
    ~CredentialPanel() override;

    AppButton* doneButton() const { return m_done; }
    // Puts the password on the clipboard as a secret, removed again after a minute.
    void copy();

private:
    QString m_password;
    TimerFactory* m_clipboardTimers;
    class PasswordLabel;
    PasswordLabel* m_label;
    AppButton* m_done;
};

// "Geçici giriş bilgisi hazır" for `fullName`: only "Bilgiyi teslim aldım" closes it.
QFuture<void> showCredentialDialog(QWidget* context, const QString& fullName,
                                   QString temporaryPassword,
                                   TimerFactory* clipboardTimers = nullptr);

} // namespace velmora
