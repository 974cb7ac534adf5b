// A bound on the time of a test whose work may never end.
#include "support/time_bound.h"

#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

namespace ostrel::test {

void RunWithin(std::chrono::seconds bound, const std::function<void()>& work) {
  std::packaged_task<void()> task(work);
  std::future<void> done = task.get_future();
  std::thread worker(std::move(task));
  if (done.wait_for(bound) == std::future_status::ready) {
    worker.join();
    return done.get();
  }
  std::fprintf(stderr, "The work has not ended after %lld seconds: it hangs.\n", static_cast<long long>(bound.count()));
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace ostrel::test
