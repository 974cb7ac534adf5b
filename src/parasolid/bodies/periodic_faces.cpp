/*
 * Opens and halves faces that wrap round their surface, working from a parameter box and a loop
 * list that are read once, before the first cut. Each face is paired with its counterpart in a
 * copy of the body. Trial cuts go to that twin and stay in it, so the order of the trials matters;
 * what they answer decides which cuts the real face gets. A first cut may lay only a seam edge and
 * leave the ring in one piece, and a second cut elsewhere in the range then parts it. Two drivers
 * share these steps and differ in how much proof they ask for before they cut.
 */
#include "parasolid/bodies/periodic_faces.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "kernel/pk/topology.h"
#include "parasolid/bodies/body_conversion.h"
#include "parasolid/bodies/face_cuts.h"
#include "parasolid/faces/face_queries.h"
#include "parasolid/surfaces/bspline_surface.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

using Direction = PK_PARAM_direction_t;
using Split = PkResult<PkFaceSplit>;
using Faces = std::vector<PK_ENTITY_t>;

constexpr Direction kU = PK_PARAM_direction_u_c;
constexpr Direction kV = PK_PARAM_direction_v_c;

// The sign of the length does not matter. With a tolerance of 1e-5, an interval from 1 to 1 + 2 pi
// is a full turn just as 0 to 2 pi is.
bool IsFullTurn(PK_INTERVAL_t angles, double tolerance) {
  return std::abs(std::abs(angles.Length()) - kTwoPi) < tolerance;
}
bool GaveFaces(const Split& split) { return !split->new_faces.empty(); }
bool GaveEdges(const Split& split) { return !split->new_edges.empty(); }
bool IsClosed(const PkSplineDirection& direction) { return direction.is_closed || direction.is_periodic; }
bool ReadsFullTopology() { return CurrentOptions().xmt.read_topo == 2; }

bool IsHugeLoop(PK_ENTITY_t loop) {
  return std::ranges::any_of(PK_LOOP_ask_edges(loop).value, [](PK_ENTITY_t edge) {
    // A tolerant edge has no curve, so the null test must come before the question about size.
    const PK_ENTITY_t curve = PK_EDGE_ask_curve(edge).value;
    return curve != PK_ENTITY_null && PkCurveIsHuge(curve);
  });
}

// Cuts each face of a list, and adds the pieces to it.
void CutAll(Faces& faces, Direction direction, double value) {
  // The count is fixed before the loop, so pieces appended in this pass are not cut again at the
  // same value. The index stays valid when the growing list moves its storage, which an iterator
  // would not.
  for (std::size_t i = 0, count = faces.size(); i < count; ++i) {
    AppendTagStep(faces, SplitPkFaceAtParam(faces[i], direction, value)->new_faces);
  }
}

// One face with its twin, and the procedures that both drivers have.
class FaceSplitter {
 public:
  // Members are initialised in the order of their declaration below, so `found_box_` has to stay
  // ahead of `box_`, which copies from it. The box is not read again after a cut: all later
  // parameters refer to the uncut face.
  FaceSplitter(PK_ENTITY_t face, PK_ENTITY_t twin, bool second_cuts)
      : face_(face),
        twin_(twin),
        second_cuts_(second_cuts),
        class_(UnderlyingPkClass(PK_FACE_ask_surf(face).value)),
        found_box_(PK_FACE_find_uvbox(face)),
        box_(found_box_.value),
        loops_(PK_FACE_ask_loops(face).value) {}

 protected:
  // A first cut, and the one that follows it.
  struct Plan {
    double first = 0;
    double second = 0;
    Split answer;
  };

  const PK_INTERVAL_t& Side(Direction direction) const { return direction == kU ? box_.u : box_.v; }
  double At(Direction direction, double share) const { return ShareOfSum(Side(direction), share); }
  // The method is const for this object only. The kernel face behind `twin_` is really cut, and
  // later trials meet the edges that this one leaves.
  Split Trial(Direction direction, double value) const { return SplitPkFaceAtParam(twin_, direction, value); }
  Split Cut(Direction direction, double value) const { return SplitPkFaceAtParam(face_, direction, value); }
  bool HasHugeLoop() const { return std::ranges::any_of(loops_, IsHugeLoop); }

