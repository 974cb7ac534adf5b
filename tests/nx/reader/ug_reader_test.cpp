// The NX reader through the interface that its callers see, on built and on real files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>

#include "kernel/pk/attributes.h"
#include "kernel/pk/faces.h"
#include "kernel/pk/topology.h"
#include "nx/reader/object/reader_slots.h"
#include "nx/records/appearance/user_colours.h"
#include "parasolid/display_attributes.h"
#include "platform/encoding.h"
#include "records/curves.h"
#include "records/topology.h"
#include "runtime/allocator.h"
#include "support/annotation_builder.h"
#include "support/assembly_builder.h"
#include "support/drawing_builder.h"
#include "support/locations.h"
#include "support/near_point.h"
#include "support/runtime_scopes.h"
#include "toolkit/mesh/mesh.h"
#include "toolkit/topology/shells.h"
#include "util/keys.h"

namespace ostrel::test {
namespace {

using namespace ::testing;
namespace fs = std::filesystem;

// "top(arm(pin arm) top)"
std::string Outline(const Zel_Component& component) {
  // The first child opens the bracket and the others follow after a space; a component without
  // children is its bare name.
  std::string text = component.GetName().GetFileName().narrow();
  for (int i = 0; i < component.GetChildCount(); ++i) text += (i == 0 ? "(" : " ") + Outline(*component.GetChild(i));
  return component.GetChildCount() > 0 ? text + ")" : text;
}

// Each test gets a session with a fresh NX reader as the current reader, and works on files in its
// own scratch folder. When the test ends, the fixture also checks that nothing of the reader is
// left.
class NxReader : public Test {
 protected:
  // The local variables of the test are gone by now, so once the session and the readers are
  // released the live blocks must be back at the number from the start, and none of the global
  // objects may remain.
  ~NxReader() override {
    session_.Reset();
    ReleaseReaders();
    EXPECT_EQ(GetAllocationCounts().live(), blocks_);
    EXPECT_FALSE(CurrentUgPartContext() || CurrentUgSession() || GetCurrentModelHeader() || GetCurrentConfig());
  }

  // Asked for anew on each call, because the current reader ends with ReleaseReaders(); do not use
  // it after that.
  Zel_Reader& reader() { return *CurrentReader(); }

  // Writes the configuration text to a file named options and reads with it. The result is the
  // root component, and kAssemblyRead is expected even when the file is a single part; its
  // geometry is read only by ReadPart().
  ComponentPtr Read(const fs::path& file, std::string_view configuration = {}) {
    const ReadSettings settings{.configuration_file = folder_.Write("options", configuration),
                                .temp_folder = folder_ / "own_",
                                .xml_log = folder_ / "log.xml"};
    EXPECT_EQ(ReadWithCurrentReader(*session_, Zel_String(file), settings), kAssemblyRead) << file;
    return session_->component;
  }

  // Writes an assembly with the given components directly below its top, each moved by 8 along y.
  // With an empty list it is just a part to be found. By default the stored folder is one that the
  // tests do not create, so components have to be searched for.
  fs::path WriteAssembly(const std::string& name, const std::vector<std::string>& components,
                         const std::string& stored_folder = "D:\\elsewhere") {
    DrawingBuilder part;
    AssemblyBuilder assembly(part.part(), stored_folder);
    for (const std::string& component : components) assembly.Add(assembly.top(), component, {.origin = {0, 8, 0}});
    assembly.Finish();
    return folder_.Write(name, part.part().Build());
  }

  // A plate of 40 by 30 by 10 mm, an invisible box, a line in the set MODEL and a point outside it.
  fs::path WritePlate(const PartSettings& settings = {}) {
    DrawingBuilder plate({}, settings);
    TransmitBuilder geometry;
    // The set is created before the line, because the line links to it.
    PartObject& set = plate.part().Add("ES_base_reference_set").Name("MODEL");
    set.Display();
    plate.AddSolid(geometry, AddBox(geometry, {}, {0.04, 0.03, 0.01}), {}, {.layer = 3})
        .body.Name("PLATE")
        .Attributes({{"MATERIAL", "Steel"}});
    // Status 4 is what makes this box the invisible one; its body is later expected with blanked
    // at 1.
    plate.AddSolid(geometry, AddBox(geometry, {}, {1, 1, 1}), {}, {.status = 4});
    // Only the line is linked to the set. The bodies and the point are therefore outside it when a
    // component asks for MODEL.
    plate.AddLine({}, kUnitX, {.layer = 2}).Links(field_key::kReferenceSets, {set}).Attributes({{"ROLE", "Axis"}});
    plate.AddPoint(kUnitZ);
    return folder_.Write("plate.prt", plate.part().Build());
  }

