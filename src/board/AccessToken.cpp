#include "board/AccessToken.h"

#include <QCryptographicHash>

namespace etiketpost::board {

namespace {

QByteArray digestOf(const QByteArray& secret) {
    return QCryptographicHash::hash(secret, QCryptographicHash::Sha256);
}

} // namespace

AccessToken::AccessToken(const QString& token)
    : tokenDigest_(token.isEmpty() ? QByteArray() : digestOf(token.toUtf8())) {}

bool AccessToken::admits(const QByteArray& secret) const {
    if (!required())
        return true;
    // Digests of equal length, compared byte by byte without stopping at the first difference.
    const QByteArray presented = digestOf(secret);
    unsigned char difference = 0;
    for (qsizetype i = 0; i < tokenDigest_.size(); ++i)
        difference |= static_cast<unsigned char>(presented[i] ^ tokenDigest_[i]);
    return difference == 0;
}

QByteArray bearerToken(const QByteArray& authorization) {
    const QByteArray header = authorization.trimmed();
    const qsizetype space = header.indexOf(' ');
    if (space < 0 || header.left(space).toLower() != "bearer")
        return {};
    return header.mid(space + 1).trimmed();
}

} // namespace etiketpost::board
