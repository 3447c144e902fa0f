#pragma once

// The site banner that the standard site template ships and the demo shows:
// a dark band with the site's title and, at its right, the eight buttons of
// the banner script (hide and show the tree, back, page address, print,
// bookmark, expand and collapse the tree), each a picture node whose scripts
// show its tooltip and call its function, as the banner page expects of
// "banner.data". Drawn with the diagram editor's own nodes and saved as the
// editor saves the banner of the home item.

#include "CString.h"

#include <ctime>

class ProcessManager;

namespace sitebanner {

// The banner's paper: the picture's size and the banner frame's height.
constexpr int kWidth = 900;
constexpr int kHeight = 64;

// The bitmaps of the buttons, as they lie in the program data's
// "images/BannerButtons/" folder; the banner copies them into the home
// item's folder, where its picture nodes find them.
extern const char* const kButtonBitmaps[8];

// Builds and saves the banner of the project's home item with the title in
// each language; buttonFolder holds the button bitmaps (with its trailing
// separator). Throws when a file cannot be copied or written.
void build(ProcessManager& manager, const CString& title, const CString& titleL2, const CString& buttonFolder,
           std::time_t clock);

} // namespace sitebanner
