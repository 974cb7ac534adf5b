// The receiving calls of session.h: a file is read through the frustrum, and its model joins the session.
#include <string>
#include <utility>

#include "kernel/model/model.h"
#include "kernel/pk/call.h"
#include "kernel/pk/session.h"
#include "util/scoped.h"

namespace ostrel {

using namespace kernel;

namespace {

// The type of the key chooses between the two overloads. Registration takes the basic callbacks
// all together or not at all, so an opener that is present means that the others ReadStream calls
// are present too.
FrustrumStatus Open(FileGuise guise, TransmitFileFormat format, std::string_view key, int& stream) {
  const auto open = State().frustrum.open_read;
  Require(open != nullptr, PK_ERROR_frustrum_failure, "no frustrum is registered");
  return open(guise, format, key, true, stream);
}

FrustrumStatus Open(FileGuise guise, TransmitFileFormat format, std::wstring_view key, int& stream) {
  const auto open = State().frustrum.open_read_wide;
  // Registration does not count the wide opener among the callbacks that go together, so it can be
  // set while the rest are null. A read callback that is present shows that the rest are there.
  Require(State().unicode && open != nullptr && State().frustrum.read != nullptr, PK_ERROR_frustrum_failure,
          "wide keys are not switched on");
  return open(guise, format, key, true, stream);
}

// What follows the text header of a file.
template <typename Key>
std::string ReadStream(FileGuise guise, PK_transmit_format_t format, Key key) {
  constexpr std::size_t kBufferSize = 1 << 16;
  const PK_SESSION_frustrum_t& frustrum = State().frustrum;

  int stream = 0;
  const FrustrumStatus opened = Open(
      guise, format == PK_transmit_format_text_c ? TransmitFileFormat::Text : TransmitFileFormat::Binary, key, stream);
  // This comes before the general test, so that a file cut short is reported as damaged and not as
  // a key that was not found.
  RequireSound(opened != FrustrumStatus::EndOfFile, "the file ends in its header");
  Require(opened == FrustrumStatus::Ok, PK_ERROR_key_not_found, "the file does not open");
  // The guard is set only once the stream is open. Guards run in reverse, so the buffer is
  // released first and the stream closed after it, also when a later step fails.
  const ScopeExit close([&] { frustrum.close(stream, CloseAction::Keep); });

  void* memory = nullptr;
  Require(frustrum.allocate(kBufferSize, memory) == FrustrumStatus::Ok, PK_ERROR_memory_full, "out of memory");
  const ScopeExit release([&] { frustrum.release(memory); });
  const std::span<char> buffer(static_cast<char*>(memory), kBufferSize);

  std::string data;
  for (;;) {
    // Only the first count characters of the buffer are new. If each read fills it, 150000 bytes
    // arrive as 65536, 65536 and 18928.
    std::size_t count = 0;
    const FrustrumStatus status = frustrum.read(guise, stream, buffer, count);
    // The end comes as a status of its own, and count is not looked at then.
    if (status == FrustrumStatus::EndOfFile) return data;
    Require(status == FrustrumStatus::Ok, PK_ERROR_file_read_corruption, "the file cannot be read");
    data.append(buffer.data(), count);
  }
}

// Gives the tags of the parts at the top.
PkTags Adopt(Session& session, Model model) {
  for (const DefinitionPtr& definition : model.attribute_definitions) session.AddDefinition(definition);

  // Both tables are filled in the model's order, so the index in a PartRef finds the tag of that
  // same part.
  Table<Tag> bodies;
  Table<Tag> assemblies;
  const auto tag_of = [&](PartRef part) { return (part.is_assembly ? assemblies : bodies)[part.index]; };
  for (Body& body : model.bodies) bodies.Add(session.Add(std::move(body)));
  // An assembly's parts are looked up while it is being built. The bodies must therefore be in
  // their table already, and an assembly must come after those it places.
  for (const std::vector<Instance>& instances : model.assemblies) {
    Assembly assembly;
    for (const Instance& instance : instances) {
      // An instance without a placement gets the null tag in place of a transformation.
      assembly.parts.push_back(
          {tag_of(instance.part), instance.placement ? session.Add(*instance.placement) : PK_ENTITY_null});
    }
    assemblies.Add(session.Add(std::move(assembly)));
  }

  PkTags parts;
  for (const PartRef part : model.parts) parts.push_back(tag_of(part));
  return parts;
}

// The public function passes its own name, since __func__ in here would give the template's name
// to the error.
template <typename Key>
PkResult<PkTags> ReceiveParts(std::string_view function, Key key, PK_transmit_format_t format) {
  return Call(function, [&](Session& session) {
    // The string lasts until the end of this expression, so the view on it is good while ReadModel
    // runs and no longer.
    return Adopt(session, ReadModel(ByteView(ReadStream(FileGuise::Transmit, format, key))));
  });
}

template <typename Key>
PkResult<Tag> ReceivePartition(std::string_view function, Key key, const PK_PARTITION_receive_o_t& options) {
  return Call(function, [&](Session& session) {
    // The options are checked before the file is opened.
    Require(options.version >= 5 && options.version <= 7, PK_ERROR_bad_parameter, "unknown version of the options");
    Model model = ReadModel(ByteView(ReadStream(FileGuise::Partition, options.format, key)));
    // This must come before Adopt, or a file of the wrong kind would leave its parts in the
    // session.
    Require(model.is_partition, PK_ERROR_wrong_format, "the file holds no partition");
    const PkTags bodies = Adopt(session, std::move(model));
    return session.Add(Partition{{bodies.begin(), bodies.end()}});
  });
}

}  // namespace

PkResult<PkTags> PK_PART_receive(std::string_view key, PK_transmit_format_t format) {
  return ReceiveParts(__func__, key, format);
}

PkResult<PkTags> PK_PART_receive_u(std::wstring_view key, PK_transmit_format_t format) {
  return ReceiveParts(__func__, key, format);
}

PkResult<PK_ENTITY_t> PK_PARTITION_receive(std::string_view key, const PK_PARTITION_receive_o_t& options) {
  return ReceivePartition(__func__, key, options);
}

PkResult<PK_ENTITY_t> PK_PARTITION_receive_u(std::wstring_view key, const PK_PARTITION_receive_o_t& options) {
  return ReceivePartition(__func__, key, options);
}

}  // namespace ostrel
