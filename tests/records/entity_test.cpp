// Creation, sharing, copy and release of records, and their headers.

#include "records/entity.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "record_samples.h"
#include "records/kind_table.h"
#include "records/roughness.h"
#include "records/solids.h"
#include "records/transform/by_kind.h"
#include "runtime/reports.h"
#include "support/scratch_folder.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;

// Takes records through creation, filling, copying, transforming, header access and release, and
// judges ownership by the allocation counts. The small factories below build fresh sample parts,
// Populate puts such parts into a record's handles, and the sweep over type codes then has
// something a copy could share or a release could lose. Tests of balance read the live count first
// and compare differences, so records alive elsewhere do not disturb them. The remaining tests pin
// down which kinds each operation accepts and where a header is stored and read.
int64_t LiveRecords() { return GetAllocationCounts().live(); }

// Both ends of a run count, so {12, 14} matches 12, 13 and 14, and {1, 1} matches just 1.
bool InRuns(int code, std::initializer_list<std::pair<int, int>> runs) {
  return std::ranges::any_of(runs, [code](auto run) { return code >= run.first && code <= run.second; });
}

// Every call builds a new line and a new select. Two handles filled by two calls therefore share
// nothing, and the live count sees each part once per handle.
Ref<st_curve_select> Curve() { return st_new_curve_select(MakeLine({1, 2, 3}, {4, 6, 3})); }
Ref<st_surface_select> Surface() { return st_new_surface_select(st_new_plane()); }
Ref<st_tagged_select> Element() { return st_new_tagged_select(Curve()); }

// T is named by the caller and Fill is deduced. The cast gives null for a record of another kind
// and the fill is then skipped, so Populate can offer a record to its whole list without a switch.
template <class T, class Fill>
void FillIf(st_record& record, Fill fill) {
  if (T* found = As<T>(&record)) fill(*found);
}

