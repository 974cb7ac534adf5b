/*
 * Checks which layers a part shows, given its view caches and layouts, and how view matrices carry
 * annotations between their plane and the sheet. The tests write records into a PartBuilder, load
 * them by making a LoadedPart, and then ask functions that take no part, so the loaded part has to
 * be alive while they run. Records have to be added before the load that is to see them; some
 * tests add more and load again. The layout tests run on both packed and fixed records.
 */
#include <gmock/gmock.h>

#include "nx/records/geometry/model_entities.h"
#include "nx/records/object_record.h"
#include "nx/records/views/layer_visibility.h"
#include "nx/records/views/sheet_state.h"
#include "nx/records/views/view_tables.h"
#include "nx/records/views/view_transforms.h"
#include "support/loaded_part.h"
#include "support/runtime_scopes.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LayoutTest : public testing::TestWithParam<bool> {
 protected:
  // Layer 1 is hidden from the start, which leaves 14 of the layers 1 to 15: the number the tests
  // expect where no cache is applied.
  LayoutTest() { AddPartTables(builder_, {.hidden_layers = {1}}); }

  // A model view whose cache shows one layer, which is below 16.
  PartObject& AddCachedView(int32_t layer) { return AddCachedView(OneLayer(layer)); }

  PartObject& AddCachedView(const std::vector<uint32_t>& mask) {
    PartObject& view = builder_.Add("VIEW_base").Name("TOP");
    view.Display({.type = 60}).Doubles(std::vector(10, 0.0)).Count(0).Type("VIEW_modeling").Short(0);
    AddCache(view, mask);
    return view;
  }

  // Only the first word is set, so the shift needs a layer below 32. Layer 3 gives the word 8.
  static std::vector<uint32_t> OneLayer(int32_t layer) {
    std::vector<uint32_t> mask(17);
    mask.front() = 1u << layer;
    return mask;
  }

  void AddCache(const PartObject& view, const std::vector<uint32_t>& mask) {
    std::vector<double> values{1, 0, 0, 0, 1, 0, 0, 0, 1};
    values.resize(39);
    values[18] = 5;
    values[36] = 2;
    RecordWriter& out =
        builder_.Add("LAYOUT_view_cache").Bare().Doubles(values).Count(0).Short(0).Point(0, 0).Count(mask.size());
    for (const uint32_t word : mask) out.Uint(word);
    // This reference ties the mask to a view. One test passes a layout here instead, and that
    // cache is not counted.
    out.Short(0).Ref(view);
  }

  PartObject& AddLayout(std::string_view class_name, std::string_view name, const PartObjects& views) {
    PartObject& layout = builder_.Add(class_name).Name(name);
    RecordWriter& out = layout.Data().Shorts({61, 0, 3, 0}).Count(views.size());
    for (const PartObject& view : views) out.Short(0).Doubles({0, 0, 1, 1}).Ref(view);
    out.Count(0);
    return layout;
  }

  // The order matters: the second layout of the pair is the one that becomes current, unless a
  // display root overrules it.
  void NameLayouts(const PartObject& first, const PartObject& second) {
    builder_.Add("DWG_control_parameter").Links(field_key::kLayoutPair, {first, second});
  }

  void AddDisplayRoot(const PartObject& layout) {
    RecordWriter& out = builder_.Add("DISPLAY_root").Data().Shorts({53, 21, 3, 0}).Doubles({0, 0, 0, 0});
    out.Short(1).Doubles(std::vector(63, 0.0)).Text("grid").Ints(std::vector(43, 0));
    out.Short(1).Byte(0).Short(1).Doubles(std::vector(12, 0.0)).Ints({1, 1});
    out.Type("DISPLAY_random_color").Ints({0, 0, 0, 0}).Ref(layout);
  }

  static std::vector<int32_t> ShownLayers(const UgLayerFlags& flags) {
    std::vector<int32_t> layers;
    for (int32_t layer = 1; layer < 16; ++layer) {
      if (IsUgLayerOn(flags, layer)) layers.push_back(layer);
    }
    return layers;
  }

  ScopedConfig config_;
  PartBuilder builder_{{.format_code = 45, .packed = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(, LayoutTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "packed" : "fixed"; });

TEST_P(LayoutTest, ThePartShowsTheLayersOfTheCurrentLayoutsViews) {
  const PartObject& first = AddCachedView(3);
  const PartObject& second = AddCachedView(5);
  const PartObject& other = AddCachedView(7);
  const PartObject& model = AddLayout("LAYOUT_base", "!Model", {other});
  const PartObject& current = AddLayout("LAYOUT_base", "L2", {first, second});
  NameLayouts(model, current);
  const LoadedPart part(builder_);

  EXPECT_EQ(part->views->current_layout, current.index());
  EXPECT_THAT(ShownLayers(part->layer_status), ElementsAre(3, 5));
  EXPECT_THAT(ShownLayers(MergeUgLayerTables()), ElementsAre(3, 5));
  const UgCameraBlock& camera = FindUgViewCache(first.index())->camera;
  EXPECT_THAT(camera.CameraPoint1, ElementsAre(-4, 0, 10));
  EXPECT_THAT(camera.CameraPoint2, ElementsAre(-2, 0, 0));

  using enum UgLayerInView;
  EXPECT_EQ(IsUgLayerVisibleInView(-1, first.index(), 3), Shown);
  EXPECT_EQ(IsUgLayerVisibleInView(-1, first.index(), 5), Hidden);
  // This view belongs to the first layout of the pair, not to the current one, so it is not found
  // even though it has a cache.
  EXPECT_EQ(IsUgLayerVisibleInView(-1, other.index(), 7), NotFound);
  EXPECT_EQ(IsUgLayerVisibleInView(-1, 0, 7), NotFound);
  for (const int32_t no_layer : {kUgNoLayer, -5}) EXPECT_EQ(IsUgLayerVisibleInView(-1, 0, no_layer), Shown);
  EXPECT_TRUE(IsUgLayerShownInAnyView(5));
  EXPECT_FALSE(IsUgLayerShownInAnyView(7));
  // With this setting IsUgLayerShownInAnyView accepts layer 7 although no view of the current
  // layout shows it, while IsUgLayerShownInSomeView still goes by the views.
  config_->attribute.visibility = 1;
  EXPECT_TRUE(IsUgLayerShownInAnyView(7));
  EXPECT_FALSE(IsUgLayerShownInSomeView(7));
}

// The stray cache keeps the good one for layer 3 from being applied as well: the settings of that
// view are stored, but the 14 default layers stay on.
TEST_P(LayoutTest, ACacheThatNamesNoViewLeavesTheLayersAlone) {
  const PartObject& layout = AddLayout("LAYOUT_base", "L1", {AddCachedView(3)});
  NameLayouts(layout, layout);
  AddCache(layout, OneLayer(4));
  const LoadedPart part(builder_);
  EXPECT_EQ(part->views->view_layer_settings.size(), 1u);
  EXPECT_EQ(ShownLayers(part->layer_status).size(), 14u);
}

TEST_P(LayoutTest, WithoutACachedViewInTheCurrentLayoutTheLayersStay) {
  AddCachedView(3);
  EXPECT_EQ(ShownLayers(LoadedPart(builder_)->layer_status).size(), 14u) << "there is no layout";
  const PartObject& layout = AddLayout("LAYOUT_base", "L1", {});
  NameLayouts(layout, layout);
  const LoadedPart part(builder_);
  EXPECT_EQ(part->views->current_layout, layout.index());
  EXPECT_THAT(part->views->view_layer_settings, IsEmpty());
  EXPECT_EQ(ShownLayers(part->layer_status).size(), 14u);
}

TEST_P(LayoutTest, ACacheMaskEndsWithItsWordsHoweverLongTheyAre) {
  std::vector<uint32_t> mask(17);
  // Bit 31 of each word is clear. Layer 254 is bit 30 of word 7 (7 * 32 + 30) and is on; 255 is
  // bit 31 of that word and 256 is bit 0 of word 8, which is empty, so both are off.
  std::fill_n(mask.begin(), 8, 0x7fffffffu);
  const PartObject& layout = AddLayout("LAYOUT_base", "L1", {AddCachedView(mask)});
  NameLayouts(layout, layout);
  const LoadedPart part(builder_);
  EXPECT_EQ(part->layer_status[254], 1);
  EXPECT_EQ(part->layer_status[255], 0);
  EXPECT_EQ(part->layer_status[256], 0);
}

TEST_P(LayoutTest, TheDisplayRootOverrulesACannedLayout) {
  const PartObject& canned = AddLayout("LAYOUT_canned", "L1", {AddCachedView(3)});
  const PartObject& own = AddLayout("LAYOUT_base", "MINE", {AddCachedView(4)});
  NameLayouts(own, canned);
  AddDisplayRoot(own);
  EXPECT_EQ(LoadedPart(builder_)->views->current_layout, own.index());
  // A second root, even one that names the same layout, makes the choice fall back to the second
  // layout of the pair.
  AddDisplayRoot(own);
  EXPECT_EQ(LoadedPart(builder_)->views->current_layout, canned.index()) << "there are two roots";
}

TEST_P(LayoutTest, ButNotWithALayoutThatNxMadeForItself) {
  const PartObject& canned = AddLayout("LAYOUT_canned", "L1", {AddCachedView(3)});
  NameLayouts(canned, canned);
  AddDisplayRoot(AddLayout("LAYOUT_base", "!DRAWING", {}));
  EXPECT_EQ(LoadedPart(builder_)->views->current_layout, canned.index());
}

TEST_P(LayoutTest, AViewDecidesWhetherItsOwnCurvesAndBodiesShow) {
  const PartObject& view = AddCachedView(3);
  const PartObject& layout = AddLayout("LAYOUT_base", "L1", {view});
  NameLayouts(layout, layout);
  // The lines name their view as owner, while the bodies are given only a layer. Both are judged
  // by the mask of the view, which has just layer 3.
  const auto add_line = [&](int32_t layer) {
    PartObject& line = builder_.Add("LINE").Link(field_key::kOwningView, view);
    line.Display({.type = 3, .layer = layer, .status = 32}).Int(0).Point(0, 0).Point(1, 0);
    return line.index();
  };
  const int32_t shown = add_line(3);
  const int32_t hidden = add_line(4);
  builder_.AddBody(7, {.layer = 3});
  builder_.AddBody(8, {.layer = 4});
  const LoadedPart part(builder_);

  EXPECT_EQ(ReadUgLine(shown)->header.view_id, kUgShownInModelView);
  EXPECT_FALSE(ReadUgLine(shown)->header.IsBlanked());
  EXPECT_TRUE(ReadUgLine(hidden)->header.IsBlanked());
  EXPECT_FALSE(part.solids()->bodies.at(0).invisible);
  EXPECT_TRUE(part.solids()->bodies.at(1).invisible);
}

class ViewTransformTest : public testing::Test {
 protected:
  ViewTransformTest() { AddPartTables(builder_); }

  ScopedConfig config_;
  PartBuilder builder_{{.format_code = 45}};
};

TEST_F(ViewTransformTest, AMissingMatrixIsTheFirstOrElseTheIdentity) {
  // The comma keeps the temporary part alive to the end of the full expression, so the matrix is
  // asked for while the part is loaded.
  EXPECT_EQ((LoadedPart(builder_), GetUgViewMatrix(3)), kIdentityUgMatrix);
  // The record holds two rows; the third, (0, 0, 1), is their cross product. An index that names
  // no matrix gets this one, but index 0 still gets the identity.
  const PartObject& turned = AddMatrix(builder_, {1e-12, 1, 0, -1, 0, 0});
  const LoadedPart part(builder_);
  EXPECT_EQ(GetUgViewMatrix(0), kIdentityUgMatrix);
  EXPECT_THAT(GetUgViewMatrix(1000), ElementsAre(1e-12, 1, 0, -1, 0, 0, 0, 0, 1));
  EXPECT_FALSE(MakeUgViewTransform(0));
  // The image of the model's x axis is the first column of the matrix, (1e-12, -1), and the tiny
  // part has to come out as exactly 0.
  const Zel_Vector3D model_x = MakeUgViewTransform(turned.index())->axis1;
  EXPECT_THAT((std::array{model_x.x, model_x.y}), ElementsAre(0, -1));
}

TEST_F(ViewTransformTest, TakesAnAnnotationFromItsPlaneToTheSheet) {
  // The plane is spanned by x and z, so its normal is (0, -1, 0) and the anchor at y = -7 lies at
  // depth 7. The point (1, 2) of the plane is then 1 along x, 2 along z and 7 along the normal:
  // (1, -7, 2).
  const PartObject& upright = AddMatrix(builder_, {1.0000000001, 0, 0, 0, 0, 1});
  PartObject& anchor = builder_.Add("ASSOC_annotation_point");
  anchor.Bare().Shorts({1, 1}).Ints({0, 0}).Point(0, -7, 0);
  const LoadedPart part(builder_);
  UgObjectRecord note;
  note.viewId = upright.index();
  note.anchorPoint = anchor.index();

  EXPECT_NEAR(GetUgAnnotationDepth(note), 7, 1e-6);
  EXPECT_EQ(TransformUgViewPoints(1, 2, note), Zel_Point3D(1, -7, 2));
  EXPECT_EQ(TransformUgViewPoint({1, -7, 2}, note), Zel_Point3D(1, 2, 7));

  part->view_blanking_active = false;
  part->viewRotation = 0.5;
  part->sheet->view_transform = st_transformation{.local_origin = {100, 0, 0}, .scale = 2};
  note.depthValues = {1, 3};
  const UgAnnotationPlane plane(note);
  // The depth is now 3, the second of the depth values, so the point is (1, -3, 2). Scaled by 2
  // and moved by 100 it becomes (102, -6), with z dropped. The rotation is added to the angle, 1 +
  // 0.5, and does not turn the point.
  EXPECT_EQ(plane.ToSheet(1, 2), Zel_Point3D(102, -6, 0));
  EXPECT_EQ(plane.ToSheetAngle(1), 1.5) << "a cosine just above 1 is no turn";
}

}  // namespace
}  // namespace ostrel::test
