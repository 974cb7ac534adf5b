#include <gtest/gtest.h>

#include <list>

#include "support/runtime_scopes.h"
#include "util/zel_entity.h"
#include "util/zel_stream.h"

namespace ostrel {
namespace {

class Marker : public Zel_Entity {
 public:
  int GetType() const override { return 0; }
  int Transform(const Zel_AxisSystem&) override { return 0; }
};

int Serialize(Zel_Entity& entity, const std::filesystem::path& path, int flags) {
  const platform::File file = platform::OpenFile(path, (flags & Zel_Stream::kWrite) != 0 ? "wb" : "rb");
  Zel_Stream stream(file.get(), flags);
  return entity.Serialize(stream);
}

TEST(SmartPtr, CountsReferencesAndChecksCasts) {
  const auto witness = Zel_Info::Create();
  Zel_SmartPtr<Zel_Object> object = MakeObject<Marker>();
  auto entity = Zel_SmartPtr<Zel_Entity>::DownCast(object);
  entity->SetOwnedObject(witness);
  EXPECT_EQ(object->GetRefCount(), 2);
  EXPECT_FALSE(Zel_SmartPtr<Zel_Info>::DownCast(object));
  entity.Reset();
  object.AssignRaw(object.get());
  EXPECT_EQ(witness->GetRefCount(), 2);
  object = nullptr;
  EXPECT_EQ(witness->GetRefCount(), 1);
  try {
    object->GetRefCount();
    FAIL();
  } catch (const Zel_Exception& exception) {
    EXPECT_EQ(exception.message(), "NULL Pointer");
    EXPECT_EQ(exception.line(), 30);
  }
}

TEST(Entity, ACopyHasItsOwnNumberAndAttributes) {
  Marker source;
  source.Attributes().SetLayer(3);
  source.SetOwnedObject(Zel_Info::Create());
  Marker copy = source;
  EXPECT_EQ(copy.GetInfo()->GetLayer(), 3);
  copy.Attributes().SetLayer(4);
  EXPECT_EQ(source.GetInfo()->GetLayer(), 3);
  EXPECT_EQ(copy.GetObjectNumber(), source.GetObjectNumber() + 1);
  EXPECT_FALSE(copy.GetOwnedObject());
  EXPECT_EQ(copy.GetStreamSize(), 32 + 78);
}

TEST(Info, GettersTellMissingAndMistypedValues) {
  Zel_Info info;
  Zel_ErrorStatus status;
  EXPECT_EQ(info.GetId(status), -1);
  EXPECT_TRUE(status.IsError());
  EXPECT_EQ(info.GetCurveLineType(), 1);
  info.SetAttribute("Zel_CurveLineType", 2.0);
  EXPECT_EQ(info.GetCurveLineType(status), 0);
  EXPECT_TRUE(status.IsError());
  info.SetName("top");
  EXPECT_EQ(info.GetName(status), "top");
  EXPECT_FALSE(status.IsError());
  EXPECT_EQ(info.GetColorKey(), Zel_Key());
}

TEST(Iterator, WalksMapsInOrderAndLists) {
  Zel_Info info;
  EXPECT_FALSE(info.Begin()->NotEqual(*info.End()));
  info.SetAttribute("b", 2);
  info.SetAttribute("a", 1);
  std::string seen;
  for (const auto at = info.Begin(); at->NotEqual(*info.End()); at->Next()) {
    seen += at->Key().narrow() + std::to_string(at->Value().GetInt());
  }
  EXPECT_EQ(seen, "a1b2");
  EXPECT_FALSE(info.Find("c")->NotEqual(*info.End()));

  const std::list<int> list{7, 8};
  const auto last = MakeIterator<int>(list.end())->Clone();
  last->Prev();
  EXPECT_EQ(last->Key(), 8);
}

TEST(Array, ChecksIndicesAndKeepsStorageUntilCleared) {
  Zel_Array<int> array;
  array.Resize(5, 7);
  array.Resize(2, 9);
  EXPECT_EQ(array.At(1), 7);
  EXPECT_THROW(array.At(2), Zel_Exception);
  EXPECT_THROW(array.At(-1), Zel_Exception);
  array.Clear(true);
  EXPECT_EQ(array.Capacity(), 5);
  array.Clear(false);
  EXPECT_EQ(array.Capacity(), 1);
}

TEST(KeyTable, HandsOutFreeNumbersAndFindsTheFirstEntry) {
  const Zel_Key red(255, 0, 0, 0), green(0, 255, 0, 0), blue(0, 0, 255, 0);
  Zel_KeyTable table;
  EXPECT_EQ(table.FindOrAdd(red), 1);
  table.Add(5, green);
  table.Add(3, green);
  table.Add(4, green);
  EXPECT_EQ(table.LookupNumber(green), 5);
  EXPECT_EQ(table.FindOrAdd(blue), 6);
  EXPECT_TRUE(table.SetValue(5, 42));
  table.Add(5, red);
  EXPECT_EQ(table.GetValue(5), kAbsent);
  EXPECT_EQ(table.LookupNumber(green), 3);
  EXPECT_EQ(table.LookupNumber(red), 1);
  EXPECT_EQ(table.GetValue(2), std::nullopt);
}

TEST(Stream, CarriesAttributesAndColourKeysIntoAnotherRun) {
  const test::ScratchFolder folder;
  const Zel_Key colour(10, 20, 30, 255);
  for (const int order : {0, Zel_Stream::kSwapBytes}) {
    const test::ScopedConfig run;
    Marker written;
    StoreKeyWords(77, colour);
    written.Attributes().SetColorId(77);
    written.Attributes().SetName(L"\U0001F4D0 name");
    written.Attributes().SetAttribute(L"\xFFFE", 2.5);
    written.Attributes().SetAttribute("point", Zel_InfoValue::Of(Zel_Point3D(1, 2, 3)));
    ASSERT_EQ(Serialize(written, folder / "entity", Zel_Stream::kWrite | order), 0);

    ResetKeyTable();
    Marker read;
    ASSERT_EQ(Serialize(read, folder / "entity", order), 0);
    const Zel_Info& info = *read.GetInfo();
    EXPECT_EQ(read.GetObjectNumber(), written.GetObjectNumber());
    EXPECT_EQ(info.GetColorId(), 1);
    EXPECT_EQ(info.GetColorKey(), colour);
    EXPECT_EQ(info.GetName(), L"\U0001F4D0 name");
    EXPECT_EQ(info.entries().at(L"\xFFFE").GetDouble(), 2.5);
    EXPECT_EQ(info.entries().at("point").GetKind(), Zel_InfoValue::Kind::Empty);
  }
}

TEST(Stream, FailsOnACutFileAndOnAnImpossibleCount) {
  const test::ScratchFolder folder;
  Marker entity;
  Serialize(entity, folder / "bare", Zel_Stream::kWrite);
  EXPECT_EQ(test::FileText(folder / "bare").size(), 9U);

  entity.Attributes().SetName("name");
  Serialize(entity, folder / "whole", Zel_Stream::kWrite);
  std::string bytes = test::FileText(folder / "whole");
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_NE(Serialize(entity, folder.Write("cut", bytes.substr(0, length)), Zel_Stream::kRead), 0) << length;
  }
  EXPECT_NE(Serialize(entity, folder.Write("count", bytes.replace(9, 4, "\xFF\xFF\xFF\x7F")), Zel_Stream::kRead), 0);

  const platform::File read_only = platform::OpenFile(folder / "whole", "rb");
  Zel_Stream stream(read_only.get(), Zel_Stream::kWrite);
  EXPECT_NE(entity.Serialize(stream), 0);
}

}  // namespace
}  // namespace ostrel
