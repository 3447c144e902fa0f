#pragma once

// The "Get" of a node's bitmap (the activity's and the work product's
// custom bitmap, the picture node's file): the chosen file is copied into
// the folder of the diagram's owner item, where the node finds it by its
// bare name.

#include "CString.h"

// The name a bitmap is stored under: a record cannot carry "," ";" ":" or
// a line end, and a node reads a name holding ".." as missing, so each of
// those characters becomes "_" (of "..", the first dot). Other names stay.
CString safeBitmapName(const CString& fileName);

// Copies the chosen file into ownerFolder (a path ending with a separator)
// under safeBitmapName of its name, the copy replacing its target whole. The
// folder's own file chosen is taken as it is, another file of that name is
// replaced only when the user agrees (33483, 33484), and a failed copy is
// told (32976). The bare name the node stores; empty when the user declined
// or the copy failed.
CString getBitmapIntoFolder(const CString& chosenPath, const CString& ownerFolder);
