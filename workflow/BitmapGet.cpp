/*
 * Makes a chosen bitmap's base name storable, then lets copyAfterAsking copy the file into the
 * owner's folder; the bare name comes back only when the file was copied or taken as it is.
 */
#include "BitmapGet.h"

#include "ItemFolderCopy.h"

#include <algorithm>

CString safeBitmapName(const CString& fileName) {
    std::string name = fileName.str();
    for (char& c : name)
        if (c == ',' || c == ';' || c == ':' || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    // The search resumes at the changed dot, so a run of dots is cleared in turn: "a...b" becomes
    // "a__.b".
    for (size_t dots = name.find(".."); dots != std::string::npos; dots = name.find("..", dots))
        name[dots] = '_';
    return CString(name);
}

CString getBitmapIntoFolder(const CString& chosenPath, const CString& ownerFolder) {
    // Either separator counts; with neither, -1 + 1 takes the whole path as the name.
    const int slash = std::max(chosenPath.ReverseFind('/'), chosenPath.ReverseFind('\\'));
    const CString name = safeBitmapName(chosenPath.Mid(slash + 1));
    if (name.IsEmpty())
        return CString();
    const CString target = ownerFolder.IsEmpty() ? CString() : ownerFolder + name;
    switch (copyAfterAsking(chosenPath, target, name)) {
    case FolderCopyResult::Copied:
    case FolderCopyResult::TakenAsIs:
        return name;
    case FolderCopyResult::Declined:
    case FolderCopyResult::Failed:
        break;
    }
    return CString();
}
