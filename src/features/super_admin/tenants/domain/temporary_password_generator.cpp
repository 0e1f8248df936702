/*
 * Builds a password by drawing one character from each set, filling up from their union and
 * shuffling. Every random choice, the shuffle included, goes through pick, so the byte source
 * alone decides the result. That source has to vary, since pick loops until a byte is accepted.
 */
#include "features/super_admin/tenants/domain/temporary_password_generator.h"

#include <QRandomGenerator>
#include <utility>

namespace velmora {

TemporaryPasswordGenerator::TemporaryPasswordGenerator(ByteSource bytes)
    : m_bytes(std::move(bytes))
{
    if (!m_bytes)
        m_bytes = [] { return quint8(QRandomGenerator::system()->bounded(256)); };
}

QString TemporaryPasswordGenerator::fullSet()
{
    return kUpper.toString() + kLower + kDigits + kSymbols;
}

int TemporaryPasswordGenerator::pick(int n) const
{
    Q_ASSERT(n >= 1 && n <= 256);
    for (;;) {
        const int b = m_bytes();
        // With n = 24 the complete rounds end at 240: byte 239 gives 23, while 240 to 255 are
        // drawn again.
        const int r = b % n;
        // b lies in a round of n values that is complete below 256: accept.
        if (b - r + n <= 256)
            return r;
    }
}

QChar TemporaryPasswordGenerator::pickFrom(QStringView set) const
{
    return set.at(pick(int(set.size())));
}

QString TemporaryPasswordGenerator::generate() const
{
    const QString all = fullSet();
    QString password;
    password.reserve(kLength);
    password += pickFrom(kUpper);
    password += pickFrom(kLower);
    password += pickFrom(kDigits);
    password += pickFrom(kSymbols);
    while (password.size() < kLength)
        password += pickFrom(all);
    // Fisher–Yates, each index drawn the same unbiased way.
    for (qsizetype i = password.size() - 1; i > 0; --i) {
        // Without the shuffle the first four positions would always show their set. The bound i +
        // 1 lets a character stay in place, which a uniform shuffle needs.
        const int j = pick(int(i + 1));
        std::swap(password[i], password[j]);
    }
    return password;
}

} // namespace velmora
