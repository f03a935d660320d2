#pragma once

/// The shared Mersenne-Twister.
namespace engine::random {

/// Makes every later draw, and `clockSeed`, repeatable.
void seed(unsigned value);

/// Uniform from `low` to `high`, both included.
int integer(int low, int high);
/// Uniform in [low, high).
double real(double low = 0, double high = 1);

/// What to seed the standard `rand` with: the current time, or a repeatable number once `seed` was called.
unsigned clockSeed();

}  // namespace engine::random
