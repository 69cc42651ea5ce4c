#pragma once

#include <QByteArray>
#include <QString>

namespace etiketpost::board {

// The board's optional access token, asked of every request: as a bearer token (a monitoring server)
// or as the password of HTTP basic login with any user name (a browser, which then asks for it; the web
// server's library reads that login).
class AccessToken {
public:
    explicit AccessToken(const QString& token);

    bool required() const { return !tokenDigest_.isEmpty(); }
    // Whether the secret a request presented is the token. Takes the same time whatever part of a wrong
    // secret differs, so that timing tells nothing about it.
    bool admits(const QByteArray& secret) const;

private:
    QByteArray tokenDigest_; // empty when no token is asked
};

// The token of an Authorization header "Bearer <token>" (RFC 6750); empty for any other header.
QByteArray bearerToken(const QByteArray& authorization);

} // namespace etiketpost::board
