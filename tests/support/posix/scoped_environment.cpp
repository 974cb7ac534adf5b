#include "support/scoped_environment.h"

#include <cstdlib>

#include "platform/encoding.h"

namespace ostrel::test {

void SetEnvironmentValue(const std::string& name, const std::wstring& value) {
  if (value.empty()) {
    unsetenv(name.c_str());
  } else {
    setenv(name.c_str(), platform::Narrow(value).c_str(), 1);
  }
}

}  // namespace ostrel::test
