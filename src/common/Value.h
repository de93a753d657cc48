#pragma once

#include "Currency.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <variant>

// A field value as the database returns it or a text box holds it: null, a yes/no,
// a 16- or 32-bit integer, money, a double, a date or a text.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Long, Money, Double, Date, Text };

    Value() = default;
    Value(bool b) : m_data(b) {}
    Value(std::int16_t i) : m_data(i) {}
    Value(int i) : m_data(std::int32_t(i)) {}
    Value(Currency c) : m_data(c) {}
    Value(double d) : m_data(d) {}
    Value(QDate d) : m_data(d) {}
    Value(QString s) : m_data(std::move(s)) {}
    Value(const char *s) : m_data(QString::fromUtf8(s)) {}

    static Value null() { return Value(); }

    Kind kind() const { return Kind(m_data.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNumber() const;   // yes/no, integers, money, double

    // Direct access; the caller checks kind() first.
    bool asBool() const { return std::get<bool>(m_data); }
    std::int16_t asInteger() const { return std::get<std::int16_t>(m_data); }
    std::int32_t asLong() const { return std::get<std::int32_t>(m_data); }
    Currency asMoney() const { return std::get<Currency>(m_data); }
    double asDouble() const { return std::get<double>(m_data); }
    QDate asDate() const { return std::get<QDate>(m_data); }
    const QString &asText() const { return std::get<QString>(m_data); }

    // A number's value as a double (yes/no true is -1); 0 for anything else.
    double numberAsDouble() const;

    bool operator==(const Value &other) const { return m_data == other.m_data; }

private:
    std::variant<std::monostate, bool, std::int16_t, std::int32_t, Currency, double, QDate, QString> m_data;
};

// The date that stands for "no date": 1 January 100.
inline QDate NoDate() { return QDate(100, 1, 1); }
