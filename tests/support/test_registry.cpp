#include "test_registry.h"

#include <cstdio>
#include <cstdlib>

namespace velmora::testing {

namespace {

std::vector<RegisteredTest>& registry()
{
    static std::vector<RegisteredTest> tests;
    return tests;
}

QByteArray baseName(const char* path)
{
    QByteArray name(path);
    name = name.mid(name.lastIndexOf('/') + 1);
    const auto dot = name.lastIndexOf('.');
    return dot > 0 ? name.left(dot) : name;
}

} // namespace

bool registerTest(const char* sourceFile, RegisteredTest test)
{
    test.name = baseName(sourceFile);
    for (const auto& other : registry()) {
        if (other.name == test.name) {
            // Runs before main, so without Qt's logging: two objects could not be told apart.
            std::fprintf(stderr, "Two test objects come from files named %s\n",
                         test.name.constData());
            std::abort();
        }
    }
    registry().push_back(std::move(test));
    return true;
}

const std::vector<RegisteredTest>& registeredTests()
{
    return registry();
}

} // namespace velmora::testing
