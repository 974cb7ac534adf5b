// The nodes of one transmit stream, decoded into two flat arrays, with every pointer resolved and checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "kernel/error.h"
#include "kernel/transmit/layout.h"
#include "kernel/transmit/schema.h"
#include "util/geometry.h"

namespace ostrel::kernel {

// A node's place in its store, counted from 1 in the order of the stream.
using NodeRef = std::int32_t;
inline constexpr NodeRef kNoNode = 0;
inline constexpr NodeRef kRootNode = 1;

// What stands for a value that is not set.
inline constexpr double kNullReal = -3.14158e13;
inline constexpr std::int32_t kNullInteger = -32764;

template <NodeType Type>
class Node;

struct NodeStore {
  struct Entry {
    std::uint32_t layout = 0;
    std::uint32_t element_count = 0;  // Of the variable array.
    std::uint32_t first_word = 0;
    std::uint32_t first_real = 0;
  };

  NodeRef LastNode() const { return static_cast<NodeRef>(entries.size()) - 1; }
  const Entry& EntryOf(NodeRef node) const { return entries[static_cast<std::size_t>(node)]; }
  const Layout& LayoutOf(NodeRef node) const { return layouts[EntryOf(node).layout]; }
  NodeType TypeOf(NodeRef node) const { return LayoutOf(node).type; }

  // Throws when the node is null or of another type.
  template <NodeType Type>
  Node<Type> At(NodeRef node) const {
    RequireSound(TypeOf(node) == Type, "a node is missing or of the wrong type");
    return Node<Type>(*this, node);
  }

  // The variable array of a node; empty when its elements are of the other kind.
  std::span<const std::int32_t> Words(NodeRef node) const {
    const Layout& layout = LayoutOf(node);
    if (RealsIn(layout.variable_type) > 0) return {};
    return std::span(words).subspan(EntryOf(node).first_word + layout.word_count, EntryOf(node).element_count);
  }
  std::span<const double> Reals(NodeRef node) const {
    const Layout& layout = LayoutOf(node);
    return std::span(reals).subspan(EntryOf(node).first_real + layout.real_count,
                                    EntryOf(node).element_count * RealsIn(layout.variable_type));
  }

  // The variable array of a node that holds pointers. Throws when the stream's schema gives it anything else.
  std::span<const NodeRef> Links(NodeRef node) const {
    RequireSound(LayoutOf(node).variable_type == FieldType::Pointer, "an array holds no pointers");
    return Words(node);
  }

  // Entry 0 and layout 0 stand for the null pointer.
  std::vector<Layout> layouts = {Layout(NodeType::None, {})};
  std::vector<Entry> entries = {Entry{}};
  std::vector<std::int32_t> words;
  std::vector<double> reals;
};

// One node's fields by name. A field that the stream's schema has dropped reads as 0 or null.
template <NodeType Type>
class Node {
 public:
  using Name = FieldName<Type>;

  // The node is of type `Type`, or shares the fields that are asked for with it.
  Node(const NodeStore& store, NodeRef ref)
      : store_(&store), entry_(&store.EntryOf(ref)), layout_(&store.LayoutOf(ref)), ref_(ref) {}

  NodeRef ref() const { return ref_; }

  std::int32_t Int(Name field, std::size_t element = 0) const {
    const std::int32_t slot = layout_->slots[field.place];
    return slot == Layout::kAbsent ? 0 : store_->words[entry_->first_word + static_cast<std::size_t>(slot) + element];
  }
  char Char(Name field) const { return static_cast<char>(Int(field)); }
  bool Flag(Name field) const { return Int(field) != 0; }
  NodeRef Link(Name field, std::size_t element = 0) const { return Int(field, element); }

  double Real(Name field, std::size_t element = 0) const {
    const std::int32_t slot = layout_->slots[field.place];
    if (slot == Layout::kAbsent) return kNullReal;
    return store_->reals[entry_->first_real + static_cast<std::size_t>(slot) + element];
  }
  Zel_Vector3D Vector(Name field) const { return {Real(field, 0), Real(field, 1), Real(field, 2)}; }

  // Throws when the pointer is null.
  template <NodeType Target>
  Node<Target> Follow(Name field) const {
    return store_->At<Target>(Link(field));
  }

 private:
  const NodeStore* store_;
  const NodeStore::Entry* entry_;
  const Layout* layout_;
  NodeRef ref_;
};

}  // namespace ostrel::kernel
