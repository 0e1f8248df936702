#pragma once

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "core/network/http_error.h"
#include "shared/errors/tenant_api_message.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>

namespace velmora {

// Whether a failure only says that the request was called off (the company changed under it, or
// its owner went away): such a load ends without an error line.
inline bool isCancellation(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpError& failure) {
        return failure.kind() == HttpErrorKind::Cancel;
    } catch (const OperationCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The load of a page's data and the one rule for what a page shows while it loads:
//   first load (nothing stored yet)   the loading state only;
//   reload                            the data kept, under the loading line;
//   failed reload                     the data kept, under the error line (or, for data that
//                                     must not outlive a failed load, dropped: the error only);
//   failed first load                 the error state only (or, for data that stands for itself
//                                     from the start, the empty value under the error line);
//   a load that ended with nothing    the empty state.
// Another company (or whatever else the data belongs to) starts afresh: what was stored is
// dropped at once, so nothing of it stays shown or actionable however the new load ends.
// Every start is a new generation and only the newest load may store its value, its error or
// its end, so a slow older load never overwrites a newer one. Results are dropped once `context`
// (the page) is gone. `T` is one value: join parallel requests with joinAll/joinInto so that
// their results are stored together or not at all. TenantPageFrame::showLoad shows it.
template <typename T> class PageLoad final {
public:
    using MessageOf = std::function<QString(const std::exception_ptr&)>;
    // What a failed load (not a cancelled one) does to the data stored before it: keeps it,
    // drops it, or keeps what is held shown as it stands, the empty value when nothing was stored
    // yet (data that stands for itself from the start, as the resident portal's empty overview
    // until a load stores one), its empty state included, under the error line.
    enum class OnFailure { KeepData, DropData, ShowHeld };

    // `changed` runs after every change of state, for the page to show it.
    PageLoad(QObject* context, std::function<void()> changed, MessageOf messageOf = defaultMessage,
             OnFailure onFailure = OnFailure::KeepData)
        : m_context(context)
        , m_changed(std::move(changed))
        , m_messageOf(std::move(messageOf))
        , m_onFailure(onFailure)
    {
    }
    PageLoad(QObject* context, std::function<void()> changed, OnFailure onFailure)
        : PageLoad(context, std::move(changed), defaultMessage, onFailure)
    {
    }
    Q_DISABLE_COPY_MOVE(PageLoad)

    // Starts a load of the same data: loading on, the error cleared, any older load dropped.
    // The future returned ends when this load's request has, whether or not it was stored.
    QFuture<void> start(QFuture<T> future)
    {
        const quint64 generation = ++m_generation;
        m_loading = true;
        m_error.reset();
        m_failure = nullptr;
        m_changed();
        return follow(std::move(future), generation);
    }

    // Starts the first load of other data (another company's): a stored value is dropped
    // first and the page is told (a new version, of nothing), then it loads as start() does.
    QFuture<void> startAfresh(QFuture<T> future)
    {
        dropValue();
        return start(std::move(future));
    }

    // A load the user does not see start (a periodic refresh): no loading state, and an error
    // shown before stays until a full load clears it. It is newer than any load before it, so
    // a running full load is dropped and ends with it.
    QFuture<void> startSilently(QFuture<T> future)
    {
        return follow(std::move(future), ++m_generation);
    }

    // Drops the running load, if any: its result will not be stored.
    void abandon()
    {
        ++m_generation;
        if (m_loading) {
            m_loading = false;
            m_changed();
        }
    }

    // Nothing to load any more (what the page shows is gone: the resident has no unit): the
    // running load is dropped, and so are the value stored and the last error, so the page shows
    // neither a load, an error nor data.
    void clear()
    {
        ++m_generation;
        const bool changed = m_loading || m_loaded || m_error || m_failure;
        m_loading = false;
        m_error.reset();
        m_failure = nullptr;
        dropValue();
        if (changed)
            m_changed();
    }

    bool isLoading() const { return m_loading; }
    const std::optional<QString>& error() const { return m_error; }
    // What the last load failed with, a cancellation included; null after a success or a start.
    const std::exception_ptr& failure() const { return m_failure; }
    // Whether a load has stored a value since the first start (or the last fresh one); with
    // ShowHeld, a failed load stores the empty value held when nothing was stored before.
    bool hasLoaded() const { return m_loaded; }
    // The data is shown: a value was stored for what is loaded now. Until then only the loading
    // or the error state shows.
    bool showsData() const { return m_loaded; }
    // The last stored value; a default one before the first.
    const T& value() const { return m_value; }
    // Counts stored values (and the fresh starts that dropped one), so a page redraws its data
    // only when it changed.
    quint64 version() const { return m_version; }
    // The empty state: a value stored, no load running, no error (unless what is held is shown
    // as it stands), and nothing in it to show. Data without `isEmpty()` (a page that always has
    // something to show) is never empty.
    bool showsEmptyState() const
    {
        if constexpr (requires(const T& value) { value.isEmpty(); })
            return m_loaded && !m_loading && (!m_error || m_onFailure == OnFailure::ShowHeld)
                   && m_value.isEmpty();
        else
            return false;
    }

private:
    // Stores what the load of this generation brings, unless a newer load has started since.
    QFuture<void> follow(QFuture<T> future, quint64 generation)
    {
        auto ended = std::make_shared<QPromise<void>>();
        ended->start();
        QFuture<void> result = ended->future();
        whenDone(
            std::move(future), m_context,
            [this, generation, ended](T value) {
                if (generation == m_generation) {
                    m_value = std::move(value);
                    m_loaded = true;
                    ++m_version;
                    finish();
                }
                ended->finish();
            },
            [this, generation, ended](std::exception_ptr error) {
                if (generation == m_generation) {
                    m_failure = error;
                    if (!isCancellation(error)) {
                        m_error = m_messageOf(error);
                        if (m_onFailure == OnFailure::DropData)
                            dropValue();
                        else if (m_onFailure == OnFailure::ShowHeld)
                            holdValue();
                    }
                    finish();
                }
                ended->finish();
            });
        return result;
    }

    // What is held (the empty value before anything was stored) becomes the data shown.
    void holdValue()
    {
        if (m_loaded)
            return;
        m_loaded = true;
        ++m_version;
    }

    void dropValue()
    {
        if (!m_loaded)
            return;
        m_value = T{};
        m_loaded = false;
        ++m_version;
    }

    static QString defaultMessage(const std::exception_ptr& error)
    {
        return tenantApiMessage(error);
    }

    void finish()
    {
        m_loading = false;
        m_changed();
    }

    QObject* m_context;
    std::function<void()> m_changed;
    MessageOf m_messageOf;
    OnFailure m_onFailure;
    quint64 m_generation = 0;
    quint64 m_version = 0;
    bool m_loading = false;
    bool m_loaded = false;
    std::optional<QString> m_error;
    std::exception_ptr m_failure;
    T m_value{};
};

} // namespace velmora
