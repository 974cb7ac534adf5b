// Writes Parasolid transmit data from nodes, for fixtures, examples and benchmarks. transmit_solids.h adds whole
// bodies. Lengths are metres.
//
//   TransmitBuilder builder;
//   const BuiltBody box = AddBox(builder, {0, 0, 0}, {0.1, 0.05, 0.02});
//   const Bytes section = builder.Stream(box.node);  // what a part embeds
//   const Bytes file = builder.File(box.node);       // the same behind a text header
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kernel/transmit/layout.h"
#include "util/byte_view.h"
#include "util/geometry.h"

namespace ostrel::test {

using kernel::NodeType;

enum class TransmitCoding { Neutral, Text, TypedLittleEndian, BareLittleEndian };

struct TransmitOptions {
  TransmitCoding coding = TransmitCoding::Neutral;
  // As in every release after the oldest: the stream describes its layouts, and BODY has one field more.
  bool embedded_schema = true;
  int plain_schema = 13006;  // The schema that is named when none is embedded. The layouts stay those of 13006.
  int index_step = 1;        // Spreads the node indices, to make large ones.
  int user_fields = 0;
};

// The values of one field. Numbers, characters and nodes are all kept as doubles.
struct FieldValues {
  FieldValues(double value) : values{value} {}
  FieldValues(const Zel_Point3D& point) : values{point.x, point.y, point.z} {}
  FieldValues(std::initializer_list<double> list) : values(list) {}
  FieldValues(std::vector<double> list) : values(std::move(list)) {}
  FieldValues(const std::vector<int>& list) : values(list.begin(), list.end()) {}
  FieldValues(const std::vector<Zel_Point3D>& points);
  FieldValues(std::string_view text) : values(text.begin(), text.end()) {}

  std::vector<double> values;
};

class TransmitBuilder {
 public:
  // Gives the node's number, from 1 on; 0 is the null pointer. Fields are named as in kernel/transmit/schema.h. Those
  // not given are zero, except that a sense is '+' and a tolerance is null. A node_id is handed out.
  int Add(NodeType type, std::initializer_list<std::pair<std::string_view, FieldValues>> fields = {});

  // Throws std::invalid_argument for a field that the node lacks, or the wrong number of values.
  void Set(int node, std::string_view field, const FieldValues& values);
  int Get(int node, std::string_view field) const;

  std::vector<int> NodesOf(NodeType type) const;

  // All nodes, the root first. A WORLD root makes it a partition.
  Bytes Stream(int root, const TransmitOptions& options = {}) const;
  Bytes File(int root, const TransmitOptions& options = {}) const;

  int Line(const Zel_Point3D& origin, const Zel_Vector3D& direction);
  int Circle(const Zel_Point3D& centre, const Zel_Vector3D& axis, const Zel_Vector3D& x_axis, double radius);
  int Plane(const Zel_Point3D& origin, const Zel_Vector3D& normal, const Zel_Vector3D& x_axis);
  int Cylinder(const Zel_Point3D& origin, const Zel_Vector3D& axis, const Zel_Vector3D& x_axis, double radius);

  // `vertices` are `dimension` doubles each; rational ones are homogeneous.
  struct Spline {
    int degree = 1;
    int dimension = 3;
    std::vector<double> vertices;
    std::vector<double> knots;
    std::vector<int> multiplicities;
    bool rational = false;
    bool periodic = false;
  };
  int BCurve(const Spline& spline);

  // An attribute of one field, put before the others of its owner. `values_type` is IntValues, RealValues or
  // CharValues.
  int Attribute(int owner, std::string_view name, NodeType values_type, const FieldValues& values);

  struct Instance {
    int part = 0;
    int transform = 0;
  };
  int Assembly(const std::vector<Instance>& instances);
  // A turn about z, then a move.
  int Transform(const Zel_Vector3D& translation, double angle = 0);
  int Partition(const std::vector<int>& bodies);

 private:
  struct Node {
    NodeType type = NodeType::None;
    std::vector<double> values;
  };
  struct Place {
    std::size_t offset = 0;
    std::size_t count = 0;  // 0 for the variable array.
  };
  struct Shape {
    std::vector<kernel::Field> fields;
    std::map<std::string, Place, std::less<>> places;
    std::vector<double> defaults;
  };

  const Shape& ShapeOf(NodeType type);
  Place PlaceOf(int node, std::string_view field) const;

  std::vector<Node> nodes_ = {Node{}};
  std::map<NodeType, Shape> shapes_;
  int last_identifier_ = 0;
};

// The lines that open a transmit file, up to and with "**END_OF_HEADER".
std::string TransmitTextHeader();

}  // namespace ostrel::test
