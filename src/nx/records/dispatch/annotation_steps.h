// The steps of a read that concern dimensions, notes, labels and symbols.

#pragma once

namespace ostrel {

struct ObjectReading;

// Every class takes these.
void TakeSymbolExtent(ObjectReading& reading);
void TakeAnnotationPieces(ObjectReading& reading);    // its texts, lines, arcs and arrows
void TakeAnnotationSettings(ObjectReading& reading);  // arrowheads, colours, and what it is attached to
void TakeDepth(ObjectReading& reading);

// These belong to single classes.
void ReadIdSymbolBox(ObjectReading& reading);
void ReadUserSymbol(ObjectReading& reading);
void TakeArrowheadClass(ObjectReading& reading);
void TakeLabelParents(ObjectReading& reading);
void TakeFrameSettings(ObjectReading& reading);

}  // namespace ostrel