  // Declared first, so that the blocks are counted before the session allocates any.
  std::int64_t blocks_ = GetAllocationCounts().live();
  ScratchFolder folder_;
  CapturedReports reports_;
  Zel_SmartPtr<Zel_ReaderSession> session_ = CreateReaderForFormat(FileFormat::UgPart);
};

TEST_F(NxReader, APartHandsOutItsBodiesAndItsWires) {
  const ComponentPtr plate = Read(WritePlate({.work_layer = 3}));
  ASSERT_EQ(plate->ReadPart(), kPartRead);
  EXPECT_THAT(reader().ListReferenceSets(),
              ElementsAre(Property(&Zel_String::narrow, EndsWith("_MODEL")), "Entire Part"));
  // Three slots for two bodies: the last slot is that of the wires.
  EXPECT_THAT(std::tuple(reader().GetWorkLayer(), reader().GetLayerFlags().size(), reader().GetBodySlotCount()),
              FieldsAre(3, 257, 3));
  EXPECT_THAT(std::tuple(reader().GetBodyName(0), reader().GetBodyKind(0), reader().GetBodyHeader(0)->blanked,
                         reader().GetBodyHeader(1)->blanked),
              FieldsAre("PLATE", Zel_BodyKind::Solid, 0, 1));
  // Kernel lengths are in metres and the box is in millimetres, so 0.04 becomes 40.
  EXPECT_THAT(reader().GetBodyBox(0).high, IsWithin(1e-3, Zel_Point3D(40, 30, 10)));
  // Bad questions get neutral answers rather than errors: index -1 has the kind Unknown, and slot
  // 2, the wires, has no header and a box whose bound is 1e50.
  EXPECT_THAT(
      std::tuple(reader().GetBodyKind(-1), reader().GetBodyBox(2).high.x, reader().GetBodyHeader(2).has_value()),
      FieldsAre(Zel_BodyKind::Unknown, 1e50, false));
  EXPECT_EQ(reader().GetObjectInfo(0)->GetLayer(), 3);

  // Tags lead downwards here: from the body slot to a shell, from the shell to its six faces, and
  // from a face to its edges.
  const PK_ENTITY_t shell = reader().GetBodyEntities(0).at(0);
  const Zel_Reader::Tags faces = reader().GetBodyFaceEntities(0, shell);
  ASSERT_THAT(faces, SizeIs(6));
  EXPECT_EQ(TypeOf(reader().GetBodyEdgeEntities(0, faces[0]).at(0)), ZEL_TYPE_CURVE_BOUNDED_SURFACE);
  EXPECT_EQ(TypeOf(reader().ReadKernelBody(shell)->specific), ZEL_TYPE_CLOSED_SHELL);

  // Fetches the value of the first attribute, whatever its title: Steel for MATERIAL on the plate,
  // Axis for ROLE on the line.
  const auto value = [](const Zel_Entity& entity) {
    Zel_InfoValue found;
    entity.GetInfo()->GetAttribute("Zel_Value@0", found);
    return found.GetString();
  };
  const Zel_SmartPtr<Zel_Body> solid = reader().ReadBody(0);
  EXPECT_THAT(std::tuple(solid->GetItems<Zel_Face>().size(), value(*solid), solid->GetInfo()->GetId()),
              FieldsAre(6, "Steel", reader().GetBodyId(0)));
  // The wire slot holds the line and the point as two shells. The attribute of the line must
  // arrive on its edge.
  const Zel_SmartPtr<Zel_Body> wires = reader().ReadBody(2);
  EXPECT_THAT(std::tuple(wires->GetItems<Zel_Shell>().size(), wires->GetItems<Zel_Vertex>().size(),
                         value(*wires->GetItems<Zel_Edge>().at(0))),
              FieldsAre(2, 1, "Axis"));

  // After closing, the lists of the reader are empty, and no file with the temporary prefix own_
  // may be left in the folder.
  plate->Close();
  EXPECT_THAT(reader().ListBodyIndexes(), IsEmpty());
  EXPECT_THAT(reader().GetLayerFlags(), IsEmpty());
  EXPECT_THAT(reader().ReadAllFeatures(), IsEmpty());
  EXPECT_THAT(folder_.Names(), ElementsAre("log.xml", "options", "plate.prt"));
  ReleaseReaders();
  EXPECT_THAT(reports_.ReadReport(), AllOf(HasSubstr("|Body Properties  MATERIAL"), HasSubstr("ZEL_TYPE_PLANE : ")));
}

TEST_F(NxReader, AComponentFollowsTheSetTheLayerAndTheUnitOfItsAssembly) {
  fs::create_directory(folder_ / "parts");
  // The file lies in a subfolder and its name is in capitals, while the assembly asks for
  // plate.prt. The search must go below the top and disregard case.
  fs::rename(WritePlate({.units = UgUnits::Inch}), folder_ / "parts" / "PLATE.prt");
  DrawingBuilder top({}, {.hidden_layers = {7}});
  AssemblyBuilder assembly(top.part());
  assembly.Add(assembly.top(), "plate.prt", {.reference_set = "MODEL"});
  assembly.Add(assembly.top(), "plate.prt", {.layer = 7});
  assembly.Add(assembly.top(), "plate.prt", {.origin = {5, 6, 7}, .reference_set = "MODEL"});
  assembly.Finish();
  const ComponentPtr root = Read(folder_.Write("top.prt", top.part().Build()));

  // Three components and one more child for the geometry of the assembly itself make 4; with the
  // root there are 5 components.
  ASSERT_EQ(root->GetChildCount(), 4);
  EXPECT_THAT(std::tuple(root->GetId(), root->body().PartCount, reader().body().componentCount), FieldsAre(1, 4, 5));
  // Children come in the reverse order of adding, so child 0 is the one added last, at 5, 6, 7.
  EXPECT_EQ(root->GetChild(0)->GetPlacement().GetOrigin(), Zel_Point3D(5, 6, 7));
  // Children 0 and 2 name the same file and the same set and share an id. Child 1 takes the part
  // without a set and has another.
  EXPECT_EQ(root->GetChild(2)->GetId(), root->GetChild(0)->GetId());
  EXPECT_NE(root->GetChild(1)->GetId(), root->GetChild(0)->GetId());
  EXPECT_THAT(FileText(folder_ / "log.xml"), AllOf(StartsWith("<root><Zel_Assembly "), EndsWith("\n</root>")));
  // The root is only the assembly; its own geometry hangs below it as a child.
  EXPECT_EQ(root->ReadPart(), kNotAPart);

  // Reads the object again on each call, so the same place shows the component that was read last
  // and the settings of the moment.
  const auto entity = [this](size_t place) {
    return reader().ReadModelObject(reader().ListModelObjects().at(place)).entities.at(0);
  };
  ASSERT_EQ(root->GetChild(0)->ReadPart(), kPartRead);
  EXPECT_TRUE(root->GetChild(0)->IsUnitInch() && reader().IsPartUnitInch() && reader().IsUnitMillimeter());
  // A line of length 1 in an inch part ends at 25.4, because the assembly is in millimetres.
  EXPECT_THAT(As<st_line>(entity(0))->end_pnt, IsWithin(1e-9, Zel_Point3D(25.4, 0, 0)));
  // The line is in the set MODEL and is shown; the point is not and is blanked.
  EXPECT_THAT(std::tuple(entity(0)->header.blanked, entity(1)->header.blanked), FieldsAre(0, 1));
  EXPECT_THAT(std::tuple(reader().GetBodyFlag(0), reader().GetBodyValue(0)), FieldsAre(true, false));

  ASSERT_EQ(root->GetChild(1)->ReadPart(), kPartRead);
  // The layer of the component replaces the layers in the part, 2 for the line and 3 for the
  // plate. Layer 7 is hidden in the top, so the line is blanked.
  EXPECT_THAT(std::tuple(entity(0)->header.layer, entity(0)->header.blanked, reader().GetBodyHeader(0)->layer),
              FieldsAre(7, 1, 7));
  // Visibility 1 overrides the hidden layer at the next reading of the object; the part need not
  // be read again.
  root->GetConfig()->attribute.visibility = 1;
  EXPECT_EQ(entity(0)->header.blanked, 0);
}

TEST_F(NxReader, AComponentShowsItsAnnotationsOnlyThroughItsSetAndTheAssemblysLayers) {
  DrawingBuilder pin;
  AddAnnotation(pin, {.class_name = "PMILW_NOTE", .texts = {{"DEBURR", 1, 2}}});
  folder_.Write("pin.prt", pin.part().Build());
  DrawingBuilder top({}, {.hidden_layers = {7}});
  AssemblyBuilder assembly(top.part());
  // Each case pairs the settings of a component with the expected blanked status. Only the first
  // is shown: the second lies on the hidden layer 7, the third asks for no objects, and the fourth
  // names a set that the pin does not have.
  const std::pair<OccurrenceSettings, int> cases[] = {{{.reference_set = "Entire Part", .layer = 5}, 0},
                                                      {{.reference_set = "Entire Part", .layer = 7}, 1},
                                                      {{.reference_set = "None", .layer = 5}, 1},
                                                      {{.reference_set = "MODEL", .layer = 5}, 1}};
  for (const auto& one : cases) assembly.Add(assembly.top(), "pin.prt", one.first);
  assembly.Finish();

  const ComponentPtr root = Read(folder_.Write("top.prt", top.part().Build()));
  for (int i = 0; i < std::ssize(cases); ++i) {
    SCOPED_TRACE(i);
    // The builder puts each new component first.
    ASSERT_EQ(root->GetChild(3 - i)->ReadPart(), kPartRead);
    const Zel_SmartPtr<Zel_Fdt> note = reader().ReadFeature(reader().ListFeatureObjects().at(0)).annotations.at(0);
    // The annotation and the entity inside it each have their own info, and both must follow the
    // component.
    for (const Zel_SmartPtr<Zel_Info>& info : {note->GetInfo(), note->GetEntity()->GetInfo()}) {
      EXPECT_THAT(std::pair(info->GetLayer(), info->GetBlankedStatus()), Pair(cases[i].first.layer, cases[i].second));
    }
    root->GetConfig()->attribute.visibility = 1;
    EXPECT_EQ(reader().ReadAllFeatures().at(0)->GetInfo()->GetBlankedStatus(), 0);
    // Set back, so that the next case is again decided by its set and its layer.
    root->GetConfig()->attribute.visibility = -1;
  }
}

TEST_F(NxReader, OtherArrangementsStandBesideTheMaster) {
  DrawingBuilder top;
  AssemblyBuilder assembly(top.part());
  assembly.Add(assembly.top(), "pin.prt");
  assembly.AddShadowPart("Explosion 1", assembly.top());
  assembly.Finish();
  const ComponentPtr root = Read(folder_.Write("top.prt", top.part().Build()));

  // The file pin.prt is never written, yet it stays in the tree by its name. With a second
  // arrangement the root gets one child for each, and each holds the full tree: the pin and the
  // geometry of the top.
  EXPECT_EQ(Outline(*root), "top(top(pin top) top(pin top))");
  const auto traits = [&root](int child) {
    const Zel_Component& component = *root->GetChild(child);
    return std::tuple(component.GetInstanceName(), component.IsShown(), component.body().SubType);
  };
  // Only the master is shown at first; the other arrangement bears its own name and is marked as a
  // workspace.
  EXPECT_THAT(traits(0), FieldsAre("Master", true, ComponentSubType::Unknown));
  EXPECT_THAT(traits(1), FieldsAre("Explosion 1", false, ComponentSubType::Workspace));
}

TEST_F(NxReader, AnInchRootMakesTheModelOneOfInches) {
  const ComponentPtr plate = Read(WritePlate({.units = UgUnits::Inch}), "[SUPPRESSION ENTITES]\nUG_BLANKED=1\n");
  ASSERT_EQ(plate->ReadPart(), kPartRead);
  // UG_BLANKED=1 leaves out the invisible box, so only the plate at index 0 remains.
  EXPECT_THAT(reader().ListBodyIndexes(), ElementsAre(0));
  // The scale is the number of units in a metre: 1000 / 25.4, about 39.37 inches.
  EXPECT_DOUBLE_EQ(GetCurrentModelHeader()->unit_scale, 1000 / 25.4);

  // With the conversion on, the scale becomes 1000, that of millimetres, while the name is still
  // expected to be IN.
  plate->GetConfig()->transformation.inch_to_mm = 1;
  // In drawing mode the part is read without its bodies, and read_2d must be 0 in the
  // configuration afterwards.
  ASSERT_EQ(reader().ReadPart(plate, PartReadMode::Drawing), kPartRead);
  EXPECT_THAT(std::tie(GetCurrentModelHeader()->unit_scale, GetCurrentModelHeader()->unit_name), FieldsAre(1000, "IN"));
  EXPECT_THAT(reader().ListBodyIndexes(), IsEmpty());
  EXPECT_EQ(plate->GetConfig()->ug.read_2d, 0);
}

TEST_F(NxReader, ReadLevelByLevelAnAssemblyThatHoldsItselfEnds) {
  // This part holds the top above it as well as itself, so reading level by level would never end
  // if such components were followed.
  WriteAssembly("arm.prt", {"pin.prt", "top.prt", "arm.prt"});
  WriteAssembly("pin.prt", {});
  const ComponentPtr root =
      Read(WriteAssembly("top.prt", {"arm.prt", "gone.prt", "arm.prt"}), "[UG CONF]\nREAD_INTERN_ASSEMBLY=0\n");
  // The last name in each bracket is the geometry of the assembly itself. From arm.prt only the
  // pin is kept; its links to top.prt and arm.prt are dropped.
  EXPECT_EQ(Outline(*root), "top(arm(pin arm) gone arm(pin arm) top)");
  // The placement is relative to the holder: the arm is also moved by 8, but the pin has 8 and not
  // 16.
  EXPECT_EQ(root->GetChild(2)->GetChild(0)->GetPlacement().GetOrigin(), Zel_Point3D(0, 8, 0));
  // Both arms come from one file and share one model.
  EXPECT_EQ(root->GetChild(2)->GetModelIndex(), root->GetChild(0)->GetModelIndex());
  EXPECT_THAT(reports_.ReadReport(), HasSubstr("The component top.prt holds itself"));
  EXPECT_EQ(root->GetChild(0)->GetChild(0)->ReadPart(), kPartRead);
  // A missing file keeps its place in the tree and fails only when its part is read. The map then
  // holds this component alone.
  EXPECT_EQ(root->GetChild(1)->ReadPart(), kPartFileMissing);
  EXPECT_THAT(reader().body().componentMap, ElementsAre(Key(root->GetChild(1).get())));
}

// A component is looked for from the part that holds it, as in a conversion: not in the search of the top, which meets
// a file of its name beside the top or nearer it first, and which stops before the end of a library that holds its
// holder; and by the path that the holder's own file stores, not by the one that the top stored before the holder was
// saved again, whether that is gone or names an older copy. So from the whole tree that the top keeps, and level by
// level from the files.
TEST_F(NxReader, ANestedComponentIsTakenFromWhereThePartThatHoldsItLies) {
  WriteAssembly("job/lib/asm/sub.prt", {"bar.prt", "pin.prt"});
  WriteAssembly("job/lib/asm/kit.prt", {"rod.prt"}, platform::NarrowText(folder_ / "stored"));
  // Decoys stand beside the right files: bar.prt nearer to the top, pin.prt and rod.prt next to
  // it, and an older rod.prt in the folder old.
  for (const char* leaf : {"job/lib/asm/bar.prt", "job/lib/bar.prt", "job/lib/asm/pin.prt", "job/pin.prt",
                           "stored/rod.prt", "old/rod.prt", "job/rod.prt"})
    WriteAssembly(leaf, {});
  WriteAssembly("library/deep.prt", {"nut.prt"});
  // These 600 folders make the library too large for the search from the top to reach its end.
  // Folder 1550 lies late among them, so nut.prt is found only by starting from deep.prt.
  for (int i = 1000; i < 1600; ++i) fs::create_directories(folder_ / "library" / std::to_string(i));
  WriteAssembly("library/1550/nut.prt", {});

  // The paths below the folder, in the tree's order, in which each assembly has a child for its own geometry.
  const std::function<std::string(const Zel_Component&)> outline = [&](const Zel_Component& component) {
    std::string text = component.GetName().path().lexically_relative(folder_.path()).generic_string();
    for (int i = 0; i < component.GetChildCount(); ++i) text += (i == 0 ? "(" : " ") + outline(*component.GetChild(i));
    return component.GetChildCount() > 0 ? text + ")" : text;
  };
  const std::string library =
      "[FILE CONF]\nNB=1\nDIRECTORY NAME=\"" + platform::NarrowText(folder_ / "library") + "\"\n";
  // The top stores a folder that does not exist, or one that holds another rod.prt; neither may
  // win over the path in kit.prt.
  for (const char* stored_by_top : {"gone", "old"}) {
    DrawingBuilder top;
    AssemblyBuilder assembly(top.part(), platform::NarrowText(folder_ / stored_by_top));
    Occurrence& sub = assembly.Add(assembly.top(), "sub.prt");
    for (const char* leaf : {"bar.prt", "pin.prt"}) assembly.Add(sub, leaf);
    assembly.Add(assembly.Add(assembly.top(), "kit.prt"), "rod.prt");
    assembly.Add(assembly.Add(assembly.top(), "deep.prt"), "nut.prt");
    assembly.Finish();
    const fs::path file = folder_.Write("job/top.prt", top.part().Build());
    // 1 takes the whole tree from the top, 0 reads level by level. Both must give the same
    // outline.
    for (const char* from_root : {"1", "0"}) {
      SCOPED_TRACE(std::string(stored_by_top) + ", from the root: " + from_root);
      EXPECT_EQ(outline(*Read(file, library + "[UG CONF]\nREAD_INTERN_ASSEMBLY=" + from_root + "\n")),
                "job/top.prt(library/deep.prt(library/1550/nut.prt library/deep.prt) "
                "job/lib/asm/kit.prt(stored/rod.prt job/lib/asm/kit.prt) "
                "job/lib/asm/sub.prt(job/lib/asm/pin.prt job/lib/asm/bar.prt job/lib/asm/sub.prt) job/top.prt)");
    }
  }
}

TEST_F(NxReader, AComponentWhosePlacementCannotBeInvertedIsLeftOutWithWhatItHolds) {
  WriteAssembly("pin.prt", {});
  DrawingBuilder top;
  AssemblyBuilder assembly(top.part());
  assembly.Add(assembly.top(), "pin.prt");
  // Both axes are the same, so the placement flattens space and has no inverse. The bolt below it
  // goes with it.
  Occurrence& flat = assembly.Add(assembly.top(), "arm.prt", {.x = kUnitX, .y = kUnitX});
  assembly.Add(flat, "bolt.prt");
  assembly.Add(assembly.top(), "lost.prt", {.origin = {std::numeric_limits<double>::quiet_NaN(), 0, 0}});
  assembly.Add(assembly.top(), "far.prt", {.origin = {0, std::numeric_limits<double>::infinity(), 0}});
  assembly.Finish();
  EXPECT_EQ(Outline(*Read(folder_.Write("top.prt", top.part().Build()))), "top(pin top)");
  const std::string report = reports_.ReadReport();
  // Three causes, one message: parallel axes, an origin that is not a number and an infinite one.
  for (const std::string name : {"arm", "lost", "far"})
    EXPECT_THAT(report, HasSubstr("The component " + name + ".prt is left out: its placement cannot be inverted."));

  DrawingBuilder flat_top;
  AssemblyBuilder flat_assembly(flat_top.part());
  // Here the top itself is flat, so all its components go, and the root is left without children.
  flat_assembly.top().settings.y = kUnitX;
  flat_assembly.Add(flat_assembly.top(), "pin.prt");
  flat_assembly.Finish();
  EXPECT_EQ(Outline(*Read(folder_.Write("flat.prt", flat_top.part().Build()))), "flat");
  EXPECT_THAT(reports_.ReadReport(),
              HasSubstr("The components of flat.prt are left out: its placement cannot be inverted."));
}

TEST_F(NxReader, APromotedBodyTakesThePlaceOfItsSource) {
  DrawingBuilder top;
  TransmitBuilder geometry;
  top.AddSolid(geometry, AddBox(geometry, {0.1, 0, 0}, {0.02, 0.03, 0.01})).body.Id(70);
  const fs::path assembly = folder_.Write("top.prt", top.part().Build());
  const ComponentPtr plate = Read(WritePlate());
  ASSERT_EQ(plate->ReadPart(), kPartRead);
  // The text names the assembly file, the body 70 in it and, last, the id of the body in the plate
  // that it replaces: for a source with id 12 it ends in @70@0@12@.
  plate->SetBodyAttachment("@PART@" + assembly.string() + "@70@0@" + std::to_string(reader().GetBodyId(0)) + "@");
  plate->SetIdFile("999");
  plate->SetPlacement({kUnitX, kUnitY, kUnitZ, {100, 0, 0}});

  // The attachment and the placement take effect only when the part is read again.
  ASSERT_EQ(plate->ReadPart(), kPartRead);
  ASSERT_THAT(reader().ListBodyIndexes(), SizeIs(3));
  // The promoted body is put in directly after its source. The source keeps its index but its flag
  // is now off.
  EXPECT_TRUE(!reader().GetBodyFlag(0) && reader().GetBodyFlag(1));
  // The box lies from 100 to 120 mm along x in the assembly. Seen from the component, which is
  // moved by 100, it ends at 20.
  EXPECT_THAT(reader().GetBodyBox(1).high, IsWithin(1e-3, Zel_Point3D(20, 30, 10)));

  // With two equal axes the body cannot be brought into the component, so it is left out and the
  // two bodies of the plate remain.
  plate->SetPlacement({kUnitX, kUnitX, kUnitZ, {100, 0, 0}});
  ASSERT_EQ(plate->ReadPart(), kPartRead);
  EXPECT_THAT(reader().ListBodyIndexes(), SizeIs(2));
  EXPECT_THAT(reports_.ReadReport(), HasSubstr("The body 70 of top.prt is left out"));
}

TEST_F(NxReader, ABodyCarriesForItsFacesWhatThePartAndTheAssemblySayOfIt) {
  WritePlate();
  DrawingBuilder top;
  TransmitBuilder geometry;
  top.AddSolid(geometry, AddBox(geometry, {0.1, 0, 0}, {0.02, 0.03, 0.01})).body.Id(70);
  AssemblyBuilder assembly(top.part());
  assembly.Add(assembly.top(), "plate.prt", {.colour = 6, .translucency = 40});
  assembly.Finish();
  const fs::path top_file = folder_.Write("top.prt", top.part().Build());
  const ComponentPtr plate = Read(top_file)->GetChild(0);
  ASSERT_EQ(plate->ReadPart(), kPartRead);
  plate->SetBodyAttachment("@PART@" + top_file.string() + "@70@0@" + std::to_string(reader().GetBodyId(0)) + "@");
  // The built parts have no colour table.
  AddUgUserColour(6, {10, 20, 30, 255});
  ASSERT_EQ(plate->ReadPart(), kPartRead);

  // The plate, which the promoted body replaces; the promoted body; the invisible box.
  ASSERT_THAT(reader().ListBodyIndexes(), SizeIs(3));
  // A body slot yields shells, while names and attributes sit on the body, hence the step upwards.
  const auto body = [this](int index) { return PK_SHELL_ask_body(reader().GetBodyEntities(index).at(0)).value; };
  // Collects the first integer of each attribute of the given definition; an empty list means that
  // the entity has none.
  const auto integers = [](PK_ENTITY_t entity, std::string_view name) {
    std::vector<std::int32_t> values;
    for (const PK_ENTITY_t attribute : PK_ENTITY_ask_attribs(entity, PK_ATTDEF_find(name).value).value)
      values.push_back(PK_ATTRIB_ask_ints(attribute, 0)->at(0));
    return values;
  };
  EXPECT_EQ(ReadPkFaceName(body(0)), "PLATE");
  // The replaced plate and the invisible box are marked as blanked. The promoted body, which is
  // shown, carries no such attribute at all.
  EXPECT_THAT(std::tuple(integers(body(0), "TYSA_BLANKED"), integers(body(1), "TYSA_BLANKED"),
                         integers(body(2), "TYSA_BLANKED")),
              FieldsAre(ElementsAre(1), IsEmpty(), ElementsAre(1)));
  for (const PkTags faces = PK_BODY_ask_faces(body(1)).value; const PK_ENTITY_t face : faces) {
    EXPECT_THAT(LookupKeyWords(ReadPkFaceColour(face)).value_or(Zel_Key()).words, ElementsAre(10, 20, 30, 255));
    // A translucency of 40 percent leaves 60 percent of 255, which is 153.
    EXPECT_THAT(integers(face, "TYSA_ALPHA"), Contains(153));
  }
}

TEST_F(NxReader, NoFailureIsTakenForSuccess) {
  // The file exists and has some length, but its content is no part.
  const Zel_String text(folder_.Write("text.prt", std::string(4000, 'x')));
  // A refused format must leave the current reader in place, for the checks below still use it.
  EXPECT_FALSE(CreateReaderForFormat(FileFormat::SolidWorks));
  EXPECT_FALSE(reader().SetReadTopoOn() || reader().IsReadTopo());
  EXPECT_FALSE(OpenXmlLog(folder_ / "absent" / "log.xml"));
  // There is no such file: the name alone leads to the refusal, and the session still gets a
  // component with that name.
  EXPECT_EQ(ReadWithCurrentReader(*session_, "drawing.dxf"), kFileNotAccepted);
  EXPECT_EQ(session_->component->GetName(), "drawing.dxf");
  EXPECT_THROW(reader().ReadPart(nullptr, PartReadMode::Model), Zel_Exception);

  // A component comes back even for an unreadable file; the failure shows as a negative answer
  // when its part is read.
  const ComponentPtr unreadable = reader().ReadAssembly(text);
  EXPECT_LT(unreadable->ReadPart(), 0);
  unreadable->body().ReaderChoice = ComponentReaderChoice::Session;
  EXPECT_EQ(unreadable->QueryReader11(), 0);
  ReleaseReaders();
  // Reading after the readers are released gives an answer of its own instead of reaching for a
  // reader that is gone.
  EXPECT_EQ(ReadWithCurrentReader(*session_, text), kNoCurrentReader);
}

using Tally = std::map<std::string, size_t>;

// Calls the lists of the reader for an open part and adds up what they return. Most of the sums
// are only recorded as properties of the test.
void ReadAllOfPart(Zel_Reader& reader, Tally& tally) {
  for (const int index : reader.ListBodyIndexes()) {
    const Zel_SmartPtr<Zel_Body> body = reader.ReadBody(index);
    const XmtBox box = reader.GetBodyBox(index);
    // A body counts as built when it was returned and its box has a real bound.
    ++tally[body && box.high.x < XmtBox::kUnbounded ? "bodies" : "bodies not built"];
    tally["bodies shown"] += reader.GetBodyValue(index);
    if (body) tally["faces"] += body->GetItems<Zel_Face>().size();
  }
  // The wires are in the last slot, which the list of body indexes does not include. A part
  // without wires gives nothing here.
  if (const auto wires = reader.ReadBody(reader.GetBodySlotCount() - 1)) {
    tally["wire edges"] += wires->GetItems<Zel_Edge>().size();
    tally["wire points"] += wires->GetItems<Zel_Vertex>().size();
  }
  for (const int index : reader.ListMeshIndexes()) {
    ++tally["meshes"];
    tally["mesh faces"] += static_cast<size_t>(reader.ReadMesh(index)->GetNumFaces());
  }
  tally["annotations"] += reader.ReadAllFeatures().size();
  tally["model views"] += reader.ListModelViews()->items.size();
  tally["planes"] += reader.ListPlanes().size();
  tally["coordinate systems"] += reader.ListCoordinateSystems().size();
  tally["layer categories"] += reader.ListLayerCategories().size();
  tally["part attributes"] += reader.GetPartAttributes().size();
}

// Walks all components below the given one, which is not counted itself, and tallies how many of
// their files exist.
void TallyTree(const Zel_Component& component, Tally& tally) {
  for (const ComponentPtr& child : component.children()) {
    ++tally["components"];
    tally["components found"] += fs::exists(child->GetName().path());
    const Zel_AxisSystem& placement = child->GetPlacement();
    // The axes of each placement must be right-handed: x cross y gives z, so a mirrored or swapped
    // pair fails.
    EXPECT_THAT(placement.GetXAxis().Cross(placement.GetYAxis()), IsWithin(1e-6, placement.GetZAxis()));
    TallyTree(*child, tally);
  }
}

TEST_F(NxReader, ReadsEveryRealPartThatItKnowsTheFormatOf) {
  SKIP_WITHOUT_CORPUS();
  Tally tally;
  for (const fs::path& file : CorpusFiles(".prt")) {
    SCOPED_TRACE(file.string());
    // Files with the extension .prt that are not of this format are passed over without being
    // counted.
    if (!reader().IsValidFile(Zel_String(file))) continue;
    const ComponentPtr root = Read(file);
    TallyTree(*root, tally);
    ComponentPtr own = root;
    // An assembly has no geometry of its own to read, so go down to the child that has it: into
    // Master when there are arrangements, otherwise to the last child, where the tree puts the
    // geometry of the assembly.
    while (own->IsAssembly())
      own = own->GetChild(0)->GetInstanceName() == "Master" ? own->GetChild(0) : own->children().back();
    if (const int answer = own->ReadPart(); answer != kPartRead) {
      // Only a part of a later format than this reader knows may fail to open.
      EXPECT_GT(CurrentPart().format_code, kUgNewestFormatCode) << answer;
      ++tally["parts not read"];
      continue;
    }
    ++tally["parts"];
    // A part of a later format may open and is then counted as a part, but its contents are not
    // tallied.
    if (CurrentPart().format_code <= kUgNewestFormatCode) ReadAllOfPart(reader(), tally);
    own->Close();
  }
  for (const auto& [what, count] : tally) RecordProperty(what, static_cast<int>(count));
  // The entry for bodies not built comes into being with the first such body, so its absence means
  // that there was none.
  EXPECT_THAT(tally, AllOf(Contains(Pair("parts", Ge(104U))), Contains(Pair("bodies", Gt(100U))),
                           Contains(Pair("components found", Gt(0U))), Not(Contains(Key("bodies not built")))));
}

}  // namespace
}  // namespace ostrel::test
