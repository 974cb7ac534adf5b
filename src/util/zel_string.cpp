// The toolkit's wide string.
#include "util/zel_string.h"

#include <algorithm>
#include <limits>

#include "platform/encoding.h"
#include "util/number_text.h"
#include "util/zel_exception.h"

namespace ostrel {
namespace {

// Keeps the last place for the zero: "abcd" into 3 places writes "ab" and the zero, and gives 3.
// An empty buffer gives 0.
template <typename Char>
int CopyClosed(std::basic_string_view<Char> text, std::span<Char> buffer) {
  if (buffer.empty()) return 0;
  const std::size_t count = text.copy(buffer.data(), buffer.size() - 1);
  buffer[count] = 0;
  return static_cast<int>(count) + 1;
}

// Null stays null, so that it still sorts before an empty text in the comparisons. A negative
// length counts as 0.
Zel_String UpperStart(const Zel_String& text, int length) {
  if (text.IsNULL()) return {};
  std::wstring start(text.wide().substr(0, std::max(length, 0)));
  for (wchar_t& c : start) {
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  }
  return start;
}

// Moves the first `count` characters out of a text.
std::wstring TakeFront(std::wstring& text, std::size_t count) {
  // A count of npos takes the whole text and leaves it empty.
  std::wstring front = text.substr(0, count);
  text.erase(0, count);
  return front;
}

}  // namespace

Zel_String::Zel_String(const char* narrow) {
  if (narrow) text_ = platform::Widen(narrow);
}

Zel_String::Zel_String(const wchar_t* wide) {
  if (wide) text_ = wide;
}

Zel_String::Zel_String(std::string_view narrow) : text_(platform::Widen(narrow)) {}

Zel_String::Zel_String(const std::filesystem::path& path) : text_(platform::WideText(path)) {}

Zel_String::Zel_String(double value) : Zel_String(FixedText(value)) {}

// Reads the same 32 bits either way: -1 as unsigned gives "4294967295".
void Zel_String::SetInt(std::int32_t value, bool as_unsigned) {
  Clear();
  AppendInt(value, as_unsigned);
}

void Zel_String::AppendInt(std::int32_t value, bool as_unsigned) {
  Append(as_unsigned ? std::to_string(static_cast<std::uint32_t>(value)) : std::to_string(value));
}

std::string Zel_String::narrow() const { return platform::Narrow(wide()); }

std::filesystem::path Zel_String::path() const { return platform::StoredPath(wide()); }

// The converted text is kept in narrow_ because the pointer must outlive this call.
const char* Zel_String::c_str() const {
  if (!text_) return nullptr;
  narrow_ = narrow();
  return narrow_.c_str();
}

int Zel_String::CopyTo(std::span<wchar_t> buffer) const { return text_ ? CopyClosed(wide(), buffer) : 0; }

// The character type is named because it cannot be deduced from a std::string. The temporary text
// lives until the copy is done.
int Zel_String::CopyNarrowTo(std::span<char> buffer) const { return text_ ? CopyClosed<char>(narrow(), buffer) : 0; }

// The index may equal the length, which gives the address of the closing zero; that place must
// keep its zero. Changing the text's length can invalidate the address.
wchar_t* Zel_String::GetCharAddress(int index) {
  if (!text_ || index < 0 || index > Length()) ThrowOutOfRange();
  return &(*text_)[index];
}

void Zel_String::Append(const Zel_String& other) {
  if (!text_) text_.emplace();
  text_->append(other.wide());
  if (text_->empty()) Clear();
}

Zel_String& Zel_String::operator+=(const Zel_String& other) {
  Append(other);
  return *this;
}

// The cast turns npos into -1.
int Zel_String::Find(const Zel_String& pattern) const {
  return pattern.Length() == 0 ? -1 : static_cast<int>(wide().find(pattern.wide()));
}

int Zel_String::CountChar(wchar_t character) const {
  return text_ ? static_cast<int>(std::ranges::count(*text_, character)) : -1;
}

// For "abc" from 1, a count of 3 is accepted and substr cuts it to "bc", while 4 gives null.
// Starting at the length gives an empty text, not null. Subtracting the start, rather than adding
// it to the count, avoids overflow.
Zel_String Zel_String::SubString(int start, int count) const {
  if (!text_ || start < 0 || count < 0 || start > Length() || count > Length() + 1 - start) return {};
  return text_->substr(start, count);
}

// The index check also turns away the null string, whose length is 0, before text_ is
// dereferenced. In "abcd" with index 1, the four callers give "a", "ab", "bcd" and "cd". After the
// last character the result is empty, not null.
Zel_String Zel_String::Around(int index, std::int64_t start, std::int64_t count) const {
  if (index < 0 || index >= Length()) return {};
  return text_->substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
}

// Copies null as null; a negative length leaves an empty text.
void Zel_String::AssignTruncated(const Zel_String& other, int length) {
  text_ = other.text_;
  if (text_ && Length() > length) text_->resize(std::max(length, 0));
}

void Zel_String::ReplaceChar(wchar_t from, wchar_t to) {
  if (text_) std::ranges::replace(*text_, from, to);
}

int Zel_String::CompareNoCase(const Zel_String& other) const {
  return CompareNoCaseN(other, std::numeric_limits<int>::max());
}

// Both sides are cut before they are compared, so "ABCdef" and "abcxyz" are equal at length 3.
int Zel_String::CompareNoCaseN(const Zel_String& other, int length) const {
  return UpperStart(*this, length).Compare(UpperStart(other, length));
}

// Each step takes its part off the front of what the step before left, so their order matters.
Zel_String::PathParts Zel_String::SplitPath() const {
  // One past "not found" is 0, so a part that is missing takes nothing.
  std::wstring rest(wide());
  PathParts parts;
  parts.drive = TakeFront(rest, rest.find(L':') + 1);
  std::ranges::replace(rest, L'\\', L'/');
  // The folders go before the dot is looked for: "a.b/c" has the name "c" and no extension.
  parts.directory = TakeFront(rest, rest.rfind(L'/') + 1);
  // Without a dot, npos makes all that remains the name. The last dot counts, so ".gz" alone is an
  // extension with an empty name.
  parts.name = TakeFront(rest, rest.rfind(L'.'));
  parts.extension = rest;
  return parts;
}

Zel_String Zel_String::GetDrive() const { return SplitPath().drive; }

Zel_String Zel_String::GetDirectory() const { return SplitPath().directory; }

Zel_String Zel_String::GetFileName() const { return SplitPath().name; }

Zel_String Zel_String::GetExtension() const { return SplitPath().extension; }

platform::File Zel_String::OpenFile(const char* mode) const {
  if (Length() == 0 || !mode || *mode == '\0') return nullptr;
  return platform::OpenFile(path(), mode);
}

int Zel_String::RemoveFile() const { return platform::RemoveFile(path()) ? 0 : -1; }

std::int64_t Zel_String::GetFileSize() const { return platform::FileSize(path()); }

// The first result tells whether characters were replaced, not whether the text was cut.
int Zel_String::WideToNarrow(std::span<char> destination, const wchar_t* wide) {
  if (!wide) return -1;
  bool replaced = false;
  const std::string narrow = platform::Narrow(wide, &replaced);
  // This size leaves out the closing zero; a buffer that is to hold a closed text needs one byte
  // more.
  if (!destination.data()) return static_cast<int>(narrow.size());
  const std::size_t count = narrow.copy(destination.data(), destination.size());
  if (count < destination.size()) destination[count] = '\0';
  return replaced ? 0 : 1;
}

}  // namespace ostrel
