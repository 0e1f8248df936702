// The main of every test executable. `<executable> <object> [QtTest arguments]` runs one
// registered test object, as its own QTEST_MAIN would; CTest runs each object so, in a process
// of its own. Without an object name the executable runs all of them, one after another, in one
// application of the widest kind they need.
#include "test_registry.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using velmora::testing::RegisteredTest;
using velmora::testing::registeredTests;

namespace {

const RegisteredTest* findTest(const char* name)
{
    const auto& tests = registeredTests();
    const auto found = std::find_if(tests.begin(), tests.end(),
                                    [name](const auto& test) { return test.name == name; });
    return found == tests.end() ? nullptr : &*found;
}

int runOne(const RegisteredTest& test, int argc, char** argv)
{
    test.initMain();
    const auto application = test.makeApplication ? test.makeApplication(argc, argv) : nullptr;
    return test.run(argc, argv);
}

int runAll(int argc, char** argv)
{
    const auto& tests = registeredTests();
    if (tests.empty())
        return 0;
    const auto widest =
        std::max_element(tests.begin(), tests.end(), [](const auto& a, const auto& b) {
            return a.application < b.application;
        });
    for (const auto& test : tests)
        test.initMain();
    const auto application =
        widest->makeApplication ? widest->makeApplication(argc, argv) : nullptr;
    int failures = 0;
    for (const auto& test : tests)
        failures += test.run(argc, argv);
    return std::min(failures, 127);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argv[1][0] == '-')
        return runAll(argc, argv);
    const auto* test = findTest(argv[1]);
    if (!test) {
        std::fprintf(stderr, "%s: no test object %s; this executable holds:\n", argv[0], argv[1]);
        for (const auto& registered : registeredTests())
            std::fprintf(stderr, "  %s\n", registered.name.constData());
        return 2;
    }
    // The object's name is ours; QtTest sees the program name and the arguments after it.
    argv[1] = argv[0];
    return runOne(*test, argc - 1, argv + 1);
}
