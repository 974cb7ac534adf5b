// The boundary representation of a solid, sheet, wire or point set, and the base of its items.
// The body owns the items; they know each other only by their ids, which are their places in its table.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/identified.h"
#include "toolkit/result.h"
#include "util/type_code.h"
#include "util/zel_entity.h"

namespace ostrel {

class Zel_Body;
class Zel_Lump;

struct TopologyStatus : Zel_ErrorStatus {
  static constexpr int kInitial = 200;      // of a loop, face or shell with which nothing is wrong
  static constexpr int kNonManifold = 202;  // a third coedge of an edge, or a second shell of a face
  static constexpr int kVertexLoop = 204;   // a coedge was asked of a loop that is a single vertex
  static constexpr int kSecondOuterLoop = 208;
  static constexpr int kForeignItem = 209;  // not what the body holds under that id; also a missing end vertex
  static constexpr int kNoItem = -1001;
  static constexpr int kNoStartVertex = -1003;
  static constexpr int kBadIndex = -1005;
};

// The flags of the items are 0 or 1, and this until they are set.
inline constexpr std::uint8_t kUnsetFlag = 255;

// An item, or its id, with the sense in which its parent uses it: 1 along, 0 against.
template <typename T>
struct Oriented {
  T item{};
  std::uint8_t orientation = kUnsetFlag;
};

// Operations that add an item throw "NULL Pointer" when it is null, or the body holds nothing under its id. So does
// every look-up of an item that has outlived its body.
class Zel_Topology : public Identified<Zel_Topology, Zel_Entity, ZEL_TYPE_TOPOLOGICAL_REPRESENTATION_ITEM> {
 public:
  // Items are moved through their body.
  int Transform(const Zel_AxisSystem&) override { return TopologyStatus::kNotHandled; }

  // A copy with the same id and with geometry of its own. It belongs to `owner`, but is in no table.
  virtual Zel_SmartPtr<Zel_Topology> Clone(const Zel_SmartPtr<Zel_Body>& owner) const = 0;

  // From 1 on; 0 stands for no item.
  int GetId() const { return id_; }
  void SetBody(const Zel_SmartPtr<Zel_Body>& body);

 protected:
  Zel_SmartPtr<Zel_Body> Body() const;

  // The item under an id, null when it is not a T. Status `missing` when there is none.
  template <typename T>
  Zel_Result<Zel_SmartPtr<T>> Find(int id, int missing = TopologyStatus::kNoItem) const {
    const Zel_SmartPtr<Zel_Topology> item = Entry(id);
    return {Zel_SmartPtr<T>::DownCast(item), item ? TopologyStatus::kOk : missing};
  }

 private:
  friend class Zel_Body;

  Zel_SmartPtr<Zel_Topology> Entry(int id) const;

  Zel_Body* body_ = nullptr;
  int id_ = 0;
};

class Zel_Body final : public Identified<Zel_Body, Zel_Entity, ClassId::kBody> {
 public:
  Zel_Body() = default;
  Zel_Body(const Zel_Body&) = delete;
  ~Zel_Body() override;

  static Zel_SmartPtr<Zel_Body> Create() { return MakeObject<Zel_Body>(); }

  // Takes a new item into the table and gives its id; 0 for null. The factories of the items call this.
  int Register(const Zel_SmartPtr<Zel_Topology>& item);

  // Null when there is no such item.
  Zel_SmartPtr<Zel_Topology> GetEntity(int id) const;
  int GetLastId() const { return static_cast<int>(items_.size()) - 1; }

  // All items of a class, in the order of their ids.
  template <typename T>
  std::vector<Zel_SmartPtr<T>> GetItems() const {
    std::vector<Zel_SmartPtr<T>> found;
    for (const Zel_SmartPtr<Zel_Topology>& item : items_) {
      if (auto typed = Zel_SmartPtr<T>::DownCast(item)) found.push_back(typed);
    }
    return found;
  }

  // Whether the table has this very item under its id. Throws "NULL Pointer" when it has nothing there.
  bool Holds(const Zel_Topology& item) const;

  // 0 or 209.
  int AddLump(const Zel_SmartPtr<Zel_Lump>& lump);
  const std::vector<int>& GetLumpIds() const { return lump_ids_; }

  // The estimate counts the items, although Serialize stores only the body's attributes.
  int GetStreamSize() const override;
  // Moves each surface, edge curve and vertex once. After a change of scale the faces have unit parameters.
  int Transform(const Zel_AxisSystem& placement) override;

 private:
  std::vector<int> lump_ids_;
  std::vector<Zel_SmartPtr<Zel_Topology>> items_{1};  // entry 0 stays null
};

// The base of an item class: its identity, its factory and its copy.
template <typename Self, int Id>
class Zel_Item : public Identified<Self, Zel_Topology, Id> {
 public:
  // A new item, registered in the body. Throws "NULL Pointer" for a null body.
  static Zel_SmartPtr<Self> Create(const Zel_SmartPtr<Zel_Body>& body) {
    Zel_SmartPtr<Self> item = MakeObject<Self>();
    body->Register(item);
    return item;
  }

  Zel_SmartPtr<Zel_Topology> Clone(const Zel_SmartPtr<Zel_Body>& owner) const override {
    const Zel_SmartPtr<Self> copy = MakeObject<Self>(static_cast<const Self&>(*this));
    copy->SetBody(owner);
    static_cast<Zel_Item&>(*copy).UnshareGeometry();
    return copy;
  }

 private:
  virtual void UnshareGeometry() {}
};

}  // namespace ostrel
