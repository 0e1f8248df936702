#include "core/files/save_file_name.h"

#include <array>

using namespace Qt::StringLiterals;

namespace velmora::save_file_name {

namespace {

constexpr qsizetype kLongestName = 255;
constexpr QStringView kReservedCharacters = u"<>:\"/\\|?*";

bool isHiddenOrControl(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:       // C0 and C1 controls, NUL included
    case QChar::Other_Format:        // bidirectional marks, overrides and isolates; zero-width
    case QChar::Separator_Line:      // U+2028
    case QChar::Separator_Paragraph: // U+2029
        return true;
    default:
        return false;
    }
}

// "CON", "com1", "LPT9" and the superscript digits Windows treats the same way.
bool isDeviceName(QStringView stem)
{
    static const std::array kDevices{u"CON"_s, u"PRN"_s, u"AUX"_s, u"NUL"_s};
    // Windows ignores spaces before the extension: "CON .pdf" is the device too.
    const QStringView base = stem.trimmed();
    for (const QString& device : kDevices) {
        if (base.compare(device, Qt::CaseInsensitive) == 0)
            return true;
    }
    if (base.size() != 4)
        return false;
    const QStringView prefix = base.first(3);
    if (prefix.compare(u"COM", Qt::CaseInsensitive) != 0
        && prefix.compare(u"LPT", Qt::CaseInsensitive) != 0)
        return false;
    const QChar digit = base.at(3);
    return (digit >= u'1' && digit <= u'9') || digit == QChar(0x00B9) || digit == QChar(0x00B2)
           || digit == QChar(0x00B3);
}

} // namespace

bool isSafe(QStringView name, QStringView extension)
{
    if (name.isEmpty() || name.size() > kLongestName || !name.isValidUtf16())
        return false;
    for (const QChar c : name) {
        if (isHiddenOrControl(c) || kReservedCharacters.contains(c))
            return false;
    }
    if (name.endsWith(u'.') || name.endsWith(u' '))
        return false;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || name.sliced(dot + 1).compare(extension, Qt::CaseInsensitive) != 0)
        return false;
    // The device is the part before the first dot: "NUL.tar.pdf" opens NUL.
    return !isDeviceName(name.first(name.indexOf(u'.')));
}

QString safeOr(const QString& name, QStringView extension, const QString& fallback)
{
    return isSafe(name, extension) ? name : fallback;
}

} // namespace velmora::save_file_name