// Gives a record a part in each of its handles.
void Populate(st_record& record) {
  // These are factories and not ready-made records, so each use yields a separate part. The fills
  // that call them must capture by reference.
  const auto vertex = [] { return st_new_vertex(); };
  const auto oriented_edge = [] { return MakeRecord<st_oriented_edge>(); };
  // There is no else between the fills. A record that matches several types goes through each of
  // them, and a later assignment to the same handle replaces the earlier part.
  FillIf<st_point_on_curve>(record, [](auto& r) { r.basis_curve = Curve(); });
  FillIf<st_point_on_surface>(record, [](auto& r) { r.basis_surface = Surface(); });
  FillIf<st_degenerate_pcurve>(record,
                               [](auto& r) { r.basis_surface = Surface(), r.reference_to_curve = {{Curve()}}; });
  FillIf<st_point_replica>(record, [](auto& r) { r.parent_pt = st_new_cartesian_point(); });
  FillIf<st_curve_select>(record, [](auto& r) { r.entity = st_new_circle(); });
  FillIf<st_super_curve>(record, [](auto& r) { r.exact_curve = Curve(), r.b_spline_curve = Curve(); });
  FillIf<st_b_spline_curve>(record, [](auto& r) { r.specific = st_new_b_spline_curve_with_knots(); });
  FillIf<st_trimmed_curve>(record, [](auto& r) { r.basis_curve = Curve(); });
  FillIf<st_pcurve>(record, [](auto& r) { r.basis_surface = Surface(), r.reference_to_curve = {{Curve()}}; });
  FillIf<st_curve_replica>(record, [](auto& r) { r.parent_curve = Curve(); });
  FillIf<st_segmented_curve>(record, [](auto& r) { r.segments = {st_new_composite_curve_segment(Curve())}; });
  FillIf<st_composite_curve_segment>(record, [](auto& r) { r.parent_curve = Curve(); });
  FillIf<st_offset_curve>(record, [](auto& r) { r.basis_curve = Curve(); });
  FillIf<st_surface_curve>(record, [](auto& r) { r.curve_3d = Curve(), r.associated_geometry = {Surface()}; });
  FillIf<st_surface_select>(record, [](auto& r) { r.entity = st_new_conical_surface(); });
  FillIf<st_swept_surface>(record, [](auto& r) { r.swept_curve = Curve(); });
  FillIf<st_surface_of_linear_extrusion>(record, [](auto& r) { r.swept_curve = Curve(); });
  FillIf<st_surface_of_revolution>(record, [](auto& r) { r.swept_curve = Curve(); });
  FillIf<st_ruled_surface>(record, [](auto& r) { r.rails = {Curve(), Curve()}; });
  FillIf<st_blend_surface>(record, [](auto& r) { r.supports = {Surface(), Surface()}, r.spine = Curve(); });
  FillIf<st_rectangular_composite_surface>(record, [](auto& r) { r.segments = {{st_new_surface_patch()}}; });
  FillIf<st_rectangular_trimmed_surface>(record, [](auto& r) { r.basis_surface = Surface(); });
  FillIf<st_curve_bounded_surface>(record, [](auto& r) {
    r.basis_surface = Surface(), r.boundaries = {st_new_boundary_curve()};
    // The boundary must be in the list before it can be indexed, so this follows the assignment
    // above.
    r.boundaries[0]->outer = st_new_outer_boundary_curve();
  });
  FillIf<st_surface_patch>(record, [](auto& r) { r.parent_surface = st_new_curve_bounded_surface(); });
  FillIf<st_b_spline_surface>(record, [](auto& r) { r.specific = st_new_b_spline_surface_with_knots(); });
  FillIf<st_offset_surface>(record, [](auto& r) { r.basis_surface = Surface(); });
  FillIf<st_circular_blend_surface>(record, [](auto& r) { r.curves = {Curve(), Curve(), Curve()}; });
  FillIf<st_surface_replica>(record, [](auto& r) { r.parent_surface = Surface(); });
  FillIf<st_super_surface>(record, [](auto& r) { r.exact_surface = Surface(), r.b_spline_surface = Surface(); });
  FillIf<st_tagged_select>(record, [](auto& r) { r.entity = Curve(); });
  FillIf<st_geometric_curve_set>(record, [](auto& r) { r.elements = {Element()}; });
  FillIf<st_geometric_set>(record, [](auto& r) { r.elements = {Element()}; });
  FillIf<st_geometric_set_replica>(record, [](auto& r) { r.parent_set = st_new_geometric_set(); });
  FillIf<st_piping_entity>(record, [](auto& r) { r.centre_curve = Curve(), r.geometry = st_new_geometric_set(); });
  FillIf<st_edge_curve>(record, [&](auto& r) { r.edge_start = vertex(), r.edge_geometry = Curve(); });
  FillIf<st_oriented_edge>(record,
                           [&](auto& r) { r.edge_end = vertex(), r.edge_element = MakeRecord<st_edge_curve>(); });
  FillIf<st_edge>(record, [&](auto& r) { r.specific = oriented_edge(); });
  FillIf<st_vertex_loop>(record, [&](auto& r) { r.loop_vertex = vertex(); });
  FillIf<st_edge_loop>(record, [&](auto& r) { r.edge_list = {oriented_edge()}; });
  FillIf<st_path>(record, [&](auto& r) { r.edge_list = {oriented_edge()}; });
  FillIf<st_face_bound>(record, [](auto& r) { r.bound = MakeRecord<st_edge_loop>(); });
  FillIf<st_face_surface>(record, [](auto& r) { r.bounds = {st_new_face_bound()}, r.face_geometry = Surface(); });
  FillIf<st_face>(record, [](auto& r) { r.bounded_surface = st_new_curve_bounded_surface(); });
  FillIf<st_oriented_face>(record, [](auto& r) { r.face_element = st_new_face(); });
  FillIf<st_connected_face_set>(record, [](auto& r) { r.cfs_faces = {st_new_face()}; });
  FillIf<st_shell>(record, [](auto& r) { r.specific = st_new_closed_shell(); });
  FillIf<st_topology_list>(record, [](auto& r) { r.items = {st_new_shell()}; });
  FillIf<st_manifold_solid_brep>(record, [](auto& r) { r.outer = st_new_closed_shell(); });
  FillIf<st_solid_model>(record, [](auto& r) { r.entity = st_new_facetted_brep(); });
  FillIf<st_curve_occurrence>(record, [](auto& r) { r.curve = st_new_polyline({{1, 2, 3}}); });
  FillIf<st_fill_area_occurrence>(record, [](auto& r) { r.boundaries = {Curve()}; });
  // The null between two filled entries makes copy and release step over an empty handle inside a
  // list.
  FillIf<st_dimension>(record, [](auto& r) { r.contents = {SampleText("1"), nullptr, SampleTerminator()}; });
  FillIf<st_associative_dimension>(record, [](auto& r) { r.associated = {Element(), Element()}; });
  FillIf<st_composite_text>(record, [](auto& r) {
    // The whole record is assigned first. After the two lines of handles below, this assignment
    // would overwrite what they had set.
    r = *SampleText("a");
    r.other_items = {st_new_annotation_roughness()}, r.associated_curve = Curve();
  });
  FillIf<st_symbol>(
      record, [](auto& r) { r.text = SampleText("a"), r.leaders = {SampleTerminator()}, r.elements = {Element()}; });
  FillIf<st_drawing_replica>(record, [](auto& r) { r.entity = st_new_symbol(); });
  FillIf<st_view>(record, [](auto& r) { r.planes[0] = st_new_plane(), r.entries = {Element()}; });
  FillIf<st_drawing>(record, [](auto& r) { r.views = {st_new_view()}, r.annotations = {Element()}; });
  FillIf<st_fdt>(record, [](auto& r) { r.entries = {Element()}; });
}

