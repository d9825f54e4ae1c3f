#pragma once
// The 64-bit whole-number validator of the money and population fields: Qt offers one only
// for int, and these values pass 2^31.
#include <QValidator>
#include <limits>

class LongLongValidator : public QValidator {
public:
    explicit LongLongValidator(QObject* parent = nullptr) : QValidator(parent) {}
    LongLongValidator(qlonglong bottom, qlonglong top, QObject* parent = nullptr)
        : QValidator(parent), b(bottom), t(top) {}

    qlonglong bottom() const { return b; }
    qlonglong top() const { return t; }
    // Setting one bound keeps the other.
    void setBottom(qlonglong bottom) { b = bottom; }
    void setTop(qlonglong top) { t = top; }

    State validate(QString& input, int&) const override {
        if (input.contains(QLatin1Char(' '))) return Invalid;
        if (input.isEmpty() || (b < 0 && input == QLatin1String("-"))) return Intermediate;
        bool ok = false;
        const qlonglong v = input.toLongLong(&ok, 10);
        if (!ok || (v < 0 && b >= 0)) return Invalid;
        if (v >= b && v <= t) return Acceptable;
        // Beyond the range: a value still on its way to one inside may be typed on.
        if (v >= 0) return v > t ? Invalid : Intermediate;
        return v < b ? Invalid : Intermediate;
    }

private:
    qlonglong b = std::numeric_limits<qlonglong>::min();
    qlonglong t = std::numeric_limits<qlonglong>::max();
};
