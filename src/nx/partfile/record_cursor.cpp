// The counted reads of the record cursor.
#include "nx/partfile/record_cursor.h"

namespace ostrel {
namespace {

template <class T>
std::vector<T> ReadList(RecordCursor& in, std::int64_t count, T (RecordCursor::*read)()) {
  // A packed value takes at least one byte, so that is the smallest size to check the count
  // against. A count that fails gives an empty list.
  std::vector<T> values(in.Count(count, in.packed() ? 1 : sizeof(T)));
  for (T& value : values) value = (in.*read)();
  return values;
}

}  // namespace

void RecordCursor::SkipItems(std::size_t count, std::size_t fixed_size, PackedSizer packed_size) {
  for (std::size_t i = 0; i < count; ++i) {
    // One step is still tried at the end of the part, so that the cursor is marked as failed; then
    // the loop stops instead of running through a huge count.
    const bool exhausted = remaining() == 0;
    Skip(packed() ? packed_size(PeekByte()) : fixed_size);
    if (exhausted) return;
  }
}

std::size_t RecordCursor::Count(std::int64_t stored, std::size_t element_size) {
  // Dividing avoids the overflow that multiplying the count could cause. With 100 bytes left and
  // elements of 8 bytes, 12 pass and 13 fail.
  if (stored >= 0 && static_cast<std::uint64_t>(stored) <= remaining() / std::max<std::size_t>(element_size, 1)) {
    return static_cast<std::size_t>(stored);
  }
  failed_ = true;
  return 0;
}

std::vector<double> RecordCursor::Doubles(std::int64_t count) { return ReadList(*this, count, &RecordCursor::Double); }

std::vector<std::int32_t> RecordCursor::Ints(std::int64_t count) { return ReadList(*this, count, &RecordCursor::Int); }

std::vector<std::int32_t> RecordCursor::ObjectRefs(std::int64_t count) {
  return ReadList(*this, count, &RecordCursor::ObjectRef);
}

std::string RecordCursor::RawText(std::int64_t length) {
  const std::size_t size = Count(length);
  std::string bytes(image_.bytes.Slice(position_, size).text());
  Skip(size);
  return bytes;
}

std::string RecordCursor::Text(std::int64_t length) {
  std::string text = RawText(length);
  // Without a zero, find gives npos and the whole text stays. The cursor has moved over all
  // `length` bytes either way.
  text.resize(std::min(text.size(), text.find('\0')));
  return text;
}

}  // namespace ostrel
