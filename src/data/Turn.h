#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace etiketpost::data {

// A station's turn on one piece of work, which the other stations wait for: held while the object lives.
class Turn {
public:
    virtual ~Turn() = default;
    // False when another station held the turn for the whole wait.
    virtual bool held() const = 0;
};

// Takes the turn of that name, waiting at most the station's lock-wait time for another station's.
using TakeTurn = std::function<std::unique_ptr<Turn>(const QString& name)>;

} // namespace etiketpost::data
