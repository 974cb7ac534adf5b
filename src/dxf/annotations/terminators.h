// The marks at the ends of dimension lines and leaders, drawn with LINE, SOLID and CIRCLE entities, and the lines that
// carry them.
#pragma once

#include "dxf/writer_context.h"
#include "records/annotations.h"

namespace ostrel {

// The sizes of the terminators are divided by this factor.
inline void SetTerminatorScale(DxfWriterContext& writer, double factor) { writer.terminator_scale = factor; }

// The mark and its straight leader; an arc leader is not drawn. A terminator without a leader, or none, writes nothing.
void WriteLeaderTerminator(DxfWriterContext& writer, st_leader_terminator* terminator);

// The two marks of an angular dimension, and the arcs that carry them. Either may be absent.
void WriteAngularTerminators(DxfWriterContext& writer, st_leader_terminator* first, st_leader_terminator* second);

// The circle on which the leader lies; null for no terminator and for a leader that is no arc.
const st_circle* LeaderCircle(const st_leader_terminator* terminator);

}  // namespace ostrel
