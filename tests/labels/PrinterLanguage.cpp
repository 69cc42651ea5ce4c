#include "PrinterLanguage.h"

#include <QRegularExpression>
#include <stdexcept>

namespace {

QImage whiteBitmap(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::runtime_error("the job names no graphic size");
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(255);
    return image;
}

// Sets the black dots of one row of bytes, the most significant bit leftmost.
void paintRow(QImage& image, int x, int y, const QByteArray& row, bool oneIsBlack) {
    if (y < 0 || y >= image.height())
        return;
    for (qsizetype byte = 0; byte < row.size(); ++byte)
        for (int bit = 0; bit < 8; ++bit) {
            const bool set = (static_cast<unsigned char>(row[byte]) >> (7 - bit)) & 1;
            const int column = x + static_cast<int>(byte) * 8 + bit;
            if (set == oneIsBlack && column < image.width())
                image.scanLine(y)[column] = 0;
        }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// ZPL's repeat counts: G to Y stand for 1 to 19, g to z for 20 to 400 in steps of 20.
int repeatCount(char c) {
    if (c >= 'G' && c <= 'Y')
        return c - 'G' + 1;
    if (c >= 'g' && c <= 'z')
        return (c - 'g' + 1) * 20;
    return 0;
}

// The rows of a ~DG graphic: each row is 2 x bytesPerRow hex digits; a repeat count stands before the
// digit it repeats, "," fills the rest of the row with 0, "!" with 1, and ":" repeats the row before.
QList<QByteArray> zplRows(const QByteArray& data, int rows, int bytesPerRow) {
    const int digitsPerRow = 2 * bytesPerRow;
    QList<QByteArray> decoded;
    QByteArray digits;
    int count = 0;
    const auto endRow = [&] {
        decoded.append(QByteArray::fromHex(digits));
        digits.clear();
    };
    for (qsizetype i = 0; i < data.size() && decoded.size() < rows; ++i) {
        const char c = data[i];
        if (c == '\r' || c == '\n' || c == ' ')
            continue;
        if (c == ':' && digits.isEmpty() && count == 0) {
            if (decoded.isEmpty())
                throw std::runtime_error("ZPL graphic repeats a row before its first");
            decoded.append(decoded.last());
            continue;
        }
        if (c == ',' || c == '!') {
            digits.append(QByteArray(digitsPerRow - digits.size(), c == ',' ? '0' : 'F'));
            endRow();
            continue;
        }
        if (const int repeat = repeatCount(c)) {
            count += repeat;
            continue;
        }
        if (hexValue(c) < 0)
            throw std::runtime_error(std::string("ZPL graphic holds '") + c + "'");
        digits.append(QByteArray(std::max(count, 1), c));
        count = 0;
        if (digits.size() > digitsPerRow)
            throw std::runtime_error("ZPL graphic row longer than its width");
        if (digits.size() == digitsPerRow)
            endRow();
    }
    if (decoded.size() < rows)
        throw std::runtime_error("ZPL graphic breaks off");
    return decoded;
}

} // namespace

QImage zplGraphic(const QByteArray& job) {
    // A downloaded graphic (~DGname,total,bytesPerRow,) or a graphic field (^GFA,bytes,total,bytesPerRow,).
    static const QRegularExpression download(QStringLiteral(R"((?:~DG[^,]*|\^GFA,\d+),(\d+),(\d+),)"));
    const QString text = QString::fromLatin1(job);
    const QRegularExpressionMatch m = download.match(text);
    if (!m.hasMatch())
        throw std::runtime_error("no ~DG or ^GFA graphic in the ZPL job");
    const int total = m.captured(1).toInt();
    const int bytesPerRow = m.captured(2).toInt();
    if (bytesPerRow <= 0 || total % bytesPerRow != 0)
        throw std::runtime_error("ZPL graphic of a size that is no whole number of rows");
    const int rows = total / bytesPerRow;
    QImage image = whiteBitmap(bytesPerRow * 8, rows);
    const QList<QByteArray> decoded = zplRows(job.mid(m.capturedEnd()), rows, bytesPerRow);
    for (int y = 0; y < rows; ++y)
        paintRow(image, 0, y, decoded[y], true);
    // The graphic's rows are whole bytes; the print width (^PW) says how many dots of them the label has.
    static const QRegularExpression printWidth(QStringLiteral(R"(\^PW(\d+))"));
    const QRegularExpressionMatch pw = printWidth.match(text);
    if (pw.hasMatch() && pw.captured(1).toInt() < image.width())
        return image.copy(0, 0, pw.captured(1).toInt(), rows);
    return image;
}

QImage eplGraphic(const QByteArray& job) {
    static const QRegularExpression widthCommand(QStringLiteral(R"((?:^|\n)q(\d+)\r?\n)"));
    const QRegularExpressionMatch width = widthCommand.match(QString::fromLatin1(job));
    if (!width.hasMatch())
        throw std::runtime_error("no q (label width) in the EPL job");

    struct Graphic {
        int x, y, bytesPerRow, rows;
        QByteArray data;
    };
    QList<Graphic> graphics;
    int height = 0;
    // GWx,y,bytes,rows then the binary rows; a 0 bit prints a dot.
    static const QRegularExpression command(QStringLiteral(R"(^GW(\d+),(\d+),(\d+),(\d+)\r?\n)"));
    qsizetype at = 0;
    while (at < job.size()) {
        const qsizetype lineEnd = job.indexOf('\n', at);
        const QString line = QString::fromLatin1(job.mid(at, lineEnd < 0 ? -1 : lineEnd - at + 1));
        const QRegularExpressionMatch m = command.match(line);
        if (!m.hasMatch()) {
            at = lineEnd < 0 ? job.size() : lineEnd + 1;
            continue;
        }
        Graphic g{
            m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), {}};
        const qsizetype dataStart = at + m.capturedLength();
        const qsizetype size = static_cast<qsizetype>(g.bytesPerRow) * g.rows;
        if (dataStart + size > job.size())
            throw std::runtime_error("EPL graphic breaks off");
        g.data = job.mid(dataStart, size);
        height = std::max(height, g.y + g.rows);
        graphics.append(g);
        at = dataStart + size;
    }
    if (graphics.isEmpty())
        throw std::runtime_error("no GW graphic in the EPL job");
    QImage image = whiteBitmap(width.captured(1).toInt(), height);
    for (const Graphic& g : graphics)
        for (int row = 0; row < g.rows; ++row)
            paintRow(image, g.x, g.y + row,
                     g.data.mid(static_cast<qsizetype>(row) * g.bytesPerRow, g.bytesPerRow), false);
    return image;
}
