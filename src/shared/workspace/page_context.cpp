/*
 * Forwards page requests to the workspace's services, with a fallback or no action where one is
 * missing. The client, timers and platform are held as plain pointers and must outlive the
 * context.
 */
#include "shared/workspace/page_context.h"

namespace velmora {

PageContext::PageContext(ApiClient& client, TimerFactory& timers, const PlatformRegistry* platform,
                         QWidget* snackHost, Opener opener, Clock clock, PagePrompts prompts)
    : m_client(&client)
    , m_timers(&timers)
    , m_platform(platform)
    , m_snackHost(snackHost)
    , m_opener(std::move(opener))
    , m_clock(std::move(clock))
    , m_prompts(std::move(prompts))
{
}

void PageContext::showSnack(const QString& text, SnackBarOptions options) const
{
    if (m_snackHost)
        showSnackBar(m_snackHost, text, std::move(options));
}

void PageContext::open(int destination, std::any payload) const
{
    if (m_opener)
        m_opener(destination, std::move(payload));
}

QFuture<bool> PageContext::ask(QWidget* over, const Question& question) const
{
    if (m_prompts.ask) {
        // An empty answer means the prompt declined, and the question is then shown on screen.
        if (auto answer = m_prompts.ask(question))
            return *answer;
    }
    return askQuestion(over, question);
}

} // namespace velmora
