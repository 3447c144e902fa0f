#pragma once

// The pictorial bitmaps of the nodes, drawn by scripts/make-icons and
// embedded in the program: decoded once and kept.

#include "CString.h"
#include "DiagramPicture.h"

#include <memory>
#include <span>

class Item;
class Project;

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

    // The folder of a diagram's own picture files: the project folder (the
    // given project's, else the owner item's) and the owner item's folder,
    // with its separator; empty without an owner item.
    static CString itemFolder(Item* owner, Project* project);
    // Whether a name read from a record can name a file of that folder: a
    // name with a separator, a drive or ".." never does, and counts as missing.
    static bool isFolderFileName(const CString& name);
    // The picture file of the folder by its bare name, read once per path,
    // size and time; null when the name is not a folder file name, the
    // folder is empty, or the file is missing or unreadable.
    static std::shared_ptr<const DiagramPicture> loadFromFolder(const CString& folder, const CString& name);
};
