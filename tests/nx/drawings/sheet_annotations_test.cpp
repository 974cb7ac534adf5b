/*
 * Draws annotations from small layouts and checks which entities come out, in which place and at
 * what size. A test assigns its annotations to the sheet's own view or to the model view, then
 * draws; the first draw loads the part, so whatever is to appear has to be added before it. A view
 * that ends up with nothing is left out of the drawing, so the place of a view in the result
 * depends on what the other views hold. Positions in the model view are read relative to the
 * view's origin, with its scale applied.
 */
#include "nx/drawings/sheet_annotations.h"

#include <map>

#include "nx/drawings/sheet_fixture.h"
#include "records/annotation/builders.h"
#include "records/transform/by_kind.h"
#include "support/annotation_builder.h"
#include "support/near_point.h"

namespace ostrel::test {
namespace {

// The second view shows the XZ plane at twice its size, with the model's origin at (100, 100).
class SheetAnnotations : public SheetFixture {
 protected:
  // Member 0 of a sheet is its own view and the views passed to AddSheet follow from 1, so member
  // 1 is the scaled XZ view.
  PartObject& Add(size_t member, const AnnotationLayout& layout) {
    return OwnBy(AddAnnotation(drawing_, layout), sheet_[member]);
  }

  // What the view at that place among those that are kept has produced.
  std::vector<Ref<st_record>> Entities(size_t view) {
    std::vector<Ref<st_record>> entities;
    // With annotations for member 1 alone, the XZ view is found at 0; once member 0 has one as
    // well, it is found at 1.
    const DrawnSheet drawn = Draw(sheet_);
    for (const Ref<st_tagged_select>& entry : drawn.drawing->views.at(view)->entries) entities.push_back(entry->entity);
    return entities;
  }

