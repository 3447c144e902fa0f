/*
 * Implements the dialog text rules on one walk over UTF-8 that asks the Windows-1252 converter
 * about each multi-byte character; the font-face check, the face list and the stored-text
 * conversion all rest on that walk. List lookups compare the whole stored value without regard to
 * case, and wrapping measures each candidate line through the function the caller passes, so none
 * of it needs a display.
 */
#include "DialogText.h"

#include "Encoding.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace dialogtext {

namespace {

// The length of the UTF-8 sequence that starts with the byte (1 for a byte
// that starts none, so that a walk always moves on).
size_t sequenceLength(unsigned char lead) {
    // Bytes below 0xC0 are ASCII or stray continuation bytes; each counts as one, so a malformed
    // run is stepped over byte by byte.
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    // 0xF0 and above, including bytes that begin no valid sequence, claim four bytes; the caller
    // clips that to what is left.
    return 4;
}

} // namespace

std::string firstCharacterOutsideWindows1252(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        // Clipping to the remaining size keeps a cut-off sequence from reading past the view: a
        // lone 0xE2 as the last byte claims 3 but gets length 1, and so is not tested.
        const size_t length = std::min(sequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const std::string_view character = utf8.substr(i, length);
        // A character the code page lacks comes back as a lone "?".
        if (length > 1 && encoding::utf8ToCp1252(character) == "?")
            return std::string(character);
        i += length;
    }
    return std::string();
}

bool isListableFontFace(std::string_view utf8Face) {
    return !utf8Face.empty() && utf8Face.find_first_of(",;:") == std::string_view::npos &&
           firstCharacterOutsideWindows1252(utf8Face).empty();
}

std::vector<CString> listableFontFaces(const std::vector<std::string>& utf8Faces) {
    std::vector<CString> faces;
    faces.reserve(utf8Faces.size());
    for (const std::string& face : utf8Faces)
        if (isListableFontFace(face))
            faces.emplace_back(encoding::utf8ToCp1252(face));
    // Ordering without regard to case and then breaking ties by exact comparison keeps the order
    // fixed: "Arial" comes before "arial" because 'A' sorts below 'a'.
    std::sort(faces.begin(), faces.end(), [](const CString& a, const CString& b) {
        const int order = a.CompareNoCase(b);
        return order != 0 ? order < 0 : a.Compare(b) < 0;
    });
    // Only exact duplicates are removed, and sorting has already made them adjacent; names that
    // differ only in case both stay.
    faces.erase(std::unique(faces.begin(), faces.end(),
                            [](const CString& a, const CString& b) { return a.Compare(b) == 0; }),
                faces.end());
    return faces;
}

bool toStoredText(std::string_view utf8, CString& stored) {
    // The check comes before any conversion, so stored is left as it was when false is returned.
    if (!firstCharacterOutsideWindows1252(utf8).empty())
        return false;
    const std::string text = encoding::utf8ToCp1252(utf8);
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a bare LF gains a CR; an existing CR LF pair is kept, so "a\r\nb\nc" becomes
        // "a\r\nb\r\nc".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    stored = CString(std::move(out));
    return true;
}

const std::vector<CString>& fontSizeEntries() {
    static const std::vector<CString> sizes = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                               "20", "22", "24", "26", "28", "36", "48", "72"};
    return sizes;
}

int findStoredEntry(const std::vector<CString>& entries, const CString& stored) {
    // An empty stored value selects nothing, even when the list holds an empty entry.
    if (stored.IsEmpty())
        return -1;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].CompareNoCase(stored) == 0)
            return static_cast<int>(i);
    return -1;
}

CString shownEntry(const std::vector<CString>& entries, const CString& stored) {
    const int index = findStoredEntry(entries, stored);
    // A match shows the list's own spelling: stored "arial" shows "Arial".
    return index >= 0 ? entries[index] : stored;
}

int leadingNumber(const CString& text) {
    // As atoi reads it, but a number too long for an int stops at its limit
    // (atoi leaves that undefined).
    const long long number = std::strtoll(text, nullptr, 10);
    // "12pt" gives 12, "-3" gives -3, "abc" gives 0, and "99999999999" gives 2147483647.
    return static_cast<int>(
        std::clamp<long long>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

CString wrapToWidth(const CString& text, int maxWidth, const std::function<int(const CString&)>& measure) {
    CString wrapped;
    int start = 0;
    // Using <= lets the loop run once more after a trailing line break, so "a\n" yields "a" then
    // an empty last paragraph and keeps its break; an empty text yields an empty result.
    while (start <= text.GetLength()) {
        int end = text.Find('\n', start);
        if (end < 0)
            end = text.GetLength();
        // One paragraph: words joined while the line stays narrow enough.
        CString line;
        int word = start;
        while (word < end) {
            int space = text.Find(' ', word);
            // A space after the line break belongs to a later paragraph, so the word ends at the
            // break instead.
            if (space < 0 || space > end)
                space = end;
            const CString piece = text.Mid(word, space - word);
            const CString candidate = line.IsEmpty() ? piece : line + " " + piece;
            // The first word of a line is always taken even when too wide, which is what lets a
            // long word stand alone.
            if (!line.IsEmpty() && measure(candidate) > maxWidth) {
                wrapped += line;
                wrapped += "\n";
                line = piece;
            } else {
                line = candidate;
            }
            // Consecutive spaces give empty pieces that join as extra blanks, so "a  b" keeps both
            // spaces.
            word = space + 1;
        }
        wrapped += line;
        if (end >= text.GetLength())
            break;
        wrapped += "\n";
        start = end + 1;
    }
    return wrapped;
}

} // namespace dialogtext
