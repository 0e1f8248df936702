#pragma once

#include "shared/kit/tenant_page_header.h"

#include <optional>
#include <QString>
#include <QWidget>

class QStackedWidget;

namespace velmora {

class TenantErrorText;
class TenantPageFrame;

// Where a communication tab shows its data, by the state of its load: a centred spinner while a
// load runs, the tab's empty state when the data shown lists nothing, else the content. A tab
// either says why a load failed, in the error line above the content, or keeps silent and shows
// what it had (nothing, after a failed first load). Content that needs only the company (a
// free-text form) shows after a failed first load whatever the tab says of it. The page's frame
// shows the state of the tab on screen (showIn): its loading line stands in for the tab until the
// tab has something to show, its error line until the tab stored data.
class CommunicationTabArea final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommunicationTabArea)

public:
    enum class Failure { Shown, Silent };

    struct Parts {
        Failure failure = Failure::Silent;
        // The tab's own names for its spinner and its error line.
        QString spinnerName;
        QString errorName = {};
        // The data; the area takes ownership.
        QWidget* content = nullptr;
        // What shows when the data lists nothing; none for a tab that always shows its content.
        QWidget* empty = nullptr;
        ActionNeeds contentNeeds = ActionNeeds::LoadedData;
    };

    explicit CommunicationTabArea(Parts parts, QWidget* parent = nullptr);

    // A tab's PageLoad as it stands; its value says with isEmpty() whether it lists nothing.
    template <typename Load> void showLoad(const Load& load)
    {
        showState(load.isLoading(), load.error(), load.hasLoaded(), load.value().isEmpty());
    }
    void showState(bool loading, const std::optional<QString>& error, bool loaded, bool nothing);

    // Whether the tab has something to show: stored data, or the end of a failed load it keeps
    // silent about or whose content stands without data.
    bool hasSomethingToShow() const;
    // Shows the tab's state in the page's frame.
    void showIn(TenantPageFrame* frame) const;

signals:
    // After every change of state, for the page to show it in its frame.
    void changed();

private:
    Failure m_failure;
    ActionNeeds m_contentNeeds;
    QStackedWidget* m_stack;
    QWidget* m_loadingPage;
    QWidget* m_content;
    QWidget* m_empty;
    TenantErrorText* m_errorLine = nullptr;
    bool m_loading = false;
    bool m_ended = false;
    bool m_loaded = false;
    std::optional<QString> m_error;
};

} // namespace velmora
