#pragma once

// Probing the pixels of a picture the painter drew into.

#include "CRect.h"
#include "DiagramPicture.h"
#include "TempDir.h"

#include <cstdlib>
#include <string>

// The smallest rectangle holding every pixel that differs from the
// background (empty when there is none).
inline CRect inkBox(const DiagramPicture& picture, COLORREF background) {
    CRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != background || picture.alpha(x, y) != 255)
                box = box | CRect(x, y, x + 1, y + 1);
    return box;
}

// The same within an area of the picture.
inline CRect inkBoxIn(const DiagramPicture& picture, const CRect& area, COLORREF background) {
    CRect box;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (picture.pixel(x, y) != background || picture.alpha(x, y) != 255)
                box = box | CRect(x, y, x + 1, y + 1);
    return box;
}

// The picture as rows of characters: '#' where the pixel has the colour,
// '.' elsewhere, for the rows and columns of the rectangle.
inline std::string pixelRows(const DiagramPicture& picture, COLORREF color, const CRect& rect) {
    std::string rows;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x)
            rows += picture.pixel(x, y) == color && picture.alpha(x, y) == 255 ? '#' : '.';
        rows += '\n';
    }
    return rows;
}

// Whether a pixel of the area differs from the background.
inline bool hasInk(const DiagramPicture& picture, CRect area, COLORREF background = RGB(255, 255, 255)) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (picture.pixel(x, y) != background)
                return true;
    return false;
}

// How many pixels of the picture have the colour.
inline int countColor(const DiagramPicture& picture, COLORREF color) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += picture.pixel(x, y) == color;
    return n;
}

// Saves a sheet for someone to look at: into the folder TOLVANE_SCREENSHOT_DIR
// names when it is set, else into a temporary folder of its own; false when
// the file cannot be written.
inline bool saveShot(const DiagramPicture& sheet, const std::string& name) {
    const TempDir temp;
    const char* wanted = std::getenv("TOLVANE_SCREENSHOT_DIR");
    const std::string folder = wanted && *wanted ? std::string(wanted) + "/" : temp.path();
    return sheet.savePng(folder + name);
}
