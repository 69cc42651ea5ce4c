#pragma once

#include <QByteArray>
#include <QString>

namespace etiketpost::board {

// The board's optional access token, asked of every request: as a bearer token (a monitoring server)
// or as the password of HTTP basic login with any user name (a browser, which then asks for it).
class AccessToken {
public:
    explicit AccessToken(const QString& token);

    bool required() const { return !tokenDigest_.isEmpty(); }
    // Whether the request's Authorization header carries the token. Takes the same time whatever part
    // of a wrong token differs, so that timing tells nothing about it.
    bool admits(const QByteArray& authorization) const;

private:
    QByteArray tokenDigest_; // empty when no token is asked
};

} // namespace etiketpost::board