  // Gives all pieces besides the face.
  Faces FollowUp(const Split& cut, Direction direction, double value) const {
    // The second cut has to reach the pieces of the first as well as the face, since either may
    // still span the value. The face itself is not in the result, so callers that go on cutting
    // add it themselves.
    if (second_cuts_) return CutPiecesAndFace(face_, cut->new_faces, direction, value);
    return {cut->new_faces.begin(), cut->new_faces.end()};
  }

  // False when the first cut is refused.
  bool CutTwice(Direction direction, double first, double second) const {
    const Split cut = Cut(direction, first);
    if (cut) FollowUp(cut, direction, second);
    return static_cast<bool>(cut);
  }

  // Splits at the low end or, when that is not on the face, at a quarter.
  Plan Open(PK_ENTITY_t face, Direction direction) const {
    // For a box from 0 to 2 pi this plans cuts at 0 and pi, or at pi/2 and 3 pi/2 when 0 is not on
    // the face. Any other refusal keeps the first plan, and the caller sees it in the answer.
    Plan plan{Side(direction).low, At(direction, 0.5), SplitPkFaceAtParam(face, direction, Side(direction).low)};
    if (plan.answer.error != PK_ERROR_not_on_face) return plan;
    return {At(direction, 0.25), At(direction, 0.75), SplitPkFaceAtParam(face, direction, At(direction, 0.25))};
  }

  PK_LOOP_type_t TypeOf(PK_ENTITY_t loop) const {
    constexpr double kAbsurd = 100000.0;
    // With a single loop, a box that reaches beyond the limit settles the type without asking the
    // kernel. A bound of 250000 gives the error type when there is one loop, but with two loops
    // the kernel is still asked.
    const double reach =
        std::max({std::abs(box_.u.low), std::abs(box_.u.high), std::abs(box_.v.low), std::abs(box_.v.high)});
    return loops_.size() == 1 && reach > kAbsurd ? PK_LOOP_type_error_c : PK_LOOP_ask_type(loop).value;
  }

  void CountLoops() {
    for (const PK_ENTITY_t loop : loops_) {
      const PK_LOOP_type_t type = TypeOf(loop);
      if (IsBoundaryLoopType(type)) ++boundary_loops_;
      if (type == PK_LOOP_type_unclear_c) has_error_loop_ = true;
    }
    // A lone loop counts as 0 or 1 so far. Adding 2 makes it 2 or 3, so it cannot pass for the
    // single boundary that lets a face stay whole.
    if (loops_.size() == 1 && found_box_.error == PK_ERROR_system_error) boundary_loops_ += 2;
  }

  PK_BSURF_sf_t BsurfForm() const {
    const PK_ENTITY_t surface = PK_FACE_ask_surf(face_).value;
    // An offset has no spline form of its own here, so the closed and periodic flags are taken
    // from the surface beneath it.
    return PK_BSURF_ask(IsOffsetOfBsurf(surface) ? PK_OFFSET_ask(surface)->underlying_surface : surface).value;
  }

  // A cylinder between two circles that the kernel will not halve until they have vertices. Tells whether it is done.
  bool SplitCirclePair() const {
    if (class_ != PK_CLASS_cyl) return false;
    int circles = 0;
    for (const PkTags loops = PK_FACE_ask_loops(twin_).value; const PK_ENTITY_t loop : loops) {
      if (IsHugeLoop(loop)) break;
      const PK_ENTITY_t edge = OnlyEdgeOfWindingLoop(loop);
      if (edge != PK_ENTITY_null && CurveClassOfEdge(edge) == PK_CLASS_circle) ++circles;
    }
    if (circles != 2) return circles == 4;
    // The first trial lays the seam and the second should part the twin. If it does, the ordinary
    // cuts will work and the edges of the real face need no extra vertices.
    static_cast<void>(Trial(kU, box_.u.low));
    if (GaveFaces(Trial(kU, At(kU, 0.5)))) {
      twin_is_halved_ = true;
      return false;
    }
    for (const PK_ENTITY_t loop : loops_) {
      const PK_ENTITY_t edge = OnlyEdgeOfWindingLoop(loop);
      if (edge == PK_ENTITY_null) continue;
      // Each circle that is still a whole loop gets a vertex half way round. Two circles counted
      // on the twin and two split here make 4, which is the sign of success; the cuts below come
      // after this because they depend on those vertices.
      static_cast<void>(PK_EDGE_split_at_param(edge, kPi));
      if (CurveClassOfEdge(edge) == PK_CLASS_circle) ++circles;
    }
    static_cast<void>(Cut(kU, box_.u.low));
    static_cast<void>(Cut(kU, At(kU, 0.5)));
    return circles == 4;
  }

