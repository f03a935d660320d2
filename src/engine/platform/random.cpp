#include "engine/platform/random.h"

#include <ctime>
#include <optional>
#include <random>

namespace engine::random {
namespace {

std::mt19937& generator() {
    static std::mt19937 shared{std::random_device{}()};
    return shared;
}

std::optional<unsigned> fixedClock;

}  // namespace

void seed(unsigned value) {
    generator().seed(value);
    fixedClock = value;
}

int integer(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(generator());
}

double real(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(generator());
}

unsigned clockSeed() {
    // The fixed clock moves on in large steps, so that neighbouring seeds never share a reading.
    return fixedClock ? *fixedClock += 0x9e3779b9u : static_cast<unsigned>(std::time(nullptr));
}

}  // namespace engine::random
