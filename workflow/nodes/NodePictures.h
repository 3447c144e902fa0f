#pragma once

// The pictorial bitmaps of the nodes, drawn by scripts/make-icons and
// embedded in the program: decoded once and kept.

#include "DiagramPicture.h"

#include <span>

class NodePictures {
public:
    // The artistic activity plaque of a style 0-4 (38 x 24); a null picture
    // for any other style.
    static const DiagramPicture& activityPlaque(int style);
    // The work product node's artistic picture of a picture index (0-2 the
    // pages, 10-14 the spreadsheet, text, tower, gear and board); a null
    // picture for any other index.
    static const DiagramPicture& workProductPicture(int pictureIndex);
    // The role node's person of a role kind 1-3 (42 x 36); a null picture
    // for any other kind.
    static const DiagramPicture& rolePerson(int kind);
    // A PNG (or any picture gdk-pixbuf reads) from its bytes; a null picture
    // when they do not decode.
    static DiagramPicture decode(std::span<const unsigned char> bytes);
};
