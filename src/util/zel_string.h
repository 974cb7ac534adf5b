// The wide string of the toolkit's interfaces, with operations on the path and the file that it names.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace ostrel {

// A string is null (it was never given a text) or holds a text, which may be empty. Both have length 0, but the null
// string sorts first. Where an operation has nothing to give, it gives the null string.
class Zel_String {
 public:
  struct PathParts;

  Zel_String() = default;
  Zel_String(const char* narrow);
  Zel_String(const wchar_t* wide);
  Zel_String(const std::string& narrow) : Zel_String(std::string_view(narrow)) {}
  Zel_String(std::wstring wide) : text_(std::move(wide)) {}
  explicit Zel_String(std::string_view narrow);
  explicit Zel_String(const std::filesystem::path& path);
  explicit Zel_String(double value);  // "%f"

  void SetInt(std::int32_t value, bool as_unsigned = false);
  void AppendInt(std::int32_t value, bool as_unsigned = false);
  void Clear() { text_.reset(); }

  bool IsNULL() const { return !text_; }
  bool IsNotNULL() const { return text_.has_value(); }
  int Length() const { return static_cast<int>(wide().size()); }

  std::wstring_view wide() const { return text_ ? *text_ : std::wstring_view(); }
  // A character that has no narrow form becomes '_'.
  std::string narrow() const;
  // The file that the string names; '\' separates folders on every system.
  std::filesystem::path path() const;

  // Null for the null string. The narrow text is valid until the next call.
  const wchar_t* w_str() const { return text_ ? text_->c_str() : nullptr; }
  const char* c_str() const;

  // Copy as much of the text as fits, and a closing zero. They give the number of characters written, the zero among
  // them; nothing is written for the null string.
  int CopyTo(std::span<wchar_t> buffer) const;
  int CopyNarrowTo(std::span<char> buffer) const;

  // An index outside the text throws "Out Of Range".
  wchar_t& operator[](int index) { return *GetCharAddress(index); }
  wchar_t* GetCharAddress(int index);

  // Two strings of length 0 give the null string.
  void Append(const Zel_String& other);
  Zel_String& operator+=(const Zel_String& other);
  friend Zel_String operator+(Zel_String a, const Zel_String& b) { return a.IsNULL() ? b : a += b; }

  // Positions; -1 when there is none. An empty pattern is never found.
  int Find(const Zel_String& pattern) const;
  int FindChar(wchar_t character) const { return static_cast<int>(wide().find(character)); }
  int FindLastChar(wchar_t character) const { return static_cast<int>(wide().rfind(character)); }
  // -1 for the null string.
  int CountChar(wchar_t character) const;

  // The stretch may reach one place past the end of the text.
  Zel_String SubString(int start, int count) const;
  // The index must be that of a character.
  Zel_String Left(int index) const { return Around(index, 0, index); }
  Zel_String LeftThrough(int index) const { return Around(index, 0, std::int64_t{index} + 1); }
  Zel_String RightFrom(int index) const { return Around(index, index, Length()); }
  Zel_String RightAfter(int index) const { return Around(index, std::int64_t{index} + 1, Length()); }

  void AssignTruncated(const Zel_String& other, int length);
  void ReplaceChar(wchar_t from, wchar_t to);

  // Negative, 0 or positive. Case is that of the ASCII letters.
  int Compare(const Zel_String& other) const { return (*this > other) - (*this < other); }
  int CompareNoCase(const Zel_String& other) const;
  int CompareNoCaseN(const Zel_String& other, int length) const;
  friend bool operator==(const Zel_String& a, const Zel_String& b) { return a.text_ == b.text_; }
  friend std::strong_ordering operator<=>(const Zel_String& a, const Zel_String& b) { return a.text_ <=> b.text_; }

  // Takes a Windows path apart, on any system: "D:", "/dir/sub/", "file.tar" and ".gz". No part is null.
  PathParts SplitPath() const;
  Zel_String GetDrive() const;
  Zel_String GetDirectory() const;
  Zel_String GetFileName() const;
  Zel_String GetExtension() const;

  platform::File OpenFile(const char* mode) const;
  // 0 when the file is gone, else -1.
  int RemoveFile() const;
  bool IsExistingFile() const { return OpenFile("rb") != nullptr; }
  // 0 when there is no such file.
  std::int64_t GetFileSize() const;

  // Without a destination, the number of bytes that the text needs. With one, 1 when every character has a narrow
  // form and else 0; the text is cut to fit, and closed with a zero when room is left. -1 for a null text.
  static int WideToNarrow(std::span<char> destination, const wchar_t* wide);

 private:
  Zel_String Around(int index, std::int64_t start, std::int64_t count) const;

  std::optional<std::wstring> text_;
  mutable std::string narrow_;
};

struct Zel_String::PathParts {
  Zel_String drive;
  Zel_String directory;
  Zel_String name;
  Zel_String extension;
};

}  // namespace ostrel
