#pragma once

#include "shared/kit/tenant_page_header.h"

#include <QString>
#include <QWidget>

class QStackedWidget;

namespace velmora {

class TenantPageFrame;

// Where a communication tab shows its data, by the state of its load: a centred spinner while a
// load runs, the tab's empty state when the data shown lists nothing, else the content. A failed
// load says nothing: the tab shows what it had (nothing, after a failed first load; a free-text
// form stays usable). The page's frame shows the state of the tab on screen (showIn): its loading
// line stands in for the tab until the tab's first load has ended.
class CommunicationTabArea final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommunicationTabArea)

public:
    struct Parts {
        // The tab's own name for its spinner.
        QString spinnerName;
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
        showState(load.isLoading(), load.value().isEmpty());
    }
    void showState(bool loading, bool nothing);

    // Whether the tab has something to show: its first load has ended, with data or without.
    bool hasSomethingToShow() const { return m_ended; }
    // Shows the tab's state in the page's frame.
    void showIn(TenantPageFrame* frame) const;

signals:
    // After every change of state, for the page to show it in its frame.
    void changed();

private:
    ActionNeeds m_contentNeeds;
    QStackedWidget* m_stack;
    QWidget* m_loadingPage;
    QWidget* m_content;
    QWidget* m_empty;
    bool m_loading = false;
    bool m_ended = false;
};

} // namespace velmora
