#pragma once

#include "core/time/timer_factory.h"

#include <chrono>
#include <functional>
#include <optional>
#include <QMap>
#include <QSet>
#include <QString>
#include <QWidget>

class QStackedLayout;

namespace velmora {

// The page area of a shell: shows one destination and builds each destination's page only when it
// is first shown. With `preload`, after the first frame it builds the remaining pages one by one,
// lowest index first, `preloadInterval` apart. Built pages are kept (hidden ones get no paint or
// show events); a new reset key or count forgets every page but the shown one.
//
// While the stack is on screen, a page built ahead is also laid out and painted ahead, offscreen
// at the shown page's size, in a turn of its own right after it is built (the shells build ahead
// between loads, so it mostly has its data; one whose load was still running is painted ahead again
// when its frame's load ends). Its first show then finds its texts shaped, its glyphs and pictures
// made and its sizes known.
class LazyIndexedStack final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LazyIndexedStack)

public:
    // Makes the page of a destination; the stack takes ownership.
    using Builder = std::function<QWidget*(int index)>;

    struct Options {
        int index = 0;
        int itemCount = 0;
        std::optional<QString> resetKey;
        bool preload = false;
        std::chrono::milliseconds preloadInterval{250};
    };

    LazyIndexedStack(TimerFactory& timers, Builder builder, const Options& options,
                     QWidget* parent = nullptr);
    ~LazyIndexedStack() override;

    const Options& options() const { return m_options; }
    // New parameters from the shell. Same reset key and count: the shown index is built if new.
    // Another reset key or count: every page but the shown one is forgotten and the preload
    // starts over.
    void setOptions(const Options& options);
    void setIndex(int index);

    // Builds a visited destination's page anew, e.g. when the page's identity changed; a
    // destination not yet built is left alone.
    void rebuild(int index);

    bool isVisited(int index) const { return m_holders.contains(index); }
    // The built page of a destination; nullptr when it is not built.
    QWidget* page(int index) const;
    QWidget* currentPage() const { return page(m_options.index); }

private:
    bool isValidIndex(int index) const;
    void visit(int index);
    void showCurrent();
    void forgetAllBut(int index);
    void schedulePreload();
    void preloadStep();
    void layOutAhead(int index);

    TimerFactory& m_timers;
    Builder m_builder;
    Options m_options;
    QStackedLayout* m_layout;
    QWidget* m_empty;
    QMap<int, QWidget*> m_holders; // index -> the holder of its page
    TimerHandle m_pendingPreload;
    TimerHandle m_pendingLayOutAhead;
    QSet<int> m_laidOutAhead; // hidden pages laid out and painted ahead, not shown since
};

} // namespace velmora
