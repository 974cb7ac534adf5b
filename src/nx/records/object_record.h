// The common record into which an NX object of any class is read (see read_object.h).
//
// A class fills the few members that it has and leaves the others at their defaults, so one member can serve
// several classes; the comments say what it holds for each. "Object" means an index into the object table, where 0
// and -1 both stand for none. The record is a plain value: a copy owns its lists. An empty record allocates nothing.

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nx/partfile/display_header.h"
#include "nx/partfile/object_kind.h"
#include "nx/partfile/type_map.h"
#include "nx/records/appearance/display_codes.h"
#include "nx/records/tables/component_instance.h"
#include "nx/records/text_run.h"
#include "nx/records/views/camera_block.h"
#include "parasolid/ug_session.h"
#include "util/geometry.h"

namespace ostrel {

class UgRecordInfo;

// Made once, so that a new record only copies it.
inline constexpr UgLayerFlags kAllUgLayers = AllUgLayers();

struct UgPen {
  int32_t colour = 0;
  int32_t font = kUgDefaultFont;
  int32_t width = kUgDefaultWidth;

  bool operator==(const UgPen&) const = default;
};

// The line or arc objects that an annotation is drawn with, and the role code of each.
struct UgAnnotationPieces {
  std::vector<int32_t> objects;
  std::vector<int32_t> roles;
};

// The grid of an old tabular note (TABNOT_entity).
struct UgTableGrid {
  std::vector<double> widths;
  std::vector<double> heights;
  std::vector<int32_t> cells;
};

// One section of a tabular note or parts list (TABNOT_section).
struct UgTableSection {
  std::vector<int32_t> columns;
  std::vector<int32_t> rows;
  int32_t corner = 0;                // the corner that lies on the anchor, 1 (top left) to 4
  std::array<int32_t, 2> colours{};  // of the borders
};

struct UgTableCell {
  // Positions in `attributes`.
  static constexpr size_t kTextHeight = 1;
  static constexpr size_t kTextAngle = 3;
  static constexpr size_t kTextX = 6;  // from the table's top left corner
  static constexpr size_t kTextY = 7;

  // Positions in `codes`.
  static constexpr size_t kVerticalJustification = 0;    // 1 top, 2 middle, 3 bottom
  static constexpr size_t kHorizontalJustification = 1;  // 1 left, 2 centre, 3 right
  static constexpr size_t kTextFlag = 2;
  static constexpr size_t kUnderline = 3;
  static constexpr size_t kSecondEdgeStyle = 4;  // 0: the lower edge is not drawn
  static constexpr size_t kEndEdgeStyle = 5;     // 0: the right edge is not drawn

  std::vector<double> attributes;  // nine, or none
  std::vector<int32_t> mergeIds;   // the cells that are merged with this one
  std::string text;                // also the template of a PMTEXT object
  int32_t word = 0;
  std::array<int32_t, 2> colours{};  // of the lower and the right edge; 0 means the section's
  std::array<int32_t, 6> codes{3, 3, 1, 0, 1, 1};
};

struct UgObjectRecord {
  // Positions in `viewBounds`.
  static constexpr size_t kMinX = 0;
  static constexpr size_t kMaxX = 1;
  static constexpr size_t kMinY = 2;
  static constexpr size_t kMaxY = 3;

  // Positions in `cellSize`.
  static constexpr size_t kCellIndex = 0;
  static constexpr size_t kCellExtent = 1;
  static constexpr size_t kCellOffset = 2;

  // The position in `annotationValues2` that is -1 when a leader has a circle.
  static constexpr size_t kLeaderCircle = 4;

  // ---- Every object ----

