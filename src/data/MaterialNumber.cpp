/*
 * Tells codes apart by length and first letter alone, and computes the check digit that completes
 * nine digits. Other characters are not looked at until the digit is computed.
 */
#include "data/MaterialNumber.h"

#include "data/TextHelpers.h"

namespace etiketpost::data {

namespace MaterialNumber {

Kind kindOf(const QString& code) {
    if (code.size() == length)
        return code.startsWith(goodsFlowPrefix) ? Kind::GoodsFlowLabel : Kind::Whole;
    return code.size() == withoutCheckDigit ? Kind::WithoutCheckDigit : Kind::Other;
}

QString completed(const QString& nineDigits) {
    return nineDigits + MaterialCheckDigit(nineDigits);
}

QString fromSeries(const QString& seriesNumber) {
    return seriesNumber.size() == withoutCheckDigit ? completed(seriesNumber) : seriesNumber;
}

} // namespace MaterialNumber

QString MaterialCheckDigit(const QString& nineDigits) {
    if (nineDigits.size() != MaterialNumber::withoutCheckDigit)
        return {};
    static constexpr int weights[MaterialNumber::withoutCheckDigit] = {4, 3, 2, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (qsizetype i = 0; i < MaterialNumber::withoutCheckDigit; ++i)
        sum += weights[i] * ToInteger(nineDigits.mid(i, 1));
    // For 123456789 the sum is 174, which leaves 9, so the digit is 2. A remainder of 1 gives c =
    // 10 and the digit 1; a remainder of 0 gives c = 11 and the digit 0.
    const int c = 11 - sum % 11;
    const int digit = c == 10 ? 1 : c == 11 ? 0 : c;
    return QString::number(digit);
}

} // namespace etiketpost::data
