#pragma once

#include <functional>
#include <QString>
#include <QStringView>

namespace velmora {

// The temporary password of a new owner: 14 characters, one from each of upper case, lower case,
// digits and symbols and ten from all of them, shuffled; look-alike characters (I, O, l, 0, 1)
// are left out. Every pick is uniform: a byte is drawn again while it falls in the incomplete
// last round of the set (no modulo bias).
class TemporaryPasswordGenerator final {
public:
    using ByteSource = std::function<quint8()>;

    static constexpr QStringView kUpper = u"ABCDEFGHJKLMNPQRSTUVWXYZ";
    static constexpr QStringView kLower = u"abcdefghijkmnopqrstuvwxyz";
    static constexpr QStringView kDigits = u"23456789";
    static constexpr QStringView kSymbols = u"!@#$%*";
    static constexpr int kLength = 14;

    // Bytes from the system's secure source (QRandomGenerator::system()) unless a test hands
    // its own.
    explicit TemporaryPasswordGenerator(ByteSource bytes = {});

    QString generate() const;
    // One index below `n` (1..256), drawn by rejection.
    int pick(int n) const;
    // One character of `set`, uniformly.
    QChar pickFrom(QStringView set) const;

    static QString fullSet();

private:
    ByteSource m_bytes;
};

} // namespace velmora
