// The framework of an application: the host's messages, and the commands that come and go with them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quillat {

class Host;

// The host has further messages, which need no answer but success.
enum class AppMessage { InitApp = 1, UnloadApp = 2 };
enum class AppResult { Success = 0, Error = 3 };

// The command may be given while another one prompts.
inline constexpr std::int32_t ACRX_CMD_TRANSPARENT = 1;

struct CommandEntry {
  std::wstring_view group;
  std::wstring_view global_name;
  std::wstring_view local_name;
  std::int32_t flags = 0;
  void (*function)() = nullptr;
  const void* ui_context = nullptr;
  std::int32_t resource_id = -1;
};

// A module that the host loads. Its one object is constant-initialised, so nothing runs before the load message.
class AcRxDbxApp {
 public:
  // Hands a message to its handler.
  AppResult Dispatch(AppMessage message, Host* packet);

 protected:
  ~AcRxDbxApp() = default;

  virtual AppResult OnInitAppMessage(Host& packet);
  virtual AppResult OnUnloadAppMessage(Host& packet) = 0;
  virtual void RegisterComponents() = 0;
};

// A module that adds commands.
class AcRxArxApp : public AcRxDbxApp {
 protected:
  constexpr explicit AcRxArxApp(std::span<const CommandEntry> commands) : commands_(commands) {}
  ~AcRxArxApp() = default;

  AppResult OnInitAppMessage(Host& packet) override;
  AppResult OnUnloadAppMessage(Host& packet) override;

 private:
  std::span<const CommandEntry> commands_;
};

// What a module exports as `acrxEntryPoint`.
using EntryPoint = AppResult(AppMessage message, Host* packet);

}  // namespace quillat