  void SplitSphere() const {
    if (class_ != PK_CLASS_sphere) return;
    Faces pieces;
    // The cuts lie at quarters of `whole` counted from 0, not from the low end of the box. For 2
    // pi they are at 0, pi/2, pi and 3 pi/2. All four go to the same face, and what each one parts
    // off is collected.
    const auto quarter = [](PK_ENTITY_t face, Direction direction, double whole, Faces& collected) {
      for (int i = 0; i < 4; ++i)
        AppendTagStep(collected, SplitPkFaceAtParam(face, direction, whole * i / 4)->new_faces);
    };
    // The small allowance lets an exact half turn through despite rounding: a box from 0 to pi
    // qualifies.
    if (CurrentOptions().xmt.allow_no_manifold_solids == 2 && std::abs(box_.u.Length()) + 1e-8 > kPi) {
      quarter(face_, kU, kTwoPi, pieces);
    }
    if (IsFullTurn(box_.u, 1e-7) || box_.u.high > kTwoPi) quarter(face_, kU, box_.u.Length(), pieces);
    if (!IsFullTurn(box_.v, 1e-7)) return;
    Faces finer;
    for (const PK_ENTITY_t piece : pieces) quarter(piece, kV, box_.v.Length(), finer);
  }

  void SplitTorus() const {
    // A box from 0 to 2 pi is cut at 0 and then at pi if the twin accepts the low end. The other
    // trials run in turn only until one is accepted, because || stops there.
    const bool at_low_end = static_cast<bool>(Trial(kU, box_.u.low));
    Split cut;
    if (at_low_end || Trial(kU, At(kU, 0.5)) || Trial(kU, At(kU, 0.25)))
      cut = Cut(kU, at_low_end ? box_.u.low : At(kU, 0.5));
    Faces pieces = FollowUp(cut, kU, At(kU, at_low_end ? 0.5 : 0.75));
    pieces.push_back(face_);

    if (std::abs(box_.v.Length()) > kTwoPi - 1e-5) {
      // The loop runs over a copy because new pieces are appended to the list inside it, which
      // would invalidate its iterators.
      for (const PK_ENTITY_t piece : Faces(pieces)) {
        Split opened = SplitPkFaceAtParam(piece, kV, box_.v.low);
        if (!opened) opened = SplitPkFaceAtParam(piece, kV, At(kV, 0.5));
        if (!opened) opened = SplitPkFaceAtParam(piece, kV, At(kV, 0.25));
        Faces halves(opened->new_faces.begin(), opened->new_faces.end());
        // For a tube from -pi to pi the ends add up to 0, so every share of the sum is 0. The seam
        // goes in at -pi and this cut falls at 0, just half way round.
        if (second_cuts_) halves = CutPiecesAndFace(piece, opened->new_faces, kV, At(kV, 0.5));
        pieces.insert(pieces.end(), halves.begin(), halves.end());
      }
    }
    if (!ReadsFullTopology()) return;
    // A face may run across the seam, such as one from 3 pi/2 to 5 pi/2, and is then divided at 2
    // pi. In v the same is done at pi and at 2 pi, the second pass also reaching the pieces of the
    // first.
    if (box_.u.high > kTwoPi) CutAll(pieces, kU, kTwoPi);
    if (box_.v.high > kPi) {
      CutAll(pieces, kV, kPi);
      CutAll(pieces, kV, kTwoPi);
    }
  }

  PK_ENTITY_t face_;
  PK_ENTITY_t twin_;
  bool second_cuts_;
  PK_CLASS_t class_;
  PkResult<PK_UVBOX_t> found_box_;
  PK_UVBOX_t box_;
  PkTags loops_;
  int boundary_loops_ = 0;
  bool has_error_loop_ = false;
  // The trial of the circle pair has shown that the face can be halved, and left the twin of no use for another.
  mutable bool twin_is_halved_ = false;

