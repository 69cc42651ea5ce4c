#pragma once

#include <QChar>
#include <QString>

namespace etiketpost::data {

// The material number that every copy carries on its label: ten digits, the last the modulus-11 check
// digit of the nine before it. A goods-flow label's code is as long and begins with a capital I.
namespace MaterialNumber {

inline constexpr qsizetype length = 10;
inline constexpr qsizetype withoutCheckDigit = 9;
inline constexpr QChar goodsFlowPrefix = u'I';

// What a scanned code of the material number's kind is, told by its length and first letter.
enum class Kind { GoodsFlowLabel, Whole, WithoutCheckDigit, Other };
Kind kindOf(const QString& code);

// The nine digits with their check digit after them. Throws ConversionError when a character is not
// a digit.
QString completed(const QString& nineDigits);

// A number of the series as it is handed out: with its check digit when the series gave nine digits,
// otherwise as the series gave it.
QString fromSeries(const QString& seriesNumber);

} // namespace MaterialNumber

// The modulus-11 check digit of a 9-character number; empty for any other length.
// Throws ConversionError when a character is not a digit.
QString MaterialCheckDigit(const QString& nineDigits);

} // namespace etiketpost::data
