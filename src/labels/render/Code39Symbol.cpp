#include "labels/render/Code39Symbol.h"

#include "labels/layout/LabelError.h"
#include "labels/render/OperatorTexts.h"

#include <cmath>
#include <memory>
#include <zint.h>

namespace etiketpost::labels {

namespace {

// The characters of Code 39; zint takes lower-case letters as capitals.
const QString code39Characters = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");

// Why zint refused the value: the first character Code 39 does not have, else zint's own words.
QString whyNot(const QString& value, const char* zintText) {
    for (const QChar c : value)
        if (!code39Characters.contains(c.toUpper()))
            return texts::notACode39Character.arg(c);
    return texts::code39Refused.arg(QString::fromLatin1(zintText));
}

} // namespace

Code39Symbol::Code39Symbol(const QString& value) {
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(),
                                                                          &ZBarcode_Delete);
    symbol->symbology = BARCODE_CODE39;
    symbol->show_hrt = 0;
    const QByteArray data = value.toLatin1();
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    if (ZBarcode_Encode(symbol.get(), bytes, static_cast<int>(data.size())) >= ZINT_ERROR ||
        ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR)
        throw LabelError(whyNot(value, symbol->errtxt));

    // The vector output is scaled; one module is its width divided by the number of modules.
    moduleCount_ = symbol->width;
    const double unitsPerModule = symbol->vector->width / symbol->width;
    for (const zint_vector_rect* rect = symbol->vector->rectangles; rect; rect = rect->next)
        bars_.append({static_cast<int>(std::lround(rect->x / unitsPerModule)),
                      static_cast<int>(std::lround(rect->width / unitsPerModule))});
}

} // namespace etiketpost::labels