 private:
  static PK_ENTITY_t OnlyEdgeOfWindingLoop(PK_ENTITY_t loop) {
    const PkTags edges = PK_LOOP_ask_edges(loop).value;
    return edges.size() == 1 && PK_LOOP_ask_type(loop).value == PK_LOOP_type_winding_c ? edges.front() : PK_ENTITY_null;
  }
};

class FullSplitter : public FaceSplitter {
 public:
  using FaceSplitter::FaceSplitter;

  void Run() {
    // Faces with huge edges are left alone unless the full topology is read.
    if (!ReadsFullTopology() && HasHugeLoop()) return;
    CountLoops();
    // One boundary loop normally means that the face needs no cut. Other counts go by surface
    // class, and a round surface goes there too when its box or a trial shows that it wraps all
    // the same.
    if (boundary_loops_ != 1 || (IsRoundClass(class_) && WrapsDespiteOneLoop())) {
      SplitByClass();
    } else if (has_error_loop_) {
      SplitSphere();
    }
  }

 private:
  bool WrapsDespiteOneLoop() const {
    // The box tests come first because they cost the twin nothing. The trial is made only when
    // they all fail, and more than two new pieces from one cut tell that the face goes round.
    return box_.u.high > kTwoPi || IsFullTurn(box_.u, 1e-5) || IsFullTurn(box_.v, 1e-5) ||
           Trial(kU, At(kU, 0.25))->new_faces.size() > 2;
  }

  void SplitByClass() const {
    switch (class_) {
      case PK_CLASS_cyl:
      case PK_CLASS_cone:
        return SplitCylinder();
      case PK_CLASS_sphere:
        return SplitSphere();
      case PK_CLASS_torus:
      case PK_CLASS_spun:
        return SplitTorus();
      case PK_CLASS_bsurf:
        return SplitBsurf();
      case PK_CLASS_blendsf:
      case PK_CLASS_swept:
      case PK_CLASS_fsurf:
        if (!GaveEdges(StepU())) StepV();
        return;
      default:
        return;
    }
  }

  void SplitCylinder() const {
    // When the full topology is read, a finished pair still goes on, since the cut at 2 pi further
    // down may be due.
    if (SplitCirclePair() && !ReadsFullTopology()) return;
    Split cut = Cut(kU, box_.u.low);
    // This must be worked out before the retry below, while `cut` still tells whether the low end
    // was accepted. For 0 to 2 pi the pairs are 0 with pi, and pi/2 with 3 pi/2.
    const double second = At(kU, cut ? 0.5 : 0.75);
    if (!cut) cut = Cut(kU, At(kU, 0.25));
    Faces pieces = cut ? FollowUp(cut, kU, second) : Faces();
    pieces.push_back(face_);
    if (ReadsFullTopology() && box_.u.high > kTwoPi) CutAll(pieces, kU, kTwoPi);
  }

  void SplitBsurf() const {
    const PK_BSURF_sf_t form = BsurfForm();
    if (!IsClosed(form.u)) return StepV();
    const Split trial = StepU();
    // With u closed, v gets its turn only if u gave no edge, and then only if v is closed too or
    // the trial in u was refused.
    if (!GaveEdges(trial) && (IsClosed(form.v) || !trial)) StepV();
  }

  // Gives the answer of the trial.
  Split StepU() const {
    const Plan plan = Open(twin_, kU);
    // New edges on the twin are proof enough here: the same two cuts are then repeated on the real
    // face.
    if (GaveEdges(plan.answer)) CutTwice(kU, plan.first, plan.second);
    return plan.answer;
  }

  void StepV() const {
    // Unlike the step in u, this opens the real face at once, without a trial.
    const Plan plan = Open(face_, kV);
    if (GaveEdges(plan.answer)) FollowUp(plan.answer, kV, plan.second);
  }
};

class DefaultSplitter : public FaceSplitter {
 public:
  using FaceSplitter::FaceSplitter;

