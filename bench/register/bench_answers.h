#pragma once

#include <QByteArray>

// The stand-in's answers for one site of ten thousand units: the property list (the site with
// its block and every unit in it), the balance of each unit and the cash book.
namespace bench {

inline constexpr int kUnits = 10'000;
inline constexpr char kCompany[] = "t-bench";
inline constexpr char kPropertyId[] = "p-bench";

struct Answers {
    QByteArray properties;
    QByteArray balances;
    QByteArray cashbook;
};

Answers makeAnswers();

} // namespace bench
