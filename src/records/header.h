// The drawing attributes that every entity record carries, and their two optional attachments.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/geometry.h"

namespace ostrel {

// An optional value that lives on the heap, so that the many headers without one pay a single word for it.
// It copies like a value.
template <class T>
class Attachment {
 public:
  Attachment() = default;
  Attachment(T value) : value_(std::make_unique<T>(std::move(value))) {}
  Attachment(const Attachment& other) : value_(other ? std::make_unique<T>(*other) : nullptr) {}
  Attachment(Attachment&&) noexcept = default;
  Attachment& operator=(const Attachment& other) { return *this = Attachment(other); }
  Attachment& operator=(Attachment&&) noexcept = default;

  explicit operator bool() const { return value_ != nullptr; }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return value_.get(); }
  const T* operator->() const { return value_.get(); }

  // The value, made with its defaults when there is none yet.
  T& GetOrCreate() {
    if (!value_) value_ = std::make_unique<T>();
    return *value_;
  }
  void reset() { value_.reset(); }

 private:
  std::unique_ptr<T> value_;
};

// The name of a record. It ends at the first zero byte and keeps at most 79 characters.
class RecordName {
 public:
  static constexpr std::size_t kMaxLength = 79;

  RecordName& operator=(std::string_view text);

  std::string_view view() const { return text_ ? std::string_view(*text_) : std::string_view(); }
  operator std::string_view() const { return view(); }
  bool empty() const { return !text_; }
  bool operator==(std::string_view text) const { return view() == text; }

 private:
  Attachment<std::string> text_;
};

// Each coordinate of an anchor that is not set.
inline constexpr double kUnsetAnchor = 1e50;

struct st_header_info {
  // The `mark` of a curve that was added to a symbol as loose geometry.
  static constexpr int32_t kAddedToSymbol = -999;

  std::string name;
  Zel_Point3D anchor{kUnsetAnchor, kUnsetAnchor, kUnsetAnchor};
  // A drawing keeps its sheet size here, short side first; a text occurrence keeps its run's height in the second.
  std::array<double, 2> lengths{};
  // The last of the attachment's value words, and the only one in use: kAddedToSymbol, or a text's info value.
  int32_t mark = 0;
};

// A list of numbers attached to a record. The NX readers keep the ids of its reference sets in `integers`.
struct st_header_values {
  std::vector<int32_t> integers;
  std::vector<double> reals;
};

// Assigning one header to another copies its attachments too. The count of holders is the record's own (record.h).
struct st_header {
  static constexpr int32_t kNoId = -1;

  int32_t material_id = 0;  // Zel_MatId; on a drawing, the reference of a matrix
  int32_t view_id = 0;
  int32_t form_flag = 0;
  int32_t line_type = 1;
  int32_t colour = 0;
  int32_t layer = 0;
  int32_t thickness = 0;
  int32_t blanked = 0;  // 1: not written. The text layout parks other values here.
  int32_t subordinate_flag = 0;
  int32_t use = 0;
  int32_t hierarchy = 0;
  int32_t id = kNoId;
  int32_t second_id = kNoId;
  RecordName name;
  Attachment<st_header_info> info;
  Attachment<st_header_values> values;

  bool IsBlanked() const { return blanked == 1; }
};

inline void st_init_header(st_header& header) { header = st_header(); }
inline void st_copy_header(st_header& target, const st_header& source) { target = source; }
inline st_header_info st_new_header_info() { return {}; }
inline st_header_values st_new_header_values() { return {}; }

// Copies every value. The target keeps its name when the source has none.
void st_copy_header_info(st_header_info& target, const st_header_info& source);
inline void st_copy_header_values(st_header_values& target, const st_header_values& source) { target = source; }

inline void st_free_header_attachments(st_header& header) {
  header.info.reset();
  header.values.reset();
}

}  // namespace ostrel
