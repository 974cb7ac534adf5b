// A bound on the time of a test whose work may never end, such as a walk over values from a damaged file.
#pragma once

#include <chrono>
#include <functional>

namespace ostrel::test {

// Runs `work` on a thread of its own and waits for it at most `bound`. A thread that spins cannot be stopped from
// outside, so past the bound the whole program ends at once with a line that says so and a failing status.
void RunWithin(std::chrono::seconds bound, const std::function<void()>& work);

}  // namespace ostrel::test
