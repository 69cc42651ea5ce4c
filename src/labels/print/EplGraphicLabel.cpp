#include "labels/print/EplGraphicLabel.h"

namespace etiketpost::labels {

QByteArray eplLabel(const QImage& dots) {
    const int bytesPerRow = (dots.width() + 7) / 8;
    // The row's bits past the label's width stay white, which is 1 in EPL.
    const int spareBits = bytesPerRow * 8 - dots.width();
    const auto spareMask = static_cast<unsigned char>((1u << spareBits) - 1);
    QByteArray rows;
    rows.reserve(static_cast<qsizetype>(bytesPerRow) * dots.height());
    for (int y = 0; y < dots.height(); ++y) {
        QByteArray row(reinterpret_cast<const char*>(dots.constScanLine(y)), bytesPerRow);
        for (char& byte : row)
            byte = static_cast<char>(~byte);
        row[bytesPerRow - 1] = static_cast<char>(row[bytesPerRow - 1] | spareMask);
        rows += row;
    }
    // N clears the image buffer; Q with gap 0 leaves the gap to the printer's own sensing.
    return QByteArrayLiteral("\r\nN\r\nq") + QByteArray::number(dots.width()) + "\r\nQ" +
           QByteArray::number(dots.height()) + ",0\r\nGW0,0," + QByteArray::number(bytesPerRow) + "," +
           QByteArray::number(dots.height()) + "\r\n" + rows + "\r\nP1\r\n";
}

} // namespace etiketpost::labels
