#pragma once

#include "shared/kit/tenant_page_header.h"

#include <functional>
#include <optional>
#include <QString>
#include <QWidget>

class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

namespace velmora {

class IndeterminateBar;
class TenantEmptyState;
class TenantErrorText;
class TokenLabel;

// What a page whose load states take its whole place shows instead of its content: a centred
// spinner during every load, the first and every reload, and after a failure a centred panel at
// most TenantPageFrame::kLoadPanelWidth wide with an icon, a title, the error's text and one
// action (a retry, or the way back). The names are the page's own, for its tests and for screen
// readers.
struct PageLoadPanel {
    QString icon = {};
    int iconSize = 44;
    // None: the error's text stands alone, in the title's place.
    QString title = {};
    // What the page says before the error's text ("… yüklenemedi: ").
    QString textPrefix = {};
    QString action = {};
    QString actionIcon = {};
    std::function<void()> onAction = {};
    QString spinnerName = {};
    QString panelName = {};
    QString titleName = {};
    QString textName = {};
    QString actionName = {};
};

// The one scrolling column a page is built in, with one of two ways of showing its load.
// Inline (a management or resident page): the header, the page's own blocks (an information
// panel, filters), a thin loading line, the error line, the empty state and the content, top to
// bottom. showLoad() shows a page's load by the one rule of PageLoad: the loading line (and the
// header's spinner) while loading; the content only once data of what is shown now was stored,
// kept under the loading or the error line when a later load runs or fails; the empty state only
// when a load ended with nothing and no error (a page without one shows what its content makes
// of nothing: figures of 0, a line of its own). A page declares what each of its actions needs
// (ActionNeeds): those that act on loaded records wait for that data, so nothing is offered for
// data not on screen; those that need only the company (create, filters, chips) stay usable while
// the first load runs and after it failed. An inline page whose error takes the page's place
// (ErrorPlacement::Page) shows nothing of itself without its data: a centred spinner alone during
// a first load, the error centred over its action alone after any failed load, a reload's too,
// and the whole column again, under the loading line, while a later load runs.
// In the page's place (a console page, whose header is part of its content): the spinner while
// any load runs and the failure panel after a failed one stand for the whole column (see
// PageLoadPanel); the content shows only with data and no load running.
class TenantPageFrame final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantPageFrame)

