#pragma once

// The rules the property dialogs of the notation share for what the user
// types or picks, kept apart from the toolkit so that they hold without a
// display: which font faces a record can carry, how a typed text becomes the
// program's text, where a stored font name or size stands in a list, and how
// a long tooltip is broken into lines.

#include "CString.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dialogtext {

// Whether a font face (UTF-8, as the desktop names it) can be stored in a
// record: Windows-1252 holds it, and it has no "," ";" or ":" (the record's
// separators, which the font name is written without escaping).
bool isListableFontFace(std::string_view utf8Face);
// The faces that can be stored, in Windows-1252, sorted ignoring case,
// each once.
std::vector<CString> listableFontFaces(const std::vector<std::string>& utf8Faces);

// The first character of UTF-8 text that Windows-1252 cannot hold (as
// UTF-8), or an empty text when it holds them all.
std::string firstCharacterOutsideWindows1252(std::string_view utf8);
// The typed text as the program stores it: Windows-1252 bytes, line breaks
// as CR LF (the toolkit gives LF). False, and nothing stored, when a
// character cannot be held.
bool toStoredText(std::string_view utf8, CString& stored);

// The sizes the font size lists offer, in their order.
const std::vector<CString>& fontSizeEntries();
// The index of the entry that is the stored value, ignoring case; -1 when
// none is or the value is empty. Only the whole value selects an entry: a
// face or size that merely begins the same way ("Arial" and "Arial Black",
// "1" and "10") would change what OK stores.
int findStoredEntry(const std::vector<CString>& entries, const CString& stored);
// What a list shows for a stored value: its entry, or, when there is none,
// the stored value itself, so that OK keeps it.
CString shownEntry(const std::vector<CString>& entries, const CString& stored);
// A size typed or chosen: its leading decimal digits (a sign before them
// kept), held within the range of an int; 0 without any.
int leadingNumber(const CString& text);

// Breaks the text into lines no wider than maxWidth as measured, at spaces;
// a word wider than that stands alone on its line. Line breaks in the text
// are kept.
CString wrapToWidth(const CString& text, int maxWidth, const std::function<int(const CString&)>& measure);

} // namespace dialogtext
