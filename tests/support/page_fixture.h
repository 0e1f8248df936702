#pragma once

#include "await.h"
#include "page_context_fixture.h"
#include "repository_fixture.h"
#include "shared/kit/tenant_page_frame.h"
#include "snack_recorder.h"

#include <memory>
#include <QScrollArea>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>
#include <source_location>
#include <type_traits>
#include <utility>

namespace velmora::testing {

// Waits until the load of the view `shown()` returns has settled, for a view a test opens without
// a PageFixture (a sheet or dialog: none until it is open); fails the test when it does not.
template <typename Shown>
bool loadSettled(Shown shown, int timeoutMs = 5000,
                 std::source_location where = std::source_location::current())
{
    return waitUntil(
        [&shown] {
            const auto* view = shown();
            return view && !view->load().isLoading();
        },
        "the view's load did not settle", timeoutMs, where);
}

// A workspace page under test: the scripted service and its client, the workspace's context,
// and the page shown on a window of its own. open() builds the page from its Arguments (and what
// its constructor takes after the parent) and waits for its first load to settle, through the
// page frame (and the page's load, where it has one PageLoad); a first load that does not settle
// fails the test there and then. Configure the service (repo) before open(). A view a page holds
// in its column (no context and no frame of its own: the finance centre's declared payments) is
// built from its Arguments and what its constructor takes after them, in a scrolling area filling
// the window as its page holds it, and settles by its load.
template <typename Page> struct PageFixture {
    // Mutable so that a const helper can read what the service received.
    mutable RepositoryFixture repo;
    PageContextFixture pages;
    QWidget window;
    SnackRecorder snacks{window};
    Page* page = nullptr;

    PageFixture() { window.resize(1100, 820); }

    PageContext context() { return pages.context(repo.client(), &window); }

    // A state a workspace's shell owns and hands its pages through their context (the console's
    // list of companies, its health report): the test keeps it, the pages find it.
    template <typename State> void share(State& state)
    {
        pages.platform.provide<State>(std::shared_ptr<State>(std::shared_ptr<void>(), &state));
    }

    // Builds and shows the page; true once its first load has settled (the caller QVERIFYs it).
    template <typename... More> bool open(const typename Page::Arguments& arguments, More&&... more)
    {
        build(arguments, std::forward<More>(more)...);
        return firstLoadSettled();
    }
    // Builds and shows the page without waiting, for a test that holds the first load back.
    template <typename... More>
    void build(const typename Page::Arguments& arguments, More&&... more)
    {
        if constexpr (std::is_constructible_v<Page, const typename Page::Arguments&, PageContext,
                                              QWidget*, More...>) {
            page = new Page(arguments, context(), &window, std::forward<More>(more)...);
            m_settled = std::make_unique<QSignalSpy>(page->frame(), &TenantPageFrame::loadSettled);
            // Laid out by its window, as the workspace lays out a page: a test that resizes the
            // window sees the page as a person would.
            auto* layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(page);
        } else {
            auto* scroll = new QScrollArea(&window);
            scroll->setWidgetResizable(true);
            auto* layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(scroll);
            page = new Page(arguments, std::forward<More>(more)...);
            scroll->setWidget(page);
        }
        window.show();
    }
    // Waits for the first load built by build() to settle; fails the test when it does not.
    bool firstLoadSettled(int timeoutMs = 5000,
                          std::source_location where = std::source_location::current())
    {
        // A load that settles within the constructor (a page that asks nothing) has settled
        // before the spy was made: the frame says so.
        return waitUntil([this] { return frameSettled() && settledNow(); },
                         "the page's first load did not settle", timeoutMs, where);
    }
    // Waits for the load running now to settle; fails the test when it does not.
    bool loadSettled(int timeoutMs = 5000,
                     std::source_location where = std::source_location::current())
    {
        return waitUntil([this] { return settledNow(); }, "the page's load did not settle",
                         timeoutMs, where);
    }

private:
    bool frameSettled() const
    {
        if constexpr (requires(const Page& shown) { shown.frame(); })
            return !m_settled->isEmpty() || page->frame()->isSettled();
        else
            return true; // a view without a frame settles by its load alone
    }
    // A page of tabs that each load their own (the communication page) shows the shown tab's
    // state in its frame.
    bool settledNow() const
    {
        if constexpr (requires(const Page& shown) { shown.load(); })
            return !page->load().isLoading();
        else
            return page->frame()->isSettled();
    }

    std::unique_ptr<QSignalSpy> m_settled;
};

} // namespace velmora::testing
