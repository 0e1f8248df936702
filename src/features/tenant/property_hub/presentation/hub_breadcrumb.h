#pragma once

#include <functional>
#include <QWidget>

namespace velmora {

class ActionButton;
class TextButton;
class TokenLabel;

// The head of the hub below its first level: "Geri", the property (and block) shown with a line
// about it, the charge button of what is shown and "Yenile".
class HubBreadcrumb final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HubBreadcrumb)

public:
    static constexpr int kChargeWidth = 140;

    explicit HubBreadcrumb(QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& subtitle, const QString& chargeLabel);
    void setRefreshing(bool refreshing);

    QString title() const;
    QString subtitle() const;
    TextButton* backButton() const { return m_back; }
    TextButton* chargeButton() const { return m_charge; }
    ActionButton* refreshButton() const { return m_refresh; }

signals:
    void backRequested();
    void chargeRequested();
    void refreshRequested();

private:
    TextButton* m_back;
    TokenLabel* m_title;
    TokenLabel* m_subtitle;
    TextButton* m_charge;
    ActionButton* m_refresh;
};

} // namespace velmora
