/*
 * Sets an environment variable through the C runtime's wide call, where an empty value removes it.
 */
#include "support/scoped_environment.h"

#include <cstdlib>

#include "platform/encoding.h"

namespace ostrel::test {

void SetEnvironmentValue(const std::string& name, const std::wstring& value) {
  _wputenv((platform::Widen(name) + L'=' + value).c_str());
}

}  // namespace ostrel::test
