#pragma once

// Test objects share one executable per area: each tst_*.cpp registers its object with one of the
// macros below (where a lone test would write QTEST_MAIN and its kin) and the shared main
// (test_main.cpp) runs the object named on the command line, `tests_core tst_api_client
// [QtTest arguments]`, with the application QTEST_MAIN would have made for it.
#include "slow_build.h"

#include <memory>
#include <QtTest>
#include <vector>

// Every QTRY_* wait of the tests, stretched in a slower build (slow_build.h) as their other waits
// are: Qt's own takes the bound as written.
// clang-format off
#if defined(VELMORA_SLOW_BUILD_FACTOR) && VELMORA_SLOW_BUILD_FACTOR > 1
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout) \
    const int qt_test_timeoutValue = (timeout) * ::velmora::testing::kSlowBuildFactor; \
    const int qt_test_step = qt_test_timeoutValue < 350 ? qt_test_timeoutValue / 7 + 1 : 50; \
    { QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step) } \
    QTRY_TIMEOUT_DEBUG_IMPL(expr, qt_test_timeoutValue, qt_test_step)
#endif
// clang-format on

#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#endif

namespace velmora::testing {

// Ordered by reach: running several objects in one process takes the widest they need.
enum class TestApplication { None, Core, Gui };

using ApplicationFactory = std::unique_ptr<QCoreApplication> (*)(int& argc, char** argv);

struct RegisteredTest {
    QByteArray name; // the base name of the registering source file: "tst_api_client"
    TestApplication application = TestApplication::None;
    void (*initMain)() = nullptr;
    ApplicationFactory makeApplication = nullptr; // none for TestApplication::None
    int (*run)(int argc, char** argv) = nullptr;
};

// Registers the test object of sourceFile under the file's base name; a second object from a
// file of the same name stops the program, since the command line could not tell them apart.
bool registerTest(const char* sourceFile, TestApplication application, void (*initMain)(),
                  ApplicationFactory makeApplication, int (*run)(int argc, char** argv));
const std::vector<RegisteredTest>& registeredTests();

template <typename Application>
std::unique_ptr<QCoreApplication> makeTestApplication(int& argc, char** argv)
{
    auto application = std::make_unique<Application>(argc, argv);
    application->setAttribute(Qt::AA_Use96Dpi, true); // as QTEST_MAIN sets it
    return application;
}

} // namespace velmora::testing

#define VELMORA_REGISTER_TEST(TestObject, application, makeApplication)                            \
    namespace {                                                                                    \
    [[maybe_unused]] const bool velmoraTestRegistered##TestObject =                                \
        ::velmora::testing::registerTest(__FILE__, application,                                    \
                                         &QTest::Internal::callInitMain<TestObject>,               \
                                         makeApplication, [](int argc, char** argv) {              \
                                             TestObject test;                                      \
                                             QTEST_SET_MAIN_SOURCE_PATH                            \
                                             return QTest::qExec(&test, argc, argv);               \
                                         });                                                       \
    }

#if defined(QT_WIDGETS_LIB)
#define VELMORA_TEST_GUI_APPLICATION QApplication
#elif defined(QT_GUI_LIB)
#define VELMORA_TEST_GUI_APPLICATION QGuiApplication
#else
#define VELMORA_TEST_GUI_APPLICATION QCoreApplication
#endif

// In place of QTEST_MAIN: the object runs inside a QApplication.
#define VELMORA_TEST(TestObject)                                                                   \
    VELMORA_REGISTER_TEST(TestObject, ::velmora::testing::TestApplication::Gui,                    \
                          &::velmora::testing::makeTestApplication<VELMORA_TEST_GUI_APPLICATION>)
// In place of QTEST_GUILESS_MAIN: the object runs inside a QCoreApplication.
#define VELMORA_GUILESS_TEST(TestObject)                                                           \
    VELMORA_REGISTER_TEST(TestObject, ::velmora::testing::TestApplication::Core,                   \
                          &::velmora::testing::makeTestApplication<QCoreApplication>)
// In place of QTEST_APPLESS_MAIN: the object runs without an application object.
#define VELMORA_APPLESS_TEST(TestObject)                                                           \
    VELMORA_REGISTER_TEST(TestObject, ::velmora::testing::TestApplication::None, nullptr)
