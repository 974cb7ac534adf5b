/*
 * Turns a transmit stream into a Model. The stream becomes a node store inside a StoredGeometry,
 * and a reader that serves once walks from the root node to the top parts and on through the
 * instances of each assembly. A part enters its table the first time its node is met; later uses
 * share the index through parts_. Shared counts of links and occurrences, with the limit of depth,
 * end the walk on data that loops or multiplies.
 */
#include "kernel/model/model.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <unordered_map>
#include <utility>

#include "kernel/model/body_reader.h"
#include "kernel/transmit/stream_reader.h"

namespace ostrel::kernel {
namespace {

using Type = NodeType;

// Callers walk assemblies by recursion, and visit a part once for each way that leads to it.
constexpr int kMaxAssemblyDepth = 100;
// Each body and each assembly counts once per place: an assembly that holds one body twice makes 1
// + 1 + 1 = 3.
constexpr std::int64_t kMaxOccurrences = 1'000'000;

// x goes to (R x + translation) times the scale; R is stored by rows.
Transform ReadTransform(Node<Type::Transform> node) {
  const double scale = node.Real("scale");
  // The scale acts after the translation, so it multiplies that too: with scale 2 and translation
  // (1, 0, 0), the origin goes to (2, 0, 0).
  Transform map{.translation = node.Vector("translation_vector") * scale};
  for (std::size_t column = 0; column < 3; ++column) {
    const auto in_row = [&](std::size_t row) { return node.Real("rotation_matrix", 3 * row + column); };
    map.columns[column] = Vector(in_row(0), in_row(1), in_row(2)) * scale;
  }
  return map;
}

class ModelReader {
 public:
  // nodes_ refers into the store that the stored geometry owns, which must live until Read
  // returns.
  explicit ModelReader(const std::shared_ptr<StoredGeometry>& stored) : nodes_(stored->nodes()), bodies_(stored) {}

  // Moves the model out, so a reader serves once.
  Model Read() && {
    const Type root = nodes_.TypeOf(kRootNode);
    model_.is_partition = root == Type::World;
    if (root == Type::World) {
      NodeRef body = nodes_.At<Type::World>(kRootNode).Link("body");
      for (; body != kNoNode; body = nodes_.At<Type::Body>(body).Link("next")) AddTopPart(body);
    } else if (root == Type::PartBlock) {
      AddTopParts(kRootNode, nodes_.At<Type::PartBlock>(kRootNode).Int("n_entries"));
    } else if (root == Type::PointerListBlock) {
      for (NodeRef next = kRootNode; next != kNoNode;) {
        const auto block = nodes_.At<Type::PointerListBlock>(next);
        // A block without entries adds no part, so without this count a loop of empty blocks would
        // not end.
        CountLink();
        AddTopParts(next, block.Int("n_entries"));
        next = block.Link("next_block");
      }
    } else {
      AddTopPart(kRootNode);
    }
    model_.attribute_definitions = bodies_.definitions();
    return std::move(model_);
  }

 private:
  struct KnownPart {
    PartRef ref;
    int depth = 0;  // Of the assemblies below it.
    std::int64_t occurrences = 1;
  };

  // Every step along a chain takes a node of its own, so a chain that takes more than there are loops.
  void CountLink() { RequireSound(++links_followed_ <= 2 * std::int64_t{nodes_.LastNode()}, "a chain of parts loops"); }

  void AddTopParts(NodeRef block, std::int32_t count) {
    const std::span<const NodeRef> entries = nodes_.Links(block);
    // A block can have more entries than are in use; those past the count are left alone.
    RequireSound(count >= 0 && count <= std::ssize(entries), "a list counts parts that it lacks");
    for (const NodeRef part : entries.first(static_cast<std::size_t>(count))) AddTopPart(part);
  }

  void AddTopPart(NodeRef node) {
    CountLink();
    const KnownPart part = PartAt(node, 0);
    occurrences_ += part.occurrences;
    RequireSound(occurrences_ <= kMaxOccurrences, "the assemblies multiply without end");
    model_.parts.push_back(part.ref);
  }

  // An assembly is known only once it is read, so one that holds itself runs into the limit of depth.
  KnownPart PartAt(NodeRef node, int depth) {
    auto known = parts_.find(node);
    // A known part brings its own depth along: one with 60 levels below it, met at depth 40, makes
    // 100 and is refused.
    RequireSound(depth + (known == parts_.end() ? 0 : known->second.depth) < kMaxAssemblyDepth,
                 "an assembly holds itself");
    if (known != parts_.end()) return known->second;
    const KnownPart part = nodes_.TypeOf(node) == Type::Assembly
                               ? ReadAssembly(nodes_.At<Type::Assembly>(node), depth)
                               : KnownPart{{false, model_.bodies.Add(bodies_.Read(node))}};
    // Looked up afresh, since reading an assembly adds parts to the map and can invalidate the
    // iterator.
    return parts_[node] = part;
  }

  KnownPart ReadAssembly(Node<Type::Assembly> node, int depth) {
    KnownPart assembly;
    std::vector<Instance> instances;
    for (NodeRef next = node.Link("sub_instance"); next != kNoNode;) {
      CountLink();
      const auto instance = nodes_.At<Type::Instance>(next);
      const KnownPart part = PartAt(instance.Link("part"), depth + 1);
      instances.push_back({part.ref});
      // Without a transform the placement stays empty.
      if (instance.Link("transform") != kNoNode) {
        instances.back().placement = ReadTransform(instance.Follow<Type::Transform>("transform"));
      }
      assembly.depth = std::max(assembly.depth, part.depth + 1);
      // Nested pairs double the count at each level and would overflow. The cap stays one above
      // the limit, so AddTopPart still refuses the part.
      assembly.occurrences = std::min(assembly.occurrences + part.occurrences, kMaxOccurrences + 1);
      next = instance.Link("next_in_part");
    }
    // Added after the loop, when the parts it holds already have their indices.
    assembly.ref = {true, model_.assemblies.Add(std::move(instances))};
    return assembly;
  }

  const NodeStore& nodes_;
  BodyReader bodies_;
  Model model_;
  std::unordered_map<NodeRef, KnownPart> parts_;
  std::int64_t links_followed_ = 0;
  std::int64_t occurrences_ = 0;
};

}  // namespace

Model ReadModel(ByteView stream) {
  return ModelReader(std::make_shared<StoredGeometry>(ReadTransmitStream(stream))).Read();
}

}  // namespace ostrel::kernel
