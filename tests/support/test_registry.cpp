/*
 * Collects the test objects that static initialisers register before main runs, and gives the
 * shared main the list it searches by base name.
 */
#include "test_registry.h"

#include <cstdio>
#include <cstdlib>

namespace velmora::testing {

namespace {

std::vector<RegisteredTest>& registry()
{
    // Created on first use, so a registration from another source file cannot reach it before it
    // is constructed.
    static std::vector<RegisteredTest> tests;
    return tests;
}

QByteArray baseName(const char* path)
{
    QByteArray name(path);
    // Without a slash lastIndexOf gives -1, so mid(0) keeps everything: "support/tst_a.cpp" and
    // "tst_a.cpp" both become "tst_a".
    name = name.mid(name.lastIndexOf('/') + 1);
    const auto dot = name.lastIndexOf('.');
    return dot > 0 ? name.left(dot) : name;
}

} // namespace

bool registerTest(const char* sourceFile, TestApplication application, void (*initMain)(),
                  ApplicationFactory makeApplication, int (*run)(int argc, char** argv))
{
    const auto name = baseName(sourceFile);
    for (const auto& other : registry()) {
        if (other.name == name) {
            // Runs before main, so without Qt's logging.
            std::fprintf(stderr, "Two test objects come from files named %s\n", name.constData());
            std::abort();
        }
    }
    registry().push_back({name, application, initMain, makeApplication, run});
    return true;
}

const std::vector<RegisteredTest>& registeredTests()
{
    return registry();
}

} // namespace velmora::testing
