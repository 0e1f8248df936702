#pragma once

#include <QWidget>

class QGridLayout;
class QUrl;

namespace velmora {

class LoginPortalController;
class PortalCard;

// The first screen without a session: the user picks the management or the resident portal.
class PortalGatePage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PortalGatePage)

public:
    static constexpr int kMaxWidth = 940;
    static constexpr int kPadding = 24;
    // From this much room the two cards stand side by side.
    static constexpr int kSideBySideWidth = 720;

    PortalGatePage(LoginPortalController& portal, const QUrl& serviceAddress,
                   QWidget* parent = nullptr);

    bool cardsSideBySide() const { return m_sideBySide; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrangeCards(int width);

    QWidget* m_cards;
    QGridLayout* m_grid;
    QList<PortalCard*> m_cardList;
    bool m_sideBySide = false;
    bool m_arranged = false;
};

} // namespace velmora