// The range starts below zero and runs across gaps in the numbering. Each code with a table entry
// is created, filled, copied, transformed and released, with the live count compared after the
// copy and at the end.
TEST(Entity, EveryKindIsCreatedCopiedTransformedAndReleasedInBalance) {
  for (int number = -3; number <= 1100; ++number) {
    SCOPED_TRACE(number);
    const auto code = static_cast<TypeCode>(number);
    const RecordKind* kind = FindRecordKind(code);
    if (!kind) {
      // A code without a table entry must be refused by st_new_entity too. Only this direction is
      // asserted; the records below come from kind->create.
      EXPECT_FALSE(st_new_entity(code));
      continue;
    }
    const int64_t before = LiveRecords();
    Ref<st_record> source = kind->create(code);
    // A wrong type ends the test here, because filling goes by kind and the later expectations are
    // looked up by code.
    ASSERT_EQ(source->type(), code);
    Populate(*source);
    source->header.name = "sample";
    source->header.info = st_header_info{.anchor = {1, 2, 3}};
    // Measured after filling, so it covers the record and its parts. If a record, its select and
    // its line are three allocations, the size is 3 and the count with a copy must be 6; a shared
    // select and line would give 4.
    const int64_t size = LiveRecords() - before;

    // A copy that shared a part would be smaller than its source.
    Ref<st_record> copy = CopyRecord(source);
    EXPECT_EQ(LiveRecords() - before, 2 * size);
    EXPECT_EQ(copy->type(), code);
    EXPECT_EQ(copy->header.name, "sample");

    // The kinds a transform must accept; any other kind in the table has to answer that it is not
    // handled. Code 13 lies in {12, 14} and must move, while 15 falls between two runs and must
    // not.
    const bool moves =
        InRuns(number, {{1, 1},     {12, 14},   {22, 22},   {30, 30},   {37, 37},   {100, 101},  {111, 112}, {120, 130},
                        {150, 160}, {201, 201}, {222, 222}, {230, 237}, {261, 264}, {351, 351},  {395, 395}, {813, 813},
                        {816, 816}, {846, 846}, {852, 857}, {866, 870}, {900, 900}, {1013, 1013}});
    EXPECT_EQ(st_transform_entity(kQuarterTurn, *copy), moves ? kRecordDone : kRecordKindNotHandled);
    // The transform worked on the copy in place. Header info shared between the two records would
    // let it move the source's anchor as well.
    EXPECT_TRUE(IsAt(source->header.info->anchor, {1, 2, 3}));

    // Both handles are dropped by hand, since they would otherwise keep their records alive until
    // the end of the loop body, after the count is read.
    copy.reset();
    source.reset();
    EXPECT_EQ(LiveRecords(), before);
  }
}

