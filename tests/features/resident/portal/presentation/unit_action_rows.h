#pragma once

#include <QtTest>

namespace velmora::testing {

// The cases of a resident page's action that needs one of the resident's units, not the page's
// list: how many units, the list's answer (0: it never comes) and whether the action is offered.
inline void addUnitActionRows()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("listStatus");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("two units, list 503") << 2 << 503 << true;
    QTest::newRow("two units, list still loading") << 2 << 0 << true;
    QTest::newRow("one unit, list 200") << 1 << 200 << true;
    QTest::newRow("no unit, list 503") << 0 << 503 << false;
    QTest::newRow("no unit, list 200") << 0 << 200 << false;
}

} // namespace velmora::testing
