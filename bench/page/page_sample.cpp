/*
 * Carries one measurement between processes as text: a measuring child formats its sample as a
 * line of key=value pairs, and the driver picks it out of the child's output.
 */
#include "page_sample.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace bench {

QString resultLine(const PageSample& sample)
{
    // Keys, order and single spaces must match the pattern in parseResult, or the driver finds no
    // result.
    return u"result frame_ms=%1 stall_ms=%2 rss_kb=%3 built_ahead=%4 reload_rss_kb=%5 "
           u"shows_failure=%6 drag_stall_ms=%7 longest_answer=%8"_s.arg(sample.frameMs)
               .arg(sample.stallMs)
               .arg(sample.rssKb)
               .arg(sample.builtAhead ? 1 : 0)
               .arg(sample.reloadRssKb)
               .arg(sample.showsFailure ? 1 : 0)
               .arg(sample.dragStallMs)
               .arg(sample.longestAnswerBytes);
}

std::optional<PageSample> parseResult(const QString& output)
{
    // The times are matched loosely because a double may be printed with an exponent: 0.00001
    // becomes 1e-05. The memory and byte counts must be plain digits, so a negative one rejects
    // its line.
    static const QRegularExpression line(
        uR"(result frame_ms=(\S+) stall_ms=(\S+) rss_kb=(\d+) built_ahead=([01]) reload_rss_kb=(\d+) )"
        uR"(shows_failure=([01]) drag_stall_ms=(\S+) longest_answer=(\d+))"_s);
    // The last line: a child notes what it has measured as it goes.
    QRegularExpressionMatch match;
    for (auto lines = line.globalMatch(output); lines.hasNext();)
        match = lines.next();
    // No complete line means no sample, so the caller can tell a failed run from measured zeros.
    if (!match.hasMatch())
        return std::nullopt;
    PageSample sample;
    sample.frameMs = match.captured(1).toDouble();
    sample.stallMs = match.captured(2).toDouble();
    sample.rssKb = match.captured(3).toLong();
    sample.builtAhead = match.captured(4) == u"1"_s;
    sample.reloadRssKb = match.captured(5).toLong();
    sample.showsFailure = match.captured(6) == u"1"_s;
    sample.dragStallMs = match.captured(7).toDouble();
    sample.longestAnswerBytes = match.captured(8).toLongLong();
    return sample;
}

} // namespace bench