TEST(Entity, CreatesOnlyTheCatalogue) {
  for (const int code : {1, 14, 30, 127, 171, 244, 336, 394, 726, 844, 846, 852, 857, 865, 900, 911}) {
    EXPECT_EQ(TypeOf(st_new_entity(static_cast<TypeCode>(code))), code);
  }
  for (const int code : {0, 110, 119, 251, 260, 263, 313, 395, 800, 864, 902, 999, 1013}) {
    EXPECT_FALSE(st_new_entity(static_cast<TypeCode>(code))) << code;
  }
  const auto rational = RefAs<st_b_spline_surface>(st_new_entity(ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE_WITH_KNOTS));
  EXPECT_EQ(rational->self_intersect, Logical::False);
  // The inner dimension is already there after creation and carries the plain radius kind, not the
  // associative one.
  EXPECT_EQ(st_new_associative_dimension(ZEL_TYPE_ASSOCIATIVE_RADIUS_DIMENSION)->dimension->type(),
            ZEL_TYPE_RADIUS_DIMENSION);
}

TEST(Entity, OnlyTopologyTakesRunningIds) {
  // The face must follow the vertex directly, although a line is made between them: with n for the
  // vertex, the line gets kNoId and the face n + 1. Another record that takes an id, created
  // between these lines, would break the check.
  const int32_t first = st_new_vertex()->header.id;
  EXPECT_EQ(st_new_line()->header.id, st_header::kNoId);
  EXPECT_EQ(st_new_face()->header.id, first + 1);
}

TEST(Entity, DownCastGoesByKind) {
  const Ref<st_record> ellipse = MakeRecord<st_ellipse>();
  EXPECT_TRUE(As<st_conic>(ellipse));
  EXPECT_FALSE(As<st_circle>(ellipse));
  // An empty select handle is valid input and yields null.
  EXPECT_FALSE(HeldAs<st_line>(Ref<st_curve_select>()));
  // The type code must suit the record type; a line code for a B-spline curve throws instead of
  // building a mislabelled record.
  EXPECT_THROW(MakeRecord<st_b_spline_curve>(ZEL_TYPE_LINE), std::logic_error);
}

TEST(Entity, ReleaseLowersTheCountBeforeItFrees) {
  const int64_t before = LiveRecords();
  Ref<st_record> line = st_new_line();
  Ref<st_record> select = st_new_curve_select(line);
  // Two handles hold the line here, the local one and the select's, yet the count is 1: it counts
  // the holders beyond the first. A sole holder reads 0, as after the release below.
  EXPECT_EQ(line->reference_count(), 1);
  EXPECT_EQ(st_free_entity(select), kRecordDone);
  EXPECT_EQ(line->reference_count(), 0);
  // The select is gone and the line survives through its local handle, which leaves one record
  // more than at the start.
  EXPECT_EQ(LiveRecords(), before + 1);

  // A handle may be given what only its own record holds.
  Ref<st_record> handle = st_new_curve_select(std::move(line));
  // The move above left the select as the line's only holder, and this handle as the select's. The
  // assignment must take hold of the line before it lets go of the select, or the line would be
  // freed along with it.
  handle = As<st_curve_select>(handle)->entity;
  EXPECT_EQ(handle->type(), ZEL_TYPE_LINE);
}