  const BuiltSheet sheet_ =
      drawing_.AddSheet({.views = {{.x = 100, .y = 100, .scale = 2, .y_axis = kUnitZ, .frame_size = 60}}});
};

TEST_F(SheetAnnotations, EachClassGoesToItsConverter) {
  const std::pair<std::string, TypeCode> kClasses[] = {{"ANN_NOTE", ZEL_TYPE_COMPOSITE_TEXT},
                                                       {"ANN_LABEL", ZEL_TYPE_SYMBOL},
                                                       {"ANN_IDSYM_hexagon", ZEL_TYPE_SYMBOL},
                                                       {"ANN_GDT", ZEL_TYPE_SYMBOL},
                                                       {"ANN_WELD", ZEL_TYPE_SYMBOL},
                                                       {"ANN_ASSORT", ZEL_TYPE_SYMBOL},
                                                       {"DIM_ORDV", ZEL_TYPE_SYMBOL},
                                                       {"DIM_HORIZ", ZEL_TYPE_LINEAR_DIMENSION},
                                                       {"DIM_ANG_major", ZEL_TYPE_LINEAR_DIMENSION},
                                                       {"DIM_CHAM", ZEL_TYPE_LINEAR_DIMENSION},
                                                       {"ANN_XHATCH", ZEL_TYPE_GEOMETRIC_SET},
                                                       {"ANN_TARGET", ZEL_TYPE_GEOMETRIC_SET},
                                                       {"ANN_INTPT", ZEL_TYPE_GEOMETRIC_SET},
                                                       {"ANN_CLINE_fbolt", ZEL_TYPE_GEOMETRIC_SET}};
  std::vector<std::pair<const PartObject*, TypeCode>> added;
  // The classes share one layout, so the type that comes out can depend on nothing but the class
  // name.
  AnnotationLayout layout = LinearDimension("40", {20, 20, 0}, {60, 20, 0}, 10);
  for (const auto& [class_name, type] : kClasses) {
    layout.class_name = class_name;
    added.emplace_back(&Add(0, layout), type);
  }
  // This class has the same pieces but is not in the list: if it were drawn, its key would be
  // missing from the expected map.
  layout.class_name = "ANN_LINE";
  Add(0, layout);

  // A bare text carries its object as its name, everything else as its id.
  std::map<std::string, TypeCode> drawn;
  for (const Ref<st_record>& entity : Entities(0)) {
    const st_header& header = entity->header;
    drawn[As<st_composite_text>(entity) ? std::string(header.name.view()) : std::to_string(header.id)] = entity->type();
  }
  std::map<std::string, TypeCode> expected;
  for (const auto& [object, type] : added) expected[std::to_string(object->index())] = type;
  EXPECT_EQ(drawn, expected);
}

// The texts stand midway between the measured points, near x = 290 and x = 310. The first
// dimension also reaches 310 with its end and is still kept, so the place of the text decides, not
// that of the lines.
TEST_F(SheetAnnotations, ADimensionGoesWithItsText) {
  const PartObject& inside = Add(0, LinearDimension("40", {270, 20, 0}, {310, 20, 0}, 10));
  Add(0, LinearDimension("80", {270, 50, 0}, {350, 50, 0}, 10));
  const std::vector<Ref<st_record>> entities = Entities(0);
  ASSERT_THAT(entities, SizeIs(1));
  EXPECT_EQ(entities[0]->header.id, inside.index());
}

TEST_F(SheetAnnotations, ANoteInAViewIsScaledOnceAndDroppedOutsideIt) {
  // Gives the sheet's own view something to keep, so that the model view comes second and is read
  // with Entities(1).
  Add(0, {.texts = {{"TITLE", 10, 10}}});
  // Scale 2 turns (5, 8) into (10, 16), height 3 into 6 and width 4 into 8, while the angle stays.
  // The anchor's y of 7 is depth in this view and must vanish from the result.
  Add(1, {.texts = {{"IN", 5, 8, 3, kPi / 6, 4}}, .y_axis = kUnitZ, .anchor = {0, 7, 0}});
  // Twice 31 is 62, which is past the frame size of 60.
  Add(1, {.texts = {{"OUT", 31, 8}}, .y_axis = kUnitZ});
  const std::vector<Ref<st_record>> entities = Entities(1);
  ASSERT_THAT(entities, SizeIs(1));
  const TextOccurrenceValues text = st_get_text_occurrence(*As<st_composite_text>(entities[0])->collected_text.at(0));
  EXPECT_THAT(text.position, IsWithin(1e-9, Zel_Point3D(10, 16, 0)));
  EXPECT_THAT((std::array{text.box_height, text.box_width, text.rotate_angle}),
              testing::Pointwise(testing::DoubleNear(1e-9), {6.0, 8.0, kPi / 6}));
}

TEST_F(SheetAnnotations, ANoteSeenFromBehindKeepsItsPlaneInAReplica) {
  // The x axis points to the left, so -30 along it is 30 on the sheet, and the plane's normal
  // points away from the viewer.
  Add(0, {.texts = {{"BACK", -30, 20}}, .x_axis = -kUnitX});
  const std::vector<Ref<st_record>> entities = Entities(0);
  ASSERT_THAT(entities, SizeIs(1));
  const st_drawing_replica* replica = As<st_drawing_replica>(entities[0]);
  ASSERT_TRUE(replica);
  // The start is copied first because the transformation changes the point in place.
  Zel_Point3D start = replica->Get<st_composite_text>()->collected_text.at(0)->position();
  st_transform_cartesian_point(replica->transformation.value(), start);
  EXPECT_THAT(start, IsWithin(1e-9, Zel_Point3D(30, 20, 0)));
}

TEST_F(SheetAnnotations, TheBoxOfABasicDimensionLiesInThePlaneOfItsDimension) {
  AnnotationLayout boxed = LinearDimension("20", {0, 0, 0}, {20, 0, 0}, 10);
  // The box's first side starts at (6, 16) in the plane of the dimension. With the plane's y axis
  // along Z, the view doubles that to (12, 32); a box left in the XY plane would be seen edge on
  // and lose its height.
  boxed.lines.push_back({PieceRole::Tolerance, {6, 16, 14, 16}});
  boxed.y_axis = kUnitZ;
  Add(1, boxed);
  const Ref<st_symbol> symbol = RefAs<st_symbol>(Entities(0).at(0));
  ASSERT_TRUE(symbol);
  EXPECT_THAT(symbol->elements.at(0)->Get<st_line>()->pnt, IsWithin(1e-9, Zel_Point3D(12, 32, 0)));
}

TEST_F(SheetAnnotations, ThoseOfAnInchPartAreEnlargedOnce) {
  config_->transformation.inch_to_mm = 1;
  DrawingBuilder drawing({}, {.units = UgUnits::Inch});
  const BuiltSheet sheet = drawing.AddSheet({.height = 34, .width = 44, .unit = UgUnits::Inch});
  OwnBy(AddAnnotation(drawing, LinearDimension("20", {2, 2, 0}, {22, 2, 0}, 10)), sheet[0]);
  // Loading this drawing explicitly keeps Draw from loading the fixture's own, empty one.
  Load(drawing);

  const DrawnSheet drawn = Draw(sheet);
  const st_dimension* dimension = drawn.drawing->views.at(0)->entries.at(0)->Get<st_dimension>();
  ASSERT_TRUE(dimension);
  // A second enlargement would multiply by 25.4 again, giving about 2258 instead of 88.9.
  EXPECT_NEAR(dimension->text()->collected_text.at(0)->style.box_height, 3.5 * 25.4, 1e-9);
  // Without settings of its own an arrowhead is an eighth of an inch long.
  const st_defined_symbol& head = As<st_leader_terminator>(dimension->contents.at(1))->symbol;
  EXPECT_THAT(head.location, IsWithin(1e-9, Zel_Point3D(2, 12, 0) * 25.4));
  EXPECT_NEAR(head.y_scale, 3.175, 1e-9);
}

}  // namespace
}  // namespace ostrel::test
