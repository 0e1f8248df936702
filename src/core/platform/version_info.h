#pragma once

#include <optional>
#include <QString>

namespace velmora {

// The version of the running application as the platform reports it.
struct InstalledVersion {
    QString version;     // "1.0.4"
    int buildNumber = 0; // a build number that is not a whole number counts as 0

    // From the platform's two texts.
    static InstalledVersion fromTexts(const QString& version, const QString& buildNumber);

    bool operator==(const InstalledVersion&) const = default;
};

class VersionInfo {
public:
    static constexpr const char* kServiceName = "installed_version";

    virtual ~VersionInfo() = default;

    // The running executable's version and build number, or nothing when it cannot be read.
    virtual std::optional<InstalledVersion> installedVersion() const = 0;
};

inline InstalledVersion InstalledVersion::fromTexts(const QString& version,
                                                    const QString& buildNumber)
{
    bool whole = false;
    const int build = buildNumber.trimmed().toInt(&whole);
    return {version, whole ? build : 0};
}

} // namespace velmora
