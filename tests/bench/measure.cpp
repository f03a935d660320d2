/*
 * Runs work against a steady clock and reduces repeated samples to one figure, which report()
 * prints as a table row beside a reference and a limit.
 */
#include "bench/measure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <GLES2/gl2.h>

#include "engine/scene/director.h"

namespace measure {

double timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The position is cut to a whole index, without interpolation: 60 samples and a share of 0.5
    // give 29.5, so index 29. There must be at least one sample, since size() - 1 wraps at zero.
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

double drawnFrame() {
    std::vector<double> samples;
    for (int frame = 0; frame < 60; ++frame) {
        samples.push_back(timeOf([] {
            engine::director().draw();
            // Without this the time could end while the GL still has queued commands to carry out.
            glFinish();
        }));
    }
    return percentile(samples, 0.5);
}

void report(const std::string& what, double value, const std::string& reference, double referenceValue,
            const std::string& unit, double result, const std::string& resultUnit, double goal) {
    std::printf("| %s | %.2f %s | %s: %.2f %s | %.2f %s | at most %g: %s |\n", what.c_str(), value, unit.c_str(),
                reference.c_str(), referenceValue, unit.c_str(), result, resultUnit.c_str(), goal,
                result <= goal ? "met" : "MISSED");
}

}  // namespace measure
