#pragma once

#include "core/network/http_error.h"

#include <functional>
#include <optional>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaType>
#include <QStringList>
#include <QtTest>
#include <type_traits>
#include <utility>

namespace velmora::testing {

// A valid record with one key set or taken out: the tests break records one key at a time.
inline QJsonObject with(QJsonObject object, const QString& key, const QJsonValue& value)
{
    object.insert(key, value);
    return object;
}

inline QJsonObject without(QJsonObject object, const QString& key)
{
    object.remove(key);
    return object;
}

// One row of a decoding table: reads its record and checks what came out.
struct DecodeCheck {
    std::function<void()> run;
};

} // namespace velmora::testing

// Declared before any use below: an optimising build instantiates the type's id at first use.
Q_DECLARE_METATYPE(velmora::testing::DecodeCheck)

namespace velmora::testing {

// Declares the one column of a decoding table; call it first in the _data() function.
inline void addDecodeColumn()
{
    QTest::addColumn<DecodeCheck>("check");
}

// Runs the current row; the whole test function of a decoding table.
inline void runDecodeCheck()
{
    QFETCH(DecodeCheck, check);
    check.run();
}

// The rows of one model's decoding table, one line each: a JSON record decodes, fails with
// DecodeError, or reads a field (a member, a const member function or any callable on the
// model) as a value. Row names start with the model's name.
//
//     ModelTable<BankAccountModel>(u"BankAccountModel"_s)
//         .fails(u"display order as text"_s, with(bankAccount(), u"display_order"_s, u"1"_s))
//         .reads(u"grouped IBAN"_s, bankAccount(), &BankAccountModel::formattedIban, iban);
template <typename T> class ModelTable final {
public:
    using Reader = std::function<T(const QJsonObject&)>;

    // `read` stands for T::fromJson where the model takes more than the record (a clock).
    explicit ModelTable(QString model, Reader read = defaultReader())
        : m_model(std::move(model))
        , m_read(std::move(read))
    {
    }

    ModelTable& decodes(const QString& row, const QJsonObject& json)
    {
        addRow(row, [read = m_read, json] { readOrFail(read, json); });
        return *this;
    }

    ModelTable& fails(const QString& row, const QJsonObject& json)
    {
        addRow(row, [read = m_read, json] { QVERIFY_THROWS_EXCEPTION(DecodeError, read(json)); });
        return *this;
    }

    template <typename Field, typename Value>
    ModelTable& reads(const QString& row, const QJsonObject& json, Field field, Value expected)
    {
        using Actual = std::decay_t<std::invoke_result_t<Field, const T&>>;
        addRow(row, [read = m_read, json, field, wanted = Actual(std::move(expected))] {
            const std::optional<T> model = readOrFail(read, json);
            if (!model)
                return;
            const Actual actual = std::invoke(field, *model);
            QCOMPARE(actual, wanted);
        });
        return *this;
    }

    // Every key of `keys` taken out of the valid record in turn, each a row of its own.
    ModelTable& failsWithout(const QJsonObject& valid, const QStringList& keys)
    {
        for (const auto& key : keys)
            fails(QStringLiteral("without ") + key, without(valid, key));
        return *this;
    }
    ModelTable& decodesWithout(const QJsonObject& valid, const QStringList& keys)
    {
        for (const auto& key : keys)
            decodes(QStringLiteral("without optional ") + key, without(valid, key));
        return *this;
    }
    // Every key of `keys` set to `value` in turn.
    ModelTable& failsWith(const QJsonObject& valid, const QStringList& keys,
                          const QJsonValue& value)
    {
        for (const auto& key : keys)
            fails(QStringLiteral("with ") + key + QStringLiteral(" = ") + jsonText(value),
                  with(valid, key, value));
        return *this;
    }
    ModelTable& decodesWith(const QJsonObject& valid, const QStringList& keys,
                            const QJsonValue& value)
    {
        for (const auto& key : keys)
            decodes(QStringLiteral("with optional ") + key + QStringLiteral(" = ")
                        + jsonText(value),
                    with(valid, key, value));
        return *this;
    }

private:
    static Reader defaultReader()
    {
        return [](const QJsonObject& json) { return T::fromJson(json); };
    }

    static std::optional<T> readOrFail(const Reader& read, const QJsonObject& json)
    {
        try {
            return read(json);
        } catch (const DecodeError& error) {
            QTest::qFail(
                qPrintable(QStringLiteral("the record did not decode: ") + error.message()),
                __FILE__, __LINE__);
            return std::nullopt;
        }
    }

    static QString jsonText(const QJsonValue& value)
    {
        const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
    }

    void addRow(const QString& row, std::function<void()> check)
    {
        const QString name = m_model + QStringLiteral(": ") + row;
        QTest::newRow(qPrintable(name)) << DecodeCheck{std::move(check)};
    }

    QString m_model;
    Reader m_read;
};

} // namespace velmora::testing
