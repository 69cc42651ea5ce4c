#include "labels/print/ZplGraphicField.h"

namespace etiketpost::labels {

namespace {

// ZPL's repeat count before a hex digit: G to Y stand for 1 to 19, g to z for 20 to 400 in twenties.
void appendRun(QByteArray& out, char digit, int count) {
    while (count >= 20) {
        const int twenties = std::min(count / 20, 20);
        out.append(static_cast<char>('g' + twenties - 1));
        count -= twenties * 20;
        if (count == 0) {
            out.append(digit);
            return;
        }
    }
    if (count > 1)
        out.append(static_cast<char>('G' + count - 1));
    out.append(digit);
}

// One row in compressed hex: runs of a digit counted, trailing zeros as ",".
QByteArray compressedRow(const QByteArray& hex) {
    qsizetype end = hex.size();
    while (end > 0 && hex[end - 1] == '0')
        --end;
    QByteArray out;
    for (qsizetype i = 0; i < end;) {
        qsizetype run = 1;
        while (i + run < end && hex[i + run] == hex[i])
            ++run;
        appendRun(out, hex[i], static_cast<int>(run));
        i += run;
    }
    if (end < hex.size())
        out.append(',');
    return out;
}

} // namespace

QByteArray zplLabelFormat(const QImage& dots) {
    const int bytesPerRow = (dots.width() + 7) / 8;
    const int total = bytesPerRow * dots.height();
    // The row's bits past the label's width stay white.
    const int spareBits = bytesPerRow * 8 - dots.width();
    const auto lastByteMask = static_cast<unsigned char>(0xFF << spareBits);
    QByteArray data;
    QByteArray previous;
    for (int y = 0; y < dots.height(); ++y) {
        QByteArray row(reinterpret_cast<const char*>(dots.constScanLine(y)), bytesPerRow);
        row[bytesPerRow - 1] = static_cast<char>(row[bytesPerRow - 1] & lastByteMask);
        if (y > 0 && row == previous) {
            data.append(':'); // the row before, again
            continue;
        }
        data.append(compressedRow(row.toHex().toUpper()));
        previous = row;
    }
    return QByteArrayLiteral("^XA^PON^LH0,0^PW") + QByteArray::number(dots.width()) + "^LL" +
           QByteArray::number(dots.height()) + "^FO0,0^GFA," + QByteArray::number(total) + "," +
           QByteArray::number(total) + "," + QByteArray::number(bytesPerRow) + "," + data + "^FS^PQ1^XZ";
}

} // namespace etiketpost::labels