TEST(Entity, ReleasesANestDeeperThanTheStack) {
  const int64_t before = LiveRecords();
  Ref<st_curve_select> nest;
  // Each pass adds a trimmed curve and a select, giving a chain of 400,000 records around an empty
  // handle. A release that made a nested call per level would exhaust an ordinary stack, so it has
  // to work without recursion.
  for (int i = 0; i < 200'000; ++i) nest = st_new_curve_select(st_new_trimmed_curve(nest));
  nest.reset();
  EXPECT_EQ(LiveRecords(), before);
}

TEST(Entity, UnexpectedKindsAreTracedAndDoNotLeak) {
  const ScratchFolder folder;
  const int64_t before = LiveRecords();
  OpenTrace(folder.path() / "trace");
  // Each statement up to the dimension curve drops its temporary record at the semicolon, so the
  // releases, and with them the messages, come in the order of the statements.
  st_new_curve_select(st_new_plane());
  st_new_curve_select();
  st_new_tagged_select(SampleDimension(ZEL_TYPE_RADIUS_DIMENSION, "TA"));
  st_new_edge();
  st_new_face_bound();
  MakeRecord<st_topology_list>(ZEL_TYPE_WIRE_SHELL)->items.push_back(st_new_vertex());
  st_new_composite_text()->other_items.push_back(st_new_line());
  MakeRecord<st_dimension_curve>()->curve = st_new_vertex();
  Ref<st_record> inner = MakeRecord<st_super_surface>();
  // Unlike the select freed in the test above, this record is refused: the handle stays filled,
  // and the reset below is what gives the memory back.
  st_free_entity(inner);
  EXPECT_TRUE(inner);
  inner.reset();
  // The trace is turned away from the file before the file is read, as text still waiting in a
  // buffer would be absent from the comparison.
  OpenTrace({});

  std::ifstream trace(folder.path() / "trace");
  // Stream buffer iterators keep all white space, so the doubled spaces and blank lines must match
  // as well. Nine statements lead to seven messages: not every odd content is reported, but the
  // final count covers them all.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(trace), {}),
            "ERREUR liberation non prevue   dans [curve entity]\n\nERREUR liberation non prevue dans [edge]\n\n"
            "ERREUR liberation non prevue dans [loop]\n\nERREUR liberation non prevue dans [loop]\n\n"
            "ERREUR liberation non prevue   dans [text ou character]\n\n"
            "ERREUR liberation non prevue   dans [representation item entity]\n\n"
            "ERREUR liberation non prevue 251 \n\n");
  EXPECT_EQ(LiveRecords(), before);
}

TEST(EntityCopy, SelectsTakeTheKindsThatHaveACopy) {
  // Puts a record straight into a select, copies the select and reports the kind found in the
  // copy. A curve select holding 100 gives 100, while one holding 161 gives 0: the select is still
  // copied, but without that content.
  const auto kind_in_copy = [](TypeCode holder, int held) {
    const Ref<st_record> select = st_new_entity(holder);
    // The cast is unchecked, so the holder code must belong to a select.
    static_cast<st_select&>(*select).entity = st_new_entity(static_cast<TypeCode>(held));
    return static_cast<const st_select&>(*CopyRecord(select)).kind();
  };
  for (const int held : {100, 125, 127, 163, 170, 192}) EXPECT_EQ(kind_in_copy(ZEL_TYPE_CURVE, held), held);
  for (const int held : {161, 171, 181, 201}) EXPECT_EQ(kind_in_copy(ZEL_TYPE_CURVE, held), 0);
  for (const int held : {203, 213, 221, 245}) EXPECT_EQ(kind_in_copy(ZEL_TYPE_SURFACE, held), held);
  for (const int held : {210, 220, 223, 244}) EXPECT_EQ(kind_in_copy(ZEL_TYPE_SURFACE, held), 0);
  for (const int held : {30, 37, 120, 127, 205, 237, 262, 846, 855, 870}) {
    EXPECT_EQ(kind_in_copy(ZEL_TYPE_GEOMETRIC_SET_SELECT_ENTITY, held), held);
  }
  for (const int held : {1, 35, 202, 351}) EXPECT_EQ(kind_in_copy(ZEL_TYPE_GEOMETRIC_SET_SELECT_ENTITY, held), 0);
}

