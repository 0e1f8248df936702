#pragma once

#include "core/platform/app_support_folder.h"

#include <QTemporaryDir>

namespace velmora::testing {

// A support folder of the test's own, removed with the fake.
class FakeAppSupportFolder final : public AppSupportFolder {
public:
    QString path() const override { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

} // namespace velmora::testing
