#pragma once

#include <QString>
#include <stdexcept>

namespace etiketpost::data {

// An error that ends the running command and reaches the station's error box with its own text.
class StationError : public std::runtime_error {
public:
    explicit StationError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The database client's error, with the server's own text.
class DatabaseError : public StationError {
public:
    explicit DatabaseError(const QString& text, const QString& serverCode = {})
        : StationError(text), serverCode_(serverCode) {}
    // The server's number for the error, or empty.
    const QString& serverCode() const { return serverCode_; }
    // True when the statement waited for a lock another connection holds for the whole lock-wait time.
    bool isLockWaitTimeout() const { return serverCode_ == QLatin1String("1205"); }
    // True when the server undid the transaction for another's sake: a deadlock, or on a cluster a
    // write that another node's committed write overtook (certification).
    bool isConflict() const { return serverCode_ == QLatin1String("1213"); }
    // True when the connection is gone or its server no longer serves (see isConnectionLost).
    bool isConnectionLost() const;

private:
    QString serverCode_;
};

// A text that should have been a number.
class ConversionError : public StationError {
public:
    using StationError::StationError;
};

} // namespace etiketpost::data
