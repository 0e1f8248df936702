#pragma once

#include "core/network/company_scope.h"
#include "shared/navigation/workspace_destination.h"
#include "shared/workspace/page_context.h"

#include <any>
#include <concepts>
#include <functional>
#include <optional>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace velmora {

// The page built for a destination, and how the workspace keeps it current. The hooks are the
// page's own, where it has them (pageDestination finds them at compile time).
struct DestinationPage {
    QWidget* widget = nullptr;
    // Hands the page its arguments afresh; the workspace calls it whenever its state changes.
    std::function<void()> refresh;
    // The destination was shown (true) or left (false).
    std::function<void(bool)> setShown = {};
    // The user picked the shown destination again: the page starts afresh.
    std::function<void()> restart = {};
    // Another part of the workspace opened the destination with a payload for it.
    std::function<void(const std::any&)> open = {};
    // The company whose data the page is built for, read from its arguments (a CompanyScope, or
    // a record holding one as `scope`); none for a page that shows no company's data.
    std::function<std::optional<CompanyScope>()> company = {};
};

// One destination of a workspace: how the frame lists it and how its page is made in the
// workspace's page context.
struct DestinationEntry {
    WorkspaceDestination destination;
    std::function<DestinationPage(const PageContext&)> build;
};

// A workspace's destinations in index order, the notification action keys that open them and
// the destinations of a narrow window's bottom bar. Every workspace builds its pages through
// one of these, the same way.
class DestinationRegistry final {
public:
    void add(DestinationEntry entry) { m_entries.append(std::move(entry)); }
    void setActionRoutes(QHash<QString, int> routes) { m_actionRoutes = std::move(routes); }
    void setMobileIndices(QList<int> indices) { m_mobileIndices = std::move(indices); }

    int count() const { return int(m_entries.size()); }
    const DestinationEntry& entry(int index) const { return m_entries.at(index); }
    QString title(int index) const { return m_entries.at(index).destination.title; }
    QList<AppNavItem> navItems() const;
    const QList<int>& mobileIndices() const { return m_mobileIndices; }
    // The destination an action key opens; nothing for no key or a key this workspace ignores.
    std::optional<int> destinationForAction(const std::optional<QString>& key) const;

private:
    QList<DestinationEntry> m_entries;
    QHash<QString, int> m_actionRoutes;
    QList<int> m_mobileIndices;
};

// A destination whose page `Page` is built as `Page(arguments, context, parent)` from its own
// argument record, `Page::Arguments`, which `arguments` derives from the workspace's state of
// the moment; the page is handed a fresh record through `Page::setArguments` whenever that state
// changes. A page may also have these hooks, each called only where it exists:
//   setShown(bool)             the destination was shown or left;
//   restart()                  the user picked the shown destination again;
//   open(const Page::Payload&) another part of the workspace opened it with a payload.
template <typename Page>
DestinationEntry pageDestination(WorkspaceDestination destination,
                                 std::function<typename Page::Arguments()> arguments)
{
    auto build = [arguments](const PageContext& context) -> DestinationPage {
        auto* page = new Page(arguments(), context, nullptr);
        QPointer<Page> guard(page);
        DestinationPage built{page, [guard, arguments] {
                                  if (guard)
                                      guard->setArguments(arguments());
                              }};
        if constexpr (requires(const Page& shown) {
                          {
                              shown.arguments()
                              } -> std::convertible_to<const CompanyScope&>;
                      }) {
            built.company = [guard]() -> std::optional<CompanyScope> {
                return guard ? std::optional<CompanyScope>(guard->arguments()) : std::nullopt;
            };
        } else if constexpr (requires(const Page& shown) {
                                 {
                                     shown.arguments().scope
                                     } -> std::convertible_to<const CompanyScope&>;
                             }) {
            built.company = [guard]() -> std::optional<CompanyScope> {
                return guard ? std::optional<CompanyScope>(guard->arguments().scope) : std::nullopt;
            };
        }
        if constexpr (requires(Page & shown) { shown.setShown(true); }) {
            built.setShown = [guard](bool shown) {
                if (guard)
                    guard->setShown(shown);
            };
        }
        if constexpr (requires(Page & picked) { picked.restart(); }) {
            built.restart = [guard] {
                if (guard)
                    guard->restart();
            };
        }
        if constexpr (requires(Page & opened, const typename Page::Payload& payload) {
                          opened.open(payload);
                      }) {
            built.open = [guard](const std::any& payload) {
                if (!guard)
                    return;
                if (!payload.has_value())
                    guard->open(typename Page::Payload{});
                else if (const auto* typed = std::any_cast<typename Page::Payload>(&payload))
                    guard->open(*typed);
            };
        }
        return built;
    };
    return {std::move(destination), std::move(build)};
}

// The registry of a destinations table (its `all()`, `mobileIndices()` and `actionRoutes()`),
// each entry made by `entryOf(index, destination)`.
template <typename Destinations, typename EntryOf>
DestinationRegistry destinationRegistry(EntryOf entryOf)
{
    DestinationRegistry registry;
    const QList<WorkspaceDestination>& all = Destinations::all();
    for (int index = 0; index < all.size(); ++index)
        registry.add(entryOf(index, all.at(index)));
    registry.setActionRoutes(Destinations::actionRoutes());
    registry.setMobileIndices(Destinations::mobileIndices());
    return registry;
}

} // namespace velmora
