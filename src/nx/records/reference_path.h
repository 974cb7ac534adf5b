// The references of a file can form cycles, and ladders whose walk would take for ever. This ends both.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ostrel {

// The objects that a recursive walk is in the middle of.
class ReferencePath {
 public:
  // Holds an object on the path for the length of a scope. It is false, and the object is to be skipped, when that is
  // on the path already or the walk is deeper or wider than that of any sound part.
  class Step {
   public:
    Step(ReferencePath& path, int32_t object) : path_(path), entered_(path.Enter(object)) {}
    ~Step() {
      if (entered_) path_.objects_.pop_back();
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    explicit operator bool() const { return entered_; }

   private:
    ReferencePath& path_;
    bool entered_;
  };

 private:
  // Real chains are four objects long. Without the second bound, a few objects that each name the next one many
  // times would take time that grows as a power of the depth.
  static constexpr size_t kMostDepth = 16;
  static constexpr size_t kMostSteps = 10000;  // below one outermost object

  bool Enter(int32_t object) {
    if (objects_.empty()) steps_ = 0;
    if (objects_.size() == kMostDepth || steps_ == kMostSteps) return false;
    if (std::ranges::find(objects_, object) != objects_.end()) return false;
    ++steps_;
    objects_.push_back(object);
    return true;
  }

  std::vector<int32_t> objects_;
  size_t steps_ = 0;
};

}  // namespace ostrel