public:
    static constexpr int kPadding = 4;
    static constexpr int kSpacing = 16;
    static constexpr int kLoadPanelWidth = 560;

    // Inline: the kit's header over the page's blocks, status lines and content.
    explicit TenantPageFrame(TenantPageHeaderConfig header, QWidget* parent = nullptr);
    // In the page's place: no header of the kit's, no status lines and no padding; the content
    // brings its own header and margins.
    explicit TenantPageFrame(PageLoadPanel panel, QWidget* parent = nullptr);

    // The kit's header; none in a frame whose load takes the page's place.
    TenantPageHeader* header() const { return m_header; }
    // A block between the header and the loading line; the frame takes ownership.
    void addBlock(QWidget* block);
    // What shows when there is nothing to list; the frame takes ownership.
    void setEmptyState(TenantEmptyState* emptyState);
    // Where a failed load's error line and its action stand: at the start of the column below
    // the blocks; in the middle of the column's room left, the message centred over the action
    // (a page whose body is only the error and its retry: its content and the actions on its data
    // give way after every failed load, a reload's too); or in the page's place, the message
    // centred over the action with nothing else of the page, its header neither, after every
    // failed load (a page none of whose data may stay in reach once a load of it failed: the
    // property hub, whose tiles open collections from the balances they show). Such a page shows
    // only a centred spinner during a first load.
    enum class ErrorPlacement { Inline, Centred, Page };
    // What the page offers below its error line (a retry), shown with it; the frame takes
    // ownership.
    void setErrorAction(QWidget* action, ErrorPlacement placement = ErrorPlacement::Inline);
    // How the content takes the column's height: its own, the column scrolling past it, or all
    // the column has left (content that scrolls by itself, such as tabs with lists of their own).
    enum class ContentHeight { Natural, Fill };
    // The page's data; the frame takes ownership. Content that needs only the company (tabs of
    // lists, each with its create action) shows its empty lists once a first load has failed.
    void setContent(QWidget* content, ContentHeight height = ContentHeight::Natural,
                    ActionNeeds needs = ActionNeeds::LoadedData);

    // Content whose records may change under a reload (a list reloaded after a create, an
    // archive or a restore) hides during every load, and the actions that need its data with it:
    // nothing of the list before is acted on meanwhile.
    void hideContentWhileLoading() { m_contentHiddenWhileLoading = true; }

    // A page's PageLoad as it stands: the one rule.
    template <typename Load> void showLoad(const Load& load)
    {
        showState(load.isLoading(), load.error(), load.showsEmptyState(), load.showsData());
    }
    // The rule for a page that shows a part of its value (the cards its search passes, the one
    // record it is about): its data counts as shown only while that part holds something, and a
    // load that ended without error and with nothing of it shows the empty state.
    template <typename Load> void showLoadOfPart(const Load& load, bool partHoldsSomething)
    {
        const bool stored = load.showsData();
        const bool settled = !load.isLoading() && !load.error();
        showState(load.isLoading(), load.error(), stored && settled && !partHoldsSomething,
                  stored && partHoldsSomething);
    }
    // Data a load stored that the page cannot show (totals no list of records adds up to) shows
    // as a failed load does: `error`, and nothing of the data.
    void showUnusableData(const QString& error);
    // How far the loads of content that shows them itself have got: nothing started yet, the
    // first one running, or shown by the content (its first load over, or loaded elsewhere: a
    // review in a frame of its own; or nothing to load: a fixed catalogue).
    enum class ContentLoad { NotStarted, FirstRunning, ShownByContent };
    // Such content (tabs whose lists load under a spinner of their own): the loading line stands
    // for its first load alone, and the error line never shows (the content says what failed,
    // or keeps what it had).
    void showContentLoad(ContentLoad load);

    // A view that stands in place of the page's list (a record's file, whose parts load by
    // themselves) shows neither the loading line nor the error line; the state shown is kept for
    // when the list comes back. A page that never shows them (the resident's building
    // information) turns them off as it is built.
    void setStatusLinesShown(bool shown);

    // Back to the top of the column, as a page that shows another view in it (a record's file in
    // place of its list) starts there.
    void scrollToTop();

    // Whether the frame shows that a load runs: its loading line, or the spinner in the page's
    // place.
    bool isLoadingLineShown() const;
    // Whether the failure panel (or the error placed in the page's place) stands in the page's
    // place.
    bool isFailurePanelShown() const;
    // Whether the load shown last has ended (with data, nothing or an error).
    bool isSettled() const { return m_settled; }
    // The error line; none in a frame whose load takes the page's place.
    TenantErrorText* errorText() const { return m_error; }
    QWidget* content() const { return m_content; }
    // For content whose part on screen changes what it needs (the communication page's tabs).
    void setContentNeeds(ActionNeeds needs) { m_contentNeeds = needs; }
    bool contentNeedsData() const { return m_contentNeeds == ActionNeeds::LoadedData; }
    TenantEmptyState* emptyState() const { return m_empty; }

signals:
    // A load ended, with data, with nothing or with an error (each time one does).
    void loadSettled();

private:
    // The scrolling column, empty.
    void buildColumn(int padding);
    QWidget* buildSpinnerView(const QString& spinnerName);
    QWidget* buildFailureView(PageLoadPanel panel);
    // The error line and `action` moved out of the column into a view of their own in its place.
    void placeErrorInPagesPlace(QWidget* action);
    // What a load has come to: running, failed with `error`, ended with nothing (`empty`), and
    // whether data of what is shown now is stored (`data`).
    void showState(bool loading, const std::optional<QString>& error, bool empty, bool data);
    void showInPlace(bool loading, const std::optional<QString>& error, bool empty, bool data);
    // An inline page whose error takes its place: the spinner, the error or the column.
    void showPlaced(bool loading, const std::optional<QString>& error, bool data);
    // Where the empty state and the error action go: below the error line, or in a frame
    // without one above the content.
    int statusInsertionPoint() const;

    QScrollArea* m_scroll;
    QVBoxLayout* m_column = nullptr;
    TenantPageHeader* m_header = nullptr;
    IndeterminateBar* m_loadingLine = nullptr;
    TenantErrorText* m_error = nullptr;
    TenantEmptyState* m_empty = nullptr;
    QWidget* m_errorAction = nullptr;
    // Above the error line of a centred placement: it takes half the room left while the error
    // shows, the closing stretch the other half.
    QSpacerItem* m_errorRoom = nullptr;
    QWidget* m_content = nullptr;
    // A load in the page's place: the spinner's view, the failure's and the failure's text (none
    // for an inline page's error placed there: its error line stands in the failure's view).
    QWidget* m_spinnerView = nullptr;
    QWidget* m_failureView = nullptr;
    TokenLabel* m_failureText = nullptr;
    QString m_failurePrefix;
    ActionNeeds m_contentNeeds = ActionNeeds::LoadedData;
    bool m_contentHiddenWhileLoading = false;
    bool m_settled = false;
    bool m_loading = false;
    bool m_loadFailed = false;
    bool m_dataShown = false;
    bool m_statusLinesShown = true;
};

} // namespace velmora
