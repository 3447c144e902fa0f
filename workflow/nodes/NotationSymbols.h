#pragma once

// The symbols of the notation's event nodes and the multi-instance marker,
// drawn by code on transparent pixels and kept once drawn.
//
// Event kinds 0-4 are the UML control nodes: 0 initial node (a black disc,
// 19 x 18), 1 activity final node (a ring around a disc, 19 x 19), 2 flow
// final node (a circle with a cross, 19 x 19), 3 accept event action (a
// notched box, 24 x 24) and 4 accept time event action (an hourglass,
// 24 x 24); these two lie on white, as the older nodes drew them opaque.
// Kinds 5-67 are the BPMN events, 36 x 36: a circle whose line says where
// the event stands (start thin, non-interrupting dashed, intermediate
// double, end thick) around the sign of its trigger, white for a catching
// event and black for a throwing one. A start and the interrupting start of
// an event sub-process of one trigger look alike, as do a catching
// intermediate event and the interrupting boundary event: they share one
// picture.

#include "CSize.h"
#include "DiagramPicture.h"

class NotationSymbols {
public:
    static constexpr int kEventKinds = 68;
    static constexpr int kMarkerSize = 13;

    // Where a BPMN event stands (the columns of the kinds' grid).
    enum Position {
        kStart,
        kStartInterrupting,
        kStartNonInterrupting,
        kCatching,
        kBoundaryInterrupting,
        kBoundaryNonInterrupting,
        kThrowing,
        kEnd
    };
    // What sets it off (the rows).
    enum Trigger {
        kNone,
        kMessage,
        kTimer,
        kEscalation,
        kConditional,
        kLink,
        kError,
        kCancel,
        kCompensation,
        kSignal,
        kMultiple,
        kParallelMultiple,
        kTerminate
    };

    // The picture box of a kind, which is also its node's minimum size;
    // (0, 0) outside 0-67.
    static CSize eventBox(int kind);
    // The picture of a kind; a null picture outside 0-67.
    static const DiagramPicture& eventSymbol(int kind);
    // The kind whose picture a kind shows: itself, or the one it looks like.
    static int pictureKind(int kind);
    // Trigger and position of a BPMN kind 5-67; false for any other kind.
    static bool bpmnCell(int kind, Trigger& trigger, Position& position);
    // Three black vertical bars, 13 x 13 (a swimlane of several instances).
    static const DiagramPicture& multiInstanceMarker();
};
