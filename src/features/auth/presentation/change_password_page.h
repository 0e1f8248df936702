/*
 * Declares the page that joins three things behind one submit button: a new password typed twice,
 * two required legal documents and an optional marketing box. The documents arrive through a page
 * load and are kept in a list. A separate set records which of them were opened, and two flags
 * hold the user's answers. The public getters expose only the loading state and the opened set.
 */
#pragma once

#include "features/auth/data/onboarding_documents.h"
#include "shared/loading/page_load.h"

#include <optional>
#include <QList>
#include <QSet>
#include <QWidget>

class QCheckBox;
class QVBoxLayout;

namespace velmora {

class AppTextField;
class AuthController;
class AuthRepository;
class CustomButton;
class IndeterminateBar;
class LegalChoice;
class TokenLabel;

// The activation page: a user signed in with a temporary password chooses a permanent one and
// accepts the current terms of use and privacy notice, each of which must be opened first.
class ChangePasswordPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChangePasswordPage)

public:
    static constexpr int kMaxWidth = 620;
    // Views of string literals, which live for the whole run, so they can be passed as the type
    // arguments below without a copy.
    static constexpr QStringView kTerms = u"TERMS";
    static constexpr QStringView kPrivacy = u"PRIVACY_NOTICE";
    static constexpr QStringView kLoadFailed =
        u"Sözleşmeler yüklenemedi. Bağlantıyı kontrol edip yeniden dene.";
    static constexpr QStringView kMissingDocuments =
        u"Güncel sözleşmeler yüklenmeden hesap açılamaz.";
    static constexpr QStringView kConsentsMissing =
        u"Zorunlu iki metni açıp inceleyerek seçimleri tamamla.";

    // Both services are kept by reference, so they must outlive the page.
    ChangePasswordPage(AuthController& auth, AuthRepository& repository, QWidget* parent = nullptr);

    bool documentsLoading() const { return m_documentsLoad.isLoading(); }
    // Hands out the live set, not a snapshot: copy it to keep it past the page's life.
    const QSet<QString>& openedDocuments() const { return m_opened; }

private:
    void showDocumentsLoad();
    void showDocuments();
    std::optional<OnboardingDocument> document(QStringView type) const;
    void chooseRequired(QStringView type, bool checked);
    void showDocument(QStringView type);
    void submit();
    void setError(const QString& text);
    void updateButton();

    AuthController& m_auth;
    AuthRepository& m_repository;
    AppTextField* m_password;
    AppTextField* m_repeat;
    IndeterminateBar* m_progress;
    QVBoxLayout* m_choices;
    // These three start as null, unlike the other widget pointers, which have no default and rely
    // on the constructor to set them.
    LegalChoice* m_termsChoice = nullptr;
    LegalChoice* m_privacyChoice = nullptr;
    QCheckBox* m_marketing = nullptr;
    TokenLabel* m_error;
    CustomButton* m_submit;

    PageLoad<OnboardingDocuments> m_documentsLoad;
    QList<OnboardingDocument> m_documents;
    QSet<QString> m_opened;
    bool m_termsAccepted = false;
    bool m_privacyAcknowledged = false;
};

} // namespace velmora
