/*
 * Checks and compares the raw values of an update: addresses, version texts and JSON numbers. The
 * functions keep no state between calls; a bad address throws, while a bad version or number shows
 * in the return value. Call isReleaseVersion before compareVersions wherever a malformed part must
 * not pass as 0.
 */
#include "features/app_update/domain/release_rules.h"

#include "features/app_update/domain/update_errors.h"

#include <cmath>
#include <QRegularExpression>

namespace velmora {

QUrl requireSecureUpdateUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    // hasFragment() is also true for a bare trailing '#', so that is refused too.
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty()
        || !url.userInfo().isEmpty() || url.hasFragment())
        throw UpdateFormatError(update_messages::kInsecureAddress.toString());
    return url;
}

bool isReleaseVersion(const QString& text)
{
    // ASCII digits only, and nothing after the last one (not even a line break).
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+\\.[0-9]+\\.[0-9]+")));
    if (!pattern.match(text).hasMatch())
        return false;
    // Every part must be a number the comparison can hold: a part too long for 64 bits would
    // compare as 0.
    for (const QStringView part : QStringView(text).split(u'.')) {
        // 9223372036854775807 is the largest part that passes; one more and the conversion fails.
        bool whole = false;
        static_cast<void>(part.toLongLong(&whole));
        if (!whole)
            return false;
    }
    return true;
}

int compareVersions(const QString& a, const QString& b)
{
    const QStringList left = a.split(u'.');
    const QStringList right = b.split(u'.');
    const auto part = [](const QStringList& parts, qsizetype index) -> qint64 {
        if (index >= parts.size())
            return 0;
        bool whole = false;
        const qint64 value = parts.at(index).toLongLong(&whole);
        return whole ? value : 0;
    };
    // Parts are compared as numbers, not text: "1.0.10" against "1.0.9" first differs at index 2,
    // where 10 > 9 gives 1.
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const qint64 x = part(left, i);
        const qint64 y = part(right, i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

std::optional<qint64> manifestWholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // 9.0e15 lies just below 2^53 (about 9.007e15), up to which a double holds each whole number,
    // so the cast below is exact. 5.0 gives 5, and 5.5 gives nothing.
    if (number != std::trunc(number) || std::abs(number) > 9.0e15)
        return std::nullopt;
    return qint64(number);
}

} // namespace velmora