  void Run() {
    if (HasHugeLoop()) return;
    CountLoops();
    for (const PK_ENTITY_t loop : loops_) {
      const bool is_doubtful = HasDoubtfulEdge(loop);
      // Raising the count to at least 2 sends a face with a single doubtful loop to the class
      // rules. A vertex loop only sets the mark and does not change the count.
      if (is_doubtful) boundary_loops_ = std::max(boundary_loops_, 2);
      if (is_doubtful || TypeOf(loop) == PK_LOOP_type_vertex_c) marked_ = true;
    }
    const bool is_straight = class_ == PK_CLASS_cyl || class_ == PK_CLASS_cone;
    if (boundary_loops_ == 1 && !has_error_loop_ && is_straight && WrapsDespiteOneLoop()) {
      forced_ = true;
      // Any count other than 1 passes the test below. The flag tells SplitCylinder that wrapping
      // is already proved, so that it does not consult the twin again.
      boundary_loops_ = 0;
    }
    if (boundary_loops_ != 1 || has_error_loop_) SplitByClass();
  }

 private:
  // A tolerant edge, or on a torus a closed one among others.
  bool HasDoubtfulEdge(PK_ENTITY_t loop) const {
    const PkTags edges = PK_LOOP_ask_edges(loop).value;
    return std::ranges::any_of(edges, [&](PK_ENTITY_t edge) {
      const auto vertices = PK_EDGE_ask_vertices(edge).value;
      return CurveClassOfEdge(edge) == PK_CLASS_null ||
             (class_ == PK_CLASS_torus && edges.size() >= 2 && vertices[0] == vertices[1]);
    });
  }

  bool WrapsDespiteOneLoop() const {
    // More than two pieces prove wrapping. A single new piece counts only if the box ends at 2 pi
    // and that piece parts once more at the low end, which is a further cut in the twin.
    const PkTags pieces = Trial(kU, At(kU, 0.25))->new_faces;
    return pieces.size() > 2 || (pieces.size() == 1 && std::abs(box_.u.high - kTwoPi) < 1e-7 &&
                                 GaveFaces(SplitPkFaceAtParam(pieces.front(), kU, box_.u.low)));
  }

  void SplitByClass() const {
    switch (class_) {
      case PK_CLASS_cyl:
      case PK_CLASS_cone:
        return SplitCylinder();
      case PK_CLASS_sphere:
        return SplitSphere();
      case PK_CLASS_torus:
        return SplitTorus();
      case PK_CLASS_spun:
        return SplitSpun();
      case PK_CLASS_bsurf:
        return SplitBsurf();
      case PK_CLASS_blendsf:
      case PK_CLASS_swept:
      case PK_CLASS_fsurf:
        return SplitProcedural();
      default:
        return;
    }
  }

  void SplitCylinder() const {
    if (SplitCirclePair()) return;
    // The twin already carries the cuts that proved the case, so another trial on it would
    // mislead. The real face is cut without one.
    if (forced_ || twin_is_halved_) {
      FollowUp(Cut(kU, box_.u.low), kU, At(kU, 0.5));
    } else if (const Split trial = Trial(kU, box_.u.low)) {
      // A trial that was accepted but parted nothing leaves the face whole, unless a loop was
      // marked.
      if (marked_ || GaveFaces(trial)) CutTwice(kU, box_.u.low, At(kU, 0.5));
    } else if (GaveFaces(Trial(kU, At(kU, 0.25)))) {
      CutTwice(kU, At(kU, 0.25), At(kU, 0.75));
    }
  }

  bool TwinSpansSurface() const {
    const PK_UVBOX_t own = PK_SURF_ask_uvbox(PK_FACE_ask_surf(twin_).value).value;
    // This is the box of the twin as it stands after the trial cuts, not the one measured at the
    // start.
    const PK_UVBOX_t box = PK_FACE_find_uvbox(twin_).value;
    const auto same = [](PK_INTERVAL_t a, PK_INTERVAL_t b) {
      return std::abs(a.low - b.low) < 1e-4 && std::abs(a.high - b.high) < 1e-4;
    };
    return same(own.u, box.u) || same(own.v, box.v);
  }

  void SplitBsurf() const {
    const PK_BSURF_sf_t form = BsurfForm();
    if (!IsClosed(form.u)) return IsClosed(form.v) ? StepV(false) : void();
    const Plan plan = Open(twin_, kU);
    if (GaveEdges(plan.answer)) {
      // The span has to be read before the next trial, which cuts the twin again and could shrink
      // its box.
      const bool spans = TwinSpansSurface();
      if (GaveFaces(Trial(kU, plan.first)) || spans) CutTwice(kU, plan.first, plan.second);
    } else if (IsClosed(form.v) || !plan.answer) {
      StepV(true);
    }
  }

