#pragma once

// The Windows tests' own small harness: named test functions, checks that report the expression,
// the values and the place, and an exit code CTest reads.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace velmora::test {

inline int& failures()
{
    static int count = 0;
    return count;
}

inline std::string describe(const std::string& value)
{
    return "\"" + value + "\"";
}
inline std::string describe(const char* value)
{
    return value ? describe(std::string(value)) : "null";
}
inline std::string describe(bool value)
{
    return value ? "true" : "false";
}
template <typename Number>
requires std::is_arithmetic_v<Number> std::string describe(Number value)
{
    return std::to_string(value);
}
inline std::string describe(const std::vector<std::string>& values)
{
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? ", " : "") + describe(values[i]);
    return text + "]";
}

inline void fail(const char* file, int line, const std::string& message)
{
    ++failures();
    std::fprintf(stderr, "%s:%d: FAILED %s\n", file, line, message.c_str());
}

struct TestCase {
    const char* name;
    void (*run)();
};

// Runs every test, each after the one before whatever it found; 1 when any check failed.
inline int runTests(std::initializer_list<TestCase> tests)
{
    for (const TestCase& test : tests) {
        const int before = failures();
        test.run();
        std::printf("%s %s\n", failures() == before ? "PASS" : "FAIL", test.name);
        std::fflush(stdout);
    }
    std::printf("%d failed check(s)\n", failures());
    return failures() == 0 ? 0 : 1;
}

} // namespace velmora::test

#define CHECK(condition)                                                                           \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::velmora::test::fail(__FILE__, __LINE__, #condition);                                 \
    } while (false)

#define CHECK_EQ(actual, expected)                                                                 \
    do {                                                                                           \
        const auto& actualValue = (actual);                                                        \
        const auto& expectedValue = (expected);                                                    \
        if (!(actualValue == expectedValue))                                                       \
            ::velmora::test::fail(__FILE__, __LINE__,                                              \
                                  std::string(#actual " == " #expected ": ")                       \
                                      + ::velmora::test::describe(actualValue)                     \
                                      + " != " + ::velmora::test::describe(expectedValue));        \
    } while (false)