  ObjectKind entityKind = ObjectKind::UNKNOWN;
  std::string name;                      // the object's name, or its one text
  std::vector<std::string> labelBlocks;  // string attributes: title and value in turn
  int32_t colour = 0;                    // index into the shared colour table
  int32_t layer = 0;                     // 1 to 256, or 0; of a datum of kind 3 to 5, its value
  int32_t lineFont = kUgDefaultFont;     // 1 to 7; 8 is the default, solid
  int32_t lineWidth = kUgDefaultWidth;   // width class, 0 to 3
  int32_t blanked = 8;                   // 1 hidden, 0 shown, 8 for a class without display values
  int32_t headerClass = 8;               // 2 or 3; an object of class 3 is drawn only as a part of another
  uint8_t statusFlag = 0;                // 1: the object shows in its own view only
  int32_t textValue = 0;                 // the view that owns the object; of a datum, its kind (1 to 5)
  int32_t viewId = 0;                    // the MATRIX object that orients this one (not a view)
  std::vector<int32_t> textList3;        // the views that hide the object
  // No entry, or one whose items are the stretches of the curve that single views erase or restyle.
  std::vector<UgComponentInstance> annotationEntries;
  std::vector<double> spareList5;  // the doubles of the header sub-records; of a camera, its matrix

  // ---- Other objects that this one names ----

  int32_t targetRef = 0;      // the one object that this one stands for or points at
  int32_t linkedRef = 0;      // a symbol's master, a value object, a section's owner; of SYMBOL_master, its number
  int32_t secondRef = 0;      // the second object of a subfeature; converters note an object's own index here
  int32_t anchorPoint = 0;    // the annotation point that places an annotation
  int32_t assocObject = 0;    // the first object that an annotation is attached to
  int32_t relatedObject = 0;  // what a PMTEXT shows; the cell that holds a cell's text; an image's definition
  int32_t labelValue1 = 0;    // a reference of unknown meaning; of a tolerance instance, its first own reference
  int32_t labelValue2 = 0;    // the text data reference of a PMI annotation
  int32_t labelValue3 = 0;    // the symbol data reference; of a datum, its label
  int32_t labelValue4 = 0;    // the object that names a user symbol; of a section segment, its curve
  int32_t labelValue5 = 0;    // the object that owns a curve; of a text, its last PMTEXT
  int32_t labelValue6 = 0;    // the SCALAR that holds an attribute's value
  int32_t spareValue1 = 0;    // of a tolerance instance: the annotation point of its PMI header
  int32_t spareValue2 = 0;    // of a tolerance instance: its header's `targetRef`; of a feature, its last reference
  int32_t spareValue3 = 0;    // of a tolerance instance: its header's `linkedRef`
  int32_t spareValue4 = 0;    // of a tolerance instance: its header's `labelValue2`
  int32_t facetValue = 0;     // the owner of a facet body
  int32_t materialRef = 0;    // the material of a body or face
  int32_t textureRef = 0;     // the texture of a body or face

  std::vector<int32_t> refs;       // leaders; a leader's points; section segments; cut bodies; a frame's slots
  std::vector<int32_t> textList1;  // members and attribute objects
  std::vector<int32_t> textList2;  // symbol holders; of a datum reference frame, three blocks of ten
  std::vector<int32_t> textList4;  // the views of a sheet (its own first), layout or set; PMI members
  std::vector<int32_t> rowList;    // the SOLVIEW objects of a body; a group's members; the cells of a row or column
  std::vector<int32_t> spareList;  // every object that an annotation is attached to

  // ---- Sheets ----

  UgUnits unit = UgUnits::Millimetre;  // of the sheet, which need not be the part's
  double sheetHeight = 0.0;            // also of an image
  double sheetWidth = 0.0;             // also of an image; of a cylindrical tolerance dimension, its value
  std::vector<double> viewList;  // x, y of each view of `textList4` from the second on; of a clip plane, its 37 values

  // ---- Views ----

  UgTypeCode viewType = UgTypeCode::Unknown;
  double scale = 1.0;
  Zel_Point3D viewPoint;  // the model point that lies at the view's position on the sheet; of a route, its point
  double originX = 0.0;   // minus the centre of the frame, in view axes; of a user symbol or PMI text box, its width
  double originY = 0.0;   // the same for y; the height
  std::array<double, 4> viewBounds{};        // the frame about its centre, unscaled
  std::vector<int32_t> boundary;             // the curve or the points that bound a detail view
  int16_t shortValue = 0;                    // above 0: the view shows no bodies
  int32_t annotationValue1 = 0;              // of a sheet's own view: that sheet
  int32_t annotationValue2 = 0;              // 1 when `annotationValue1` is set
  int32_t viewFlag = 0;                      // 1: `layerVisible` is the view's own mask
  UgLayerFlags layerVisible = kAllUgLayers;  // the first flag is -1 for a view without a mask
  UgCameraBlock cameraBlock;

