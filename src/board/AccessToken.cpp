#include "board/AccessToken.h"

#include <QCryptographicHash>

namespace etiketpost::board {

namespace {

QByteArray digestOf(const QByteArray& secret) {
    return QCryptographicHash::hash(secret, QCryptographicHash::Sha256);
}

// The secret a header carries, or empty.
QByteArray presentedSecret(const QByteArray& authorization) {
    const QByteArray header = authorization.trimmed();
    const qsizetype space = header.indexOf(' ');
    if (space < 0)
        return {};
    const QByteArray scheme = header.left(space).toLower();
    const QByteArray credentials = header.mid(space + 1).trimmed();
    if (scheme == "bearer")
        return credentials;
    if (scheme == "basic") {
        const auto decoded =
            QByteArray::fromBase64Encoding(credentials, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return {};
        const qsizetype colon = decoded.decoded.indexOf(':');
        return colon < 0 ? QByteArray() : decoded.decoded.mid(colon + 1);
    }
    return {};
}

} // namespace

AccessToken::AccessToken(const QString& token)
    : tokenDigest_(token.isEmpty() ? QByteArray() : digestOf(token.toUtf8())) {}

bool AccessToken::admits(const QByteArray& authorization) const {
    if (!required())
        return true;
    // Digests of equal length, compared byte by byte without stopping at the first difference.
    const QByteArray presented = digestOf(presentedSecret(authorization));
    unsigned char difference = 0;
    for (qsizetype i = 0; i < tokenDigest_.size(); ++i)
        difference |= static_cast<unsigned char>(presented[i] ^ tokenDigest_[i]);
    return difference == 0;
}

} // namespace etiketpost::board
