#include "page_sample.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace bench {

QString resultLine(const PageSample& sample)
{
    return u"result frame_ms=%1 stall_ms=%2 rss_kb=%3 built_ahead=%4 reload_rss_kb=%5"_s
        .arg(sample.frameMs)
        .arg(sample.stallMs)
        .arg(sample.rssKb)
        .arg(sample.builtAhead ? 1 : 0)
        .arg(sample.reloadRssKb);
}

std::optional<PageSample> parseResult(const QString& output)
{
    static const QRegularExpression line(
        uR"(result frame_ms=(\S+) stall_ms=(\S+) rss_kb=(\d+) built_ahead=([01]) reload_rss_kb=(\d+))"_s);
    const auto match = line.match(output);
    if (!match.hasMatch())
        return std::nullopt;
    return PageSample{match.captured(1).toDouble(), match.captured(2).toDouble(),
                      match.captured(3).toLong(), match.captured(4) == u"1"_s,
                      match.captured(5).toLong()};
}

} // namespace bench