  // ---- Geometry ----

  Zel_Point3D point;               // of a point or annotation point; the anchor of a PMI annotation
  std::vector<double> lineCoords;  // of a LINE: start and end
  std::vector<double> finishList;  // the defining values of a conic or pattern
  int32_t annotationValue3 = 1;    // 0: the conic is not drawn

  // ---- Texts ----

  std::vector<std::string> strings;  // the lines of a text object; title and value of an attribute definition
  std::vector<UgTextRun> textRuns;   // the texts of an annotation
  std::vector<double> textDoubles;   // of a text object: its ten stored floats
  double textFactor = 0.0;           // height of a frame, in character heights

  // ---- The lines, arcs and arrows of an annotation ----

  UgAnnotationPieces objectArrays;             // line pieces; of a datum target, its points
  UgAnnotationPieces labelArrays;              // arc pieces; the parents of a label
  std::vector<int32_t> annotationList2;        // the line pieces as stored: object, role and one more value for each
  std::vector<double> textList5;               // x, y, radius of each arc piece
  std::vector<double> textList6;               // of an arc piece: start and end angles in turn
  std::vector<double> textList7;               // of a line piece: x1, y1, x2, y2 of each stroke
  std::vector<double> segments;                // six for each arrow (tip x, y, ..., angle, size); 35 of a section line
  std::vector<double> arrowSizes;              // the settings of a label, which begin with its arrow length
  std::vector<double> depthValues;             // the last one is the annotation's depth
  int32_t arrowType1 = kUnknownArrowheadType;  // stored arrowhead type of the first end
  int32_t arrowType2 = kUnknownArrowheadType;  // of the second end
  double arrowLength = 0.0;                    // of a SCALAR, its value
  double arrowAngle = 0.0;                     // included angle, in radians
  double elbowLength = 0.0;                    // of a leader's stub
  double circleDiameter = 0.0;                 // of the circle at a leader's elbow
  double leaderValue = 0.0;                    // the angle of a user symbol or leader
  int32_t annotationCode4 = 0;                 // direction of the stub; 2 is forward
  int32_t annotationValue6 = 1;                // which ends of a dimension line have an arrow; 1 is both
  int32_t annotationValue7 = 0;                // where the arrows of a dimension are placed
  // Three pairs of flags: extension lines shown, dimension lines shown, side of the stub. See also kLeaderCircle.
  std::array<int32_t, 6> annotationValues2{};
  UgPen lineStyle1;  // arrowheads
  UgPen lineStyle2;  // extension lines
  UgPen lineStyle3;  // dimension lines
  // Nothing is drawn in these two, but they take their places in the colour table.
  int32_t extraColour = 0;
  int32_t textColour = 0;

  // ---- Symbols and PMI ----

  double symbolScale = 1.0;          // of a user symbol
  double textScale = 1.0;            // the size of an ID symbol
  std::vector<double> targetPoints;  // the box of an ID symbol or target; the values of a tolerance dimension
  std::string text;                  // of a symbol master: its name
  std::array<std::vector<int32_t>, 3> textLists;  // of a symbol master: its three lists of members
  std::string mainText;                           // of a symbol's text: its name
  int32_t mainTextRef = 0;                        // of a symbol's text: the note that shows it
  int32_t headerExtra3 = 0;                       // of a control frame: 1 when its values are in millimetres
  int32_t frameRows = 1;                          // of a control frame: 1 or 2
  int32_t symbolCode = 0;                         // of a datum target: its decimals code

  // ---- Tables ----

  int32_t tableAnchor = 0;  // the annotation point that places a table
  UgTableGrid tableArrays;
  UgTableSection tableSection;
  std::array<double, 3> cellSize{};  // of a row or column; offsets add up, and are negative for rows
  UgTableCell tableCell;

  // ---- Materials ----

  std::shared_ptr<const UgRecordInfo> info;  // null but for a material or texture; see record_info.h
};

}  // namespace ostrel
