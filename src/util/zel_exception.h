// How the toolkit's classes report failure: a status for what can happen, an exception for what must not.
#pragma once

#include <exception>
#include <string>

namespace ostrel {

class Zel_Exception : public std::exception {
 public:
  Zel_Exception(std::string file, int line, std::string message)
      : message_(std::move(message)), file_(std::move(file)), line_(line) {}

  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const { return message_; }
  const std::string& file() const { return file_; }
  int line() const { return line_; }

  // " File : name[line]"
  std::string Description() const;

 private:
  std::string message_;
  std::string file_;
  int line_;
};

[[noreturn]] void ThrowNullPointer();
[[noreturn]] void ThrowOutOfRange();

// 0 for success, else a negative code. Operations may define further codes of their own.
struct Zel_ErrorStatus {
  static constexpr int kOk = 0;
  static constexpr int kFailed = -1;  // missing, or of another kind
  static constexpr int kNotHandled = -1000;
  static constexpr int kNullArgument = -1003;
  static constexpr int kNotSupported = -1006;

  int code = kOk;

  constexpr Zel_ErrorStatus(int value = kOk) : code(value) {}
  constexpr operator int() const { return code; }
  constexpr bool IsError() const { return code != kOk; }
  constexpr void SetError() { code = kFailed; }

  // For callers that do not read the status.
  static Zel_ErrorStatus& Ignored();
};

}  // namespace ostrel
