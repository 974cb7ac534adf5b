/*
 * Builds a graph of transmit nodes in memory and writes it out in any of four codings. `Add`
 * stores each node as a flat list of doubles, laid out by a `Shape` that is made once for its
 * type, and the helpers for geometry, attributes and assemblies are built on `Add`, `Set` and
 * `Get`. Nodes refer to each other by number, so one must be added before another can point to it.
 * `Stream` turns those numbers into indices with the root first and passes every value through
 * `ValueWriter`, which alone knows the coding. `File` puts the text header in front.
 */
#include "support/transmit_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <span>
#include <stdexcept>

#include "kernel/transmit/node_store.h"
#include "util/number_text.h"

namespace ostrel::test {
namespace {

using kernel::Field;
using kernel::FieldType;

// The number of doubles that one element takes in a node. A type not made of reals, such as a
// pointer or a character, still takes one.
std::size_t ValuesIn(FieldType type) { return std::max<std::size_t>(kernel::RealsIn(type), 1); }

// Puts values down in one of the codings.
class ValueWriter {
 public:
  explicit ValueWriter(TransmitCoding coding)
      : is_text_(coding == TransmitCoding::Text),
        order_(coding == TransmitCoding::Neutral ? ByteOrder::Big : ByteOrder::Little) {
    using namespace std::string_view_literals;
    // Indexed by the coding, so the order must stay that of `TransmitCoding`. The sv suffix keeps
    // the zero bytes, at which a plain C string would end.
    constexpr std::array kMarks = {"PS\0\0"sv, "T"sv, "PS\0\1\1\0\0"sv, "B"sv};
    Raw(kMarks[static_cast<std::size_t>(coding)]);
  }

  // Writes one number. For a type made of several reals the caller passes them one at a time, and
  // each lands in the default case as a double.
  void Put(FieldType type, double value) {
    const int whole = TruncateToInt(value);
    if (is_text_) return PutText(type, value);
    switch (type) {
      case FieldType::Byte:
      case FieldType::Character:
      case FieldType::Logical:
        return bytes_.push_back(static_cast<std::uint8_t>(whole));
      case FieldType::Short:
      case FieldType::Utf16:
        return AppendNumber<std::uint16_t>(bytes_, static_cast<std::uint16_t>(whole), order_);
      case FieldType::Integer:
        return AppendNumber<std::int32_t>(bytes_, whole, order_);
      case FieldType::Pointer:
        // A small index takes one short, raised by 1, so that 0 is written as 1. From 32767 on, a
        // negative first short announces a second one: 40000 leaves the remainder 7233 and the
        // quotient 1, and is written as -7234, 1. Without the added 1, a remainder of 0 would have
        // no sign to tell the two forms apart.
        if (whole < kPointerBase) return Put(FieldType::Short, whole + 1);
        Put(FieldType::Short, -(whole % kPointerBase + 1));
        return Put(FieldType::Short, whole / kPointerBase);
      default:
        return AppendNumber<double>(bytes_, value, order_);
    }
  }

  void PutString(FieldType length_type, std::string_view text) {
    // The length counts the characters as given, before the text coding escapes some of them.
    Put(length_type, static_cast<double>(text.size()));
    PutCharacters(text);
  }

  void PutCharacters(std::string_view text) {
    for (const char letter : text) Put(FieldType::Character, letter);
  }

  // A text line has 80 characters, or fewer where it would end with a space.
  Bytes Finish() && {
    if (!is_text_) return std::move(bytes_);
    Bytes lines;
    for (std::string_view rest = ByteView(bytes_).text(); !rest.empty();) {
      std::string_view line = rest.substr(0, 80);
      // The cut spaces are not lost, because `rest` moves on only by what was kept. If the 80th
      // character is a space, the line has 79 and the space opens the next one. The last line is
      // left whole, as nothing follows to take its spaces.
      if (line.size() < rest.size()) line = line.substr(0, line.find_last_not_of(' ') + 1);
      lines.insert(lines.end(), line.begin(), line.end());
      lines.push_back('\n');
      rest.remove_prefix(line.size());
    }
    return lines;
  }

 private:
  static constexpr int kPointerBase = 32767;

  void Raw(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }

  void PutText(FieldType type, double value) {
    if (type == FieldType::Character) {
      const auto letter = static_cast<char>(value);
      // A line feed is written as a backslash and an r, so the only real line feeds in the result
      // are those that `Finish` adds.
      Raw(letter == '\\' ? "\\\\" : letter == '\n' ? "\\r" : std::string_view(&letter, 1));
    } else if (type == FieldType::Logical) {
      Raw(value != 0 ? "T" : "F");
    } else {
      // A number needs the space to part it from the next one, while characters, logicals and the
      // null mark stand without any. 17 digits are enough to read the same double back.
      Raw(type == FieldType::Real && value == kernel::kNullReal ? "?" : GeneralText(value, 17) + " ");
    }
  }

