#include "shared/workspace/lazy_indexed_stack.h"

#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/paint_ahead.h"
#include "shared/widgets/pending_layouts.h"

#include <algorithm>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

LazyIndexedStack::LazyIndexedStack(TimerFactory& timers, Builder builder, const Options& options,
                                   QWidget* parent)
    : QWidget(parent)
    , m_timers(timers)
    , m_builder(std::move(builder))
    , m_options(options)
    , m_layout(new QStackedLayout(this))
    , m_empty(new QWidget(this))
{
    setObjectName(u"lazyIndexedStack"_s);
    m_empty->setObjectName(u"lazy-destination-none"_s);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_empty);
    visit(m_options.index);
    showCurrent();
    schedulePreload();
}

// The pending preload call is cancelled with m_pendingPreload.
LazyIndexedStack::~LazyIndexedStack() = default;

void LazyIndexedStack::setOptions(const Options& options)
{
    const bool reset =
        options.resetKey != m_options.resetKey || options.itemCount != m_options.itemCount;
    const bool preloadTurnedOn = options.preload && !m_options.preload;
    m_options = options;
    if (reset) {
        forgetAllBut(m_options.index);
        visit(m_options.index);
        showCurrent();
        schedulePreload();
        return;
    }
    visit(m_options.index);
    showCurrent();
    if (preloadTurnedOn)
        schedulePreload();
}

void LazyIndexedStack::setIndex(int index)
{
    Options options = m_options;
    options.index = index;
    setOptions(options);
}

QWidget* LazyIndexedStack::page(int index) const
{
    QWidget* holder = m_holders.value(index);
    if (!holder || holder->layout()->count() == 0)
        return nullptr;
    return holder->layout()->itemAt(0)->widget();
}

bool LazyIndexedStack::isValidIndex(int index) const
{
    return index >= 0 && index < m_options.itemCount;
}

void LazyIndexedStack::visit(int index)
{
    if (!isValidIndex(index) || m_holders.contains(index))
        return;
    auto* holder = new QWidget(this);
    holder->setObjectName(u"lazy-destination-"_s + QString::number(index));
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    m_holders.insert(index, holder);
    m_layout->addWidget(holder);
    if (QWidget* built = m_builder ? m_builder(index) : nullptr)
        holderLayout->addWidget(built);
}

void LazyIndexedStack::rebuild(int index)
{
    QWidget* holder = m_holders.value(index);
    if (!holder)
        return;
    QLayout* holderLayout = holder->layout();
    while (QLayoutItem* item = holderLayout->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->hide();
            old->setObjectName(QString()); // the new page takes over the name at once
            // Later: the rebuild may come from inside one of the old page's handlers.
            old->deleteLater();
        }
        delete item;
    }
    if (QWidget* built = m_builder ? m_builder(index) : nullptr) {
        holderLayout->addWidget(built);
        built->show(); // visible at once when its destination is the shown one
    }
}

void LazyIndexedStack::showCurrent()
{
    QWidget* holder = m_holders.value(m_options.index);
    m_layout->setCurrentWidget(holder ? holder : m_empty);
    if (holder && m_laidOutAhead.remove(m_options.index)) {
        // A box that changed inside the hidden page (its data arrived) tells the box around it
        // of its new size only once shown, in a posted request, and the boxes around it were
        // laid out ahead and wait for that word: it is passed on now, before the first frame,
        // which would otherwise show the page as it was laid out ahead.
        settlePendingLayouts();
    }
}

void LazyIndexedStack::forgetAllBut(int index)
{
    for (auto it = m_holders.begin(); it != m_holders.end();) {
        if (it.key() == index && isValidIndex(index)) {
            ++it;
            continue;
        }
        QWidget* holder = it.value();
        m_laidOutAhead.remove(it.key());
        m_layout->removeWidget(holder);
        holder->hide();
        holder->setObjectName(QString()); // a rebuilt page takes over the name at once
        // Later: the forgetting may come from inside one of its own pages' handlers.
        holder->deleteLater();
        it = m_holders.erase(it);
    }
}

void LazyIndexedStack::schedulePreload()
{
    m_pendingPreload.reset();
    if (!m_options.preload)
        return;
    m_pendingPreload = m_timers.afterNextFrame([this] {
        if (m_options.preload)
            preloadStep();
    });
}

void LazyIndexedStack::preloadStep()
{
    int next = -1;
    for (int index = 0; index < m_options.itemCount; ++index) {
        if (!m_holders.contains(index)) {
            next = index;
            break;
        }
    }
    if (next < 0 || !m_options.preload) {
        m_pendingPreload.reset();
        return;
    }
    visit(next);
    // In a turn of its own, so that input and a frame may come between the two. Off screen the
    // stack's size is not the one its pages will have.
    if (isVisible())
        m_pendingLayOutAhead =
            m_timers.singleShot(std::chrono::milliseconds(0), [this, next] { layOutAhead(next); });
    m_pendingPreload = m_timers.singleShot(m_options.preloadInterval, [this] { preloadStep(); });
}

void LazyIndexedStack::layOutAhead(int index)
{
    QWidget* holder = m_holders.value(index);
    // Shown or forgotten meanwhile, or gone off screen.
    if (!holder || index == m_options.index || !isVisible())
        return;
    holder->setGeometry(contentsRect());
    paintAhead(*holder);
    m_laidOutAhead.insert(index);
    // A page still loading (its data read for another page, say) is painted ahead once more when
    // its load ends, in a turn of its own: its first show paints mostly what the load brings, the
    // records, their counts and texts. One load at a time; that painting waits for the next.
    const auto frames = holder->findChildren<TenantPageFrame*>();
    const auto loading =
        std::find_if(frames.cbegin(), frames.cend(),
                     [](const TenantPageFrame* frame) { return !frame->isSettled(); });
    if (loading != frames.cend())
        connect(
            *loading, &TenantPageFrame::loadSettled, this, [this, index] { layOutAhead(index); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

} // namespace velmora

#include "moc_lazy_indexed_stack.cpp"
