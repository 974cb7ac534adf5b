// The current reader session and the queries on it.
#include "parasolid/ug_session.h"

#include <utility>

namespace ostrel {
namespace {

struct SessionState {
  std::unique_ptr<UgSession> current;
  UgSessionSettings settings;
};

SessionState& State() {
  static SessionState state;
  return state;
}

std::optional<UgLayerFlags> LayerTable(UgLayerFlags UgSession::*table) {
  if (GetUgWorkLayer() == 0) return std::nullopt;
  return CurrentUgSession()->*table;
}

}  // namespace

UgSessionSettings& SessionSettings() { return State().settings; }

UgSession* CurrentUgSession() { return State().current.get(); }

std::unique_ptr<UgSession> CreateUgSession() {
  SessionSettings() = {};
  return std::make_unique<UgSession>();
}

std::unique_ptr<UgSession> ExchangeUgSession(std::unique_ptr<UgSession> session) {
  return std::exchange(State().current, std::move(session));
}

UgSession& OpenUgSession(SourceFormat format) {
  ExchangeUgSession(CreateUgSession());
  UgSession& session = *CurrentUgSession();
  session.InputFormat = format;
  return session;
}

void DestroyUgSession() {
  const UgSession* session = CurrentUgSession();
  if (session && session->treeDumpStream) platform::Write(session->treeDumpStream.get(), "</ROOT>\n");
  FreeUgSession();
}

void FreeUgSession() { State().current.reset(); }

ScopedUgSession::ScopedUgSession(SourceFormat format)
    : previous_(ExchangeUgSession(nullptr)), session_(OpenUgSession(format)) {}

ScopedUgSession::~ScopedUgSession() { ExchangeUgSession(std::move(previous_)); }

std::int32_t GetUgWorkLayer() {
  const UgSession* session = CurrentUgSession();
  return session ? session->workLayer : 0;
}

std::optional<UgLayerFlags> GetUgVisibleLayers() { return LayerTable(&UgSession::visibleLayers); }

std::optional<UgLayerFlags> GetUgSelectableLayers() { return LayerTable(&UgSession::selectableLayers); }

std::optional<std::size_t> GetUgSessionBodyCount() {
  const UgSession* session = CurrentUgSession();
  if (!session || session->bodies.empty()) return std::nullopt;
  return session->bodies.size();
}

}  // namespace ostrel