  bool is_text_;
  ByteOrder order_;
  Bytes bytes_;
};

// What follows the mark of the coding and comes before the first node. The number of user fields
// given here must agree with what `Stream` appends to the nodes.
void WriteStreamHeader(ValueWriter& out, bool is_partition, const TransmitOptions& options) {
  const std::string kind = is_partition ? "(partition) " : "";
  out.PutString(FieldType::Short, ": TRANSMIT FILE " + kind + "created by modeller version 1900246");
  out.PutString(FieldType::Integer, options.embedded_schema ? "SCH_1900246_19008_13006"
                                                            : "SCH_1300120_" + std::to_string(options.plain_schema));
  if (options.embedded_schema) out.Put(FieldType::Short, static_cast<int>(NodeType::HelixCurveForm));
  out.Put(FieldType::Integer, options.user_fields);
}

// BODY gets an integer before all of its fields, which moves them; every other type is unchanged.
void WriteLayoutDescription(ValueWriter& out, NodeType type, std::size_t field_count) {
  // A single 255 stands for an unchanged layout.
  if (type != NodeType::Body) return out.Put(FieldType::Byte, 255);
  out.Put(FieldType::Byte, static_cast<double>(field_count + 1));
  out.PutCharacters("I");
  out.PutString(FieldType::Byte, "index_map_offset");
  out.Put(FieldType::Short, 0);
  out.Put(FieldType::Pointer, 0);
  out.PutString(FieldType::Byte, "d");
  out.PutCharacters(std::string(field_count, 'C') + "Z");
}

// Topology and the simple geometry, which is all that the fixtures with user fields hold.
bool HasUserFields(NodeType type) {
  // Compares the numbers of the types, so it depends on their order in `NodeType`.
  return type < NodeType::Chart || (type >= NodeType::Plane && type <= NodeType::Torus);
}

}  // namespace

FieldValues::FieldValues(const std::vector<Zel_Point3D>& points) {
  for (const Zel_Point3D& point : points) values.insert(values.end(), {point.x, point.y, point.z});
}

// Made when a type is first used and then kept; an empty field list means that it is not made yet.
// References stay valid as other types are added, since a map does not move its elements.
const TransmitBuilder::Shape& TransmitBuilder::ShapeOf(NodeType type) {
  Shape& shape = shapes_[type];
  if (!shape.fields.empty()) return shape;
  shape.fields = kernel::BaseFields(type);
  for (const Field& field : shape.fields) {
    // Offset and count are in doubles, not in elements: a field of one point has the count 3. The
    // variable array has the count 0, so it adds no defaults and its offset is where the fixed
    // values end.
    const Place place{shape.defaults.size(), field.count * ValuesIn(field.type)};
    shape.places[field.name] = place;
    const bool is_null = field.name == "tolerance" || field.name.ends_with("_param");
    // Resizing fills only the places of this field and leaves the earlier defaults alone.
    shape.defaults.resize(place.offset + place.count, field.name == "sense" ? '+' : is_null ? kernel::kNullReal : 0.0);
  }
  return shape;
}

TransmitBuilder::Place TransmitBuilder::PlaceOf(int node, std::string_view field) const {
  // Looks the shape up without making it, which works because `Add` has made one for every node it
  // stored. A node number out of range throws std::out_of_range.
  const auto& places = shapes_.at(nodes_.at(static_cast<std::size_t>(node)).type).places;
  const auto found = places.find(field);
  if (found == places.end()) throw std::invalid_argument("the node has no field " + std::string(field));
  return found->second;
}

int TransmitBuilder::Add(NodeType type, std::initializer_list<std::pair<std::string_view, FieldValues>> fields) {
  const Shape& shape = ShapeOf(type);
  // Element 0 of `nodes_` is there from the start as the null node, so the first node added gets
  // the number 1.
  const auto node = static_cast<int>(nodes_.size());
  nodes_.push_back({type, shape.defaults});
  // Set before the given fields, so a caller can still choose a node_id of its own.
  if (shape.fields.front().name == "node_id") nodes_.back().values.front() = ++last_identifier_;
  for (const auto& [field, values] : fields) Set(node, field, values);
  return node;
}

void TransmitBuilder::Set(int node, std::string_view field, const FieldValues& values) {
  const Place place = PlaceOf(node, field);
  std::vector<double>& held = nodes_[static_cast<std::size_t>(node)].values;
  // The variable array takes the length of what is given, longer or shorter than before. It can do
  // so because it comes last and no other field has to move.
  if (place.count == 0) {
    held.resize(place.offset + values.values.size());
  } else if (place.count != values.values.size()) {
    throw std::invalid_argument("the wrong number of values for " + std::string(field));
  }
  std::ranges::copy(values.values, held.begin() + static_cast<std::ptrdiff_t>(place.offset));
}

// Gives only the first value of the field, as a whole number; meant for pointers and counts.
int TransmitBuilder::Get(int node, std::string_view field) const {
  return TruncateToInt(nodes_.at(static_cast<std::size_t>(node)).values.at(PlaceOf(node, field).offset));
}

std::vector<int> TransmitBuilder::NodesOf(NodeType type) const {
  std::vector<int> found;
  for (std::size_t node = 1; node < nodes_.size(); ++node) {
    if (nodes_[node].type == type) found.push_back(static_cast<int>(node));
  }
  return found;
}

Bytes TransmitBuilder::Stream(int root, const TransmitOptions& options) const {
  // The root changes places with node 1.
  const auto exchanged = [&](int node) { return node == root ? 1 : node == 1 ? root : node; };
  // Null stays 0 and the root gets 1 whatever the step. With root 5 and a step of 10, node 5
  // becomes 1, node 1 becomes 41 and node 3 becomes 21.
  const auto index_of = [&](double node) {
    return node == 0 ? 0.0 : (exchanged(TruncateToInt(node)) - 1.0) * options.index_step + 1;
  };

  ValueWriter out(options.coding);
  WriteStreamHeader(out, nodes_.at(static_cast<std::size_t>(root)).type == NodeType::World, options);
  std::set<NodeType> described;
  for (int place = 1; place < static_cast<int>(nodes_.size()); ++place) {
    const Node& node = nodes_[static_cast<std::size_t>(exchanged(place))];
    const Shape& shape = shapes_.at(node.type);
    // The defaults cover the fixed fields only, so whatever a node holds beyond them belongs to
    // its variable array.
    const std::size_t variable_values = node.values.size() - shape.defaults.size();
    out.Put(FieldType::Short, static_cast<int>(node.type));
    // A layout is described once, right after the type number of the first node that has it.
    if (options.embedded_schema && described.insert(node.type).second) {
      WriteLayoutDescription(out, node.type, shape.fields.size());
    }
    if (const Field& last = shape.fields.back(); last.count == Field::kVariable) {
      // Counts elements, not doubles: 12 values of a type with three reals are 4 elements.
      out.Put(FieldType::Integer, static_cast<double>(variable_values / ValuesIn(last.type)));
    }
    // Exchanging twice leads back to `place`, so the indices rise evenly through the stream.
    out.Put(FieldType::Pointer, index_of(exchanged(place)));
    // The value of the field that `WriteLayoutDescription` puts before the others of BODY.
    if (options.embedded_schema && node.type == NodeType::Body) out.Put(FieldType::Integer, 0);

    std::span<const double> values = node.values;
    for (const Field& field : shape.fields) {
      const std::size_t count = field.count == Field::kVariable ? variable_values : field.count * ValuesIn(field.type);
      for (const double value : values.first(count)) {
        // Pointers are held as node numbers and must be renumbered like the nodes themselves;
        // other values go out as they are.
        out.Put(field.type, field.type == FieldType::Pointer ? index_of(value) : value);
      }
      values = values.subspan(count);
    }
    // Each user field holds the negative place of its node, so a value shows which node it came
    // from.
    for (int i = 0; i < options.user_fields && HasUserFields(node.type); ++i) out.Put(FieldType::Integer, -place);
  }
  // A terminator with a null index closes the stream.
  out.Put(FieldType::Short, static_cast<int>(NodeType::Terminator));
  out.Put(FieldType::Pointer, 0);
  return std::move(out).Finish();
}

Bytes TransmitBuilder::File(int root, const TransmitOptions& options) const {
  Bytes file = ByteView(TransmitTextHeader()).Copy();
  const Bytes stream = Stream(root, options);
  file.insert(file.end(), stream.begin(), stream.end());
  return file;
}

int TransmitBuilder::Line(const Zel_Point3D& origin, const Zel_Vector3D& direction) {
  return Add(NodeType::Line, {{"pvec", origin}, {"direction", direction}});
}

int TransmitBuilder::Circle(const Zel_Point3D& centre, const Zel_Vector3D& axis, const Zel_Vector3D& x_axis,
                            double radius) {
  return Add(NodeType::Circle, {{"centre", centre}, {"normal", axis}, {"x_axis", x_axis}, {"radius", radius}});
}

int TransmitBuilder::Plane(const Zel_Point3D& origin, const Zel_Vector3D& normal, const Zel_Vector3D& x_axis) {
  return Add(NodeType::Plane, {{"pvec", origin}, {"normal", normal}, {"x_axis", x_axis}});
}

int TransmitBuilder::Cylinder(const Zel_Point3D& origin, const Zel_Vector3D& axis, const Zel_Vector3D& x_axis,
                              double radius) {
  return Add(NodeType::Cylinder, {{"pvec", origin}, {"axis", axis}, {"x_axis", x_axis}, {"radius", radius}});
}

// The arrays are nodes of their own, added before the curve that points to them. `knots` holds
// distinct values and `multiplicities` how often each occurs. The vertices are counted by
// dividing: 12 doubles of dimension 4 are 3 vertices.
int TransmitBuilder::BCurve(const Spline& spline) {
  const int nurbs =
      Add(NodeType::NurbsCurve, {{"degree", spline.degree},
                                 {"n_vertices", static_cast<int>(spline.vertices.size()) / spline.dimension},
                                 {"vertex_dim", spline.dimension},
                                 {"n_knots", static_cast<int>(spline.knots.size())},
                                 {"periodic", spline.periodic},
                                 {"closed", spline.periodic},
                                 {"rational", spline.rational},
                                 {"bspline_vertices", Add(NodeType::BsplineVertices, {{"vertices", spline.vertices}})},
                                 {"knot_mult", Add(NodeType::KnotMultiplicities, {{"mult", spline.multiplicities}})},
                                 {"knots", Add(NodeType::KnotSet, {{"knots", spline.knots}})}});
  return Add(NodeType::BCurve, {{"nurbs", nurbs}});
}

int TransmitBuilder::Attribute(int owner, std::string_view name, NodeType values_type, const FieldValues& values) {
  // Counted from `IntValues`, which gives 1.
  const int field_type = static_cast<int>(values_type) - static_cast<int>(NodeType::IntValues) + 1;
  const int definition =
      Add(NodeType::AttributeDefinition,
          {{"identifier", Add(NodeType::AttributeName, {{"string", name}})}, {"fields", field_type}});
  // The former head of the owner's list is read as `next` before `Set` replaces it. After adding A
  // and then B, the owner points to B and B to A.
  const int attribute = Add(NodeType::Attribute, {{"definition", definition},
                                                  {"owner", owner},
                                                  {"next", Get(owner, "attribs")},
                                                  {"fields", Add(values_type, {{"values", values}})}});
  Set(owner, "attribs", attribute);
  return attribute;
}

int TransmitBuilder::Assembly(const std::vector<Instance>& instances) {
  const int assembly = Add(NodeType::Assembly);
  // Each new instance goes to the front of the list, so walking backwards leaves them in the given
  // order: for A and B, B is added first with no next, then A with B as its next.
  for (auto instance = instances.rbegin(); instance != instances.rend(); ++instance) {
    Set(assembly, "sub_instance",
        Add(NodeType::Instance, {{"part", instance->part},
                                 {"transform", instance->transform},
                                 {"assembly", assembly},
                                 {"next_in_part", Get(assembly, "sub_instance")}}));
  }
  return assembly;
}

int TransmitBuilder::Transform(const Zel_Vector3D& translation, double angle) {
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  // The matrix is listed row by row and acts on columns: a quarter turn gives 0 -1 0, 1 0 0, 0 0
  // 1, which takes the x axis to the y axis. The angle is in radians.
  return Add(NodeType::Transform, {{"rotation_matrix", {cosine, -sine, 0, sine, cosine, 0, 0, 0, 1}},
                                   {"translation_vector", translation},
                                   {"scale", 1}});
}

int TransmitBuilder::Partition(const std::vector<int>& bodies) {
  // Chains the bodies in the given order through their own `next` fields, so this changes nodes
  // added earlier. No bodies leave the world with a null pointer.
  for (std::size_t i = 1; i < bodies.size(); ++i) Set(bodies[i - 1], "next", bodies[i]);
  return Add(NodeType::World, {{"body", bodies.empty() ? 0 : bodies.front()}, {"alive", 1}});
}

std::string TransmitTextHeader() {
  // Fills a line with asterisks to 80 characters: the alphabet line has 54 and gets 26. The text
  // must not be longer than 80, or the unsigned difference wraps round and append throws.
  const auto padded = [](std::string line) { return line.append(80 - line.size(), '*') + "\n"; };
  return padded("**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") +
         padded("**PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789") +
         "**PART1;\nAPPL=Ostrel;\n**PART2;\nUSFLD_SIZE=0;\n**PART3;\n" + padded("**END_OF_HEADER");
}

}  // namespace ostrel::test
