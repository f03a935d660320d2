#pragma once

#include <functional>
#include <string>
#include <vector>

/// The benchmark's instruments. Times are in milliseconds.
namespace measure {

inline constexpr double frameBudget = 1000.0 / 60;

double timeOf(const std::function<void()>& work);
double percentile(std::vector<double> samples, double share);
/// The median time of the running scene's frame: built, rendered and finished by the GL.
double drawnFrame();

/// Prints a row of the table. `result` is what the goal limits.
void report(const std::string& what, double value, const std::string& reference, double referenceValue,
            const std::string& unit, double result, const std::string& resultUnit, double goal);

}  // namespace measure