  void SplitProcedural() const {
    const Plan plan = Open(twin_, kU);
    // A parted twin is passed on to v like one without edges. If the trial laid only a seam, just
    // an unmarked blend is cut, and swept and foreign surfaces stay whole.
    if (!GaveEdges(plan.answer) || GaveFaces(plan.answer)) return StepV(false);
    if (class_ == PK_CLASS_blendsf && !marked_) CutTwice(kU, plan.first, plan.second);
  }

  void StepV(bool is_bsurf_closed_in_u) const {
    // A cut that is accepted but parts nothing ends the matter, and the real face is not touched.
    // Going on means that the trial was refused or did part the twin.
    if (const Split trial = Trial(kV, box_.v.low); trial && !GaveFaces(trial)) return;
    const Split cut = Cut(kV, box_.v.low);
    if (cut.error != PK_ERROR_not_on_face) {
      if (GaveFaces(cut) || is_bsurf_closed_in_u) FollowUp(cut, kV, At(kV, 0.5));
      return;
    }
    const Split trial = Trial(kV, At(kV, 0.25));
    // A spline surface that is closed only in v is cut at a quarter even though the trial there
    // was refused.
    const bool insists = class_ == PK_CLASS_bsurf && !is_bsurf_closed_in_u && !trial;
    if (GaveFaces(trial) || insists) FollowUp(Cut(kV, At(kV, 0.25)), kV, At(kV, 0.75));
  }

  void SplitSpun() const {
    // A spun face that makes nearly a full turn in either direction follows the torus rules. The
    // rest of this method handles partial ones, in v only.
    if (std::max(std::abs(box_.u.Length()), std::abs(box_.v.Length())) > kTwoPi - 1e-6) return SplitTorus();
    Plan plan{box_.v.low, At(kV, 0.5), Trial(kV, box_.v.low)};
    if (!plan.answer) plan = {At(kV, 0.25), At(kV, 0.75), Trial(kV, At(kV, 0.5))};
    if (!GaveFaces(plan.answer)) {
      if (!GaveEdges(plan.answer)) return;
      if (boundary_loops_ > 0 || CountFaceLoops(twin_) <= 1) {
        // The first trial left its edge in the twin. Asking for the same value again shows whether
        // the twin now comes apart there, and only then is the real face cut.
        if (GaveFaces(Trial(kV, plan.first))) CutTwice(kV, plan.first, plan.second);
        return;
      }
      if (!GaveFaces(Trial(kV, box_.v.low))) return;
    }
    // The second pair is tried only when the very first cut was refused, so the face is still
    // uncut at that point.
    if (!CutTwice(kV, box_.v.low, At(kV, 0.5))) CutTwice(kV, At(kV, 0.25), At(kV, 0.75));
  }

  bool marked_ = false;
  bool forced_ = false;
};

template <typename Splitter>
void SplitPeriodicFaces(PK_ENTITY_t body, bool second_cuts) {
  const PK_ENTITY_t trial_body = PK_ENTITY_copy(body).value;
  // Both lists are taken before any cut, so pieces made on the way are not visited. Faces are
  // paired by position, which relies on the copy listing them in the order of its source.
  const PkTags faces = PK_BODY_ask_faces(body).value;
  const PkTags twins = PK_BODY_ask_faces(trial_body).value;
  for (std::size_t i = 0; i < std::min(faces.size(), twins.size()); ++i) {
    // No rule cuts a plane, and tracing the loops of one only to learn that would cost the most.
    if (SurfaceClassOfFace(faces[i]) != PK_CLASS_plane) Splitter(faces[i], twins[i], second_cuts).Run();
  }
  // The twins live in this body, so it can go only after the last face has been handled.
  DeletePkEntity(trial_body);
}

}  // namespace

void SplitPeriodicFacesFull(PK_ENTITY_t body, bool second_cuts) { SplitPeriodicFaces<FullSplitter>(body, second_cuts); }

void SplitPeriodicFacesDefault(PK_ENTITY_t body, bool second_cuts) {
  SplitPeriodicFaces<DefaultSplitter>(body, second_cuts);
}

}  // namespace ostrel
