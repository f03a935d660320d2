#pragma once

#include <functional>
#include <memory>

namespace engine {

/// The per-frame update of an object that is not a node: runs in every step, whatever the scene, until it is
/// destroyed.
class Ticker {
public:
    using Update = std::function<void(float dt)>;

    explicit Ticker(Update update);
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

private:
    std::shared_ptr<Update> update;
};

}  // namespace engine