TEST(EntityCopy, FillsATargetThatKeepsItsHolders) {
  // The source lives on the stack, with no handle owning it. The target has to receive parts of
  // its own and must not keep hold of the source.
  st_composite_curve source;
  source.header.colour = 7;
  source.segments = {st_new_composite_curve_segment(Curve()), st_new_composite_curve_segment()};
  const Ref<st_composite_curve> target = st_new_composite_curve();
  const Ref<st_record> second_holder = target;

  ASSERT_EQ(st_copy_entity(*target, source), kRecordDone);
  // Two handles hold the target, hence 1. Filling it in place must not disturb the count.
  EXPECT_EQ(target->reference_count(), 1);
  EXPECT_EQ(target->header.colour, 7);
  // The source has two segments, but the second has no parent curve and is left out. The assertion
  // also guards the indexing below.
  ASSERT_EQ(target->segments.size(), 1U);
  EXPECT_NE(target->segments[0]->parent_curve, source.segments[0]->parent_curve);
  EXPECT_TRUE(IsAt(HeldAs<st_line>(target->segments[0]->parent_curve)->end_pnt, {4, 6, 3}));

  EXPECT_EQ(st_copy_entity(*st_new_line(), source), kRecordKindNotHandled);
  // Equal kinds are not enough: a view is refused even when the target is a view.
  EXPECT_EQ(st_copy_entity(*st_new_view(), *st_new_view()), kRecordKindNotHandled);
}

TEST(EntityHeader, IsStoredDownTheWrappersButReadFromTheTop) {
  const Ref<st_line> line = st_new_line();
  // Five records deep: tagged select, curve select, trimmed curve, curve select, line.
  const Ref<st_tagged_select> top =
      st_new_tagged_select(st_new_curve_select(st_new_trimmed_curve(st_new_curve_select(line))));
  st_set_entity_header(top.get(), {.colour = 5, .values = st_header_values{.integers = {8}}});
  // Changing the line's header afterwards shows that each level has its own: the line's colour
  // becomes 6 while the top still reads 5, and the 9 added here does not reach the top's list.
  line->header.values->integers.push_back(9);
  line->header.colour += 1;

  EXPECT_EQ(line->header.colour, 6);
  EXPECT_EQ(st_get_entity_header(top.get()).colour, 5);
  EXPECT_THAT(top->header.values->integers, ElementsAre(8));
}

TEST(EntityHeader, OfAPointReplicaIsThatOfItsPoint) {
  st_point_replica replica;
  replica.parent_pt = st_new_cartesian_point_with_infos();
  // The header passes through to the parent point. The replica's own layer stays 0, so code
  // reading the field directly would miss the value that the getter returns.
  st_set_entity_header(&replica, {.layer = 4});
  EXPECT_EQ(replica.header.layer, 0);
  EXPECT_EQ(st_get_entity_header(&replica).layer, 4);

  st_hyperbola without_attributes;
  st_set_entity_header(&without_attributes, {.layer = 4});
  EXPECT_EQ(without_attributes.header.layer, 0);
}

TEST(EntityHeader, ComesFromADictionary) {
  const Zel_SmartPtr<Zel_Info> info = Zel_Info::Create();
  info->SetName(std::string(100, 'n'));
  info->SetLayer(12);
  info->SetAttribute("0", 40);
  info->SetAttribute("1", 41);
  // Attribute "2" is left out on purpose of the count: integers are read from "0" upwards and stop
  // at the first gap, so 40 and 41 arrive and 43 does not.
  info->SetAttribute("3", 43);

  const st_header header = st_header_from_info(info);
  // A longer name is cut to 79 characters and not rejected.
  EXPECT_EQ(header.name, std::string(79, 'n'));
  EXPECT_EQ(header.layer, 12);
  EXPECT_EQ(header.line_type, 1);
  EXPECT_THAT(header.values->integers, ElementsAre(40, 41));
  // A null dictionary is accepted and gives a header without values.
  EXPECT_FALSE(st_header_from_info({}).values);
}

}  // namespace
}  // namespace ostrel::test
