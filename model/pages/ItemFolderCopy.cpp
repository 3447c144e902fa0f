/*
 * Decides with the user whether a file chosen on an item page may be copied onto its target path,
 * then copies it. askBeforeCopyInto only asks; copyAfterAsking calls it first, then does the copy
 * or shows the failure message itself.
 */
#include "ItemFolderCopy.h"

#include "FileSystem.h"
#include "StringTable.h"
#include "ui/UserInterface.h"

#include <filesystem>

ItemFolderCopy askBeforeCopyInto(const CString& chosenPath, const CString& target, const CString& fileName) {
    // An empty or missing target needs no question, so Copy is returned; an empty target then
    // fails in copyAfterAsking's copy step.
    if (target.IsEmpty() || !platform::pathExists(target))
        return ItemFolderCopy::Copy;
    auto ask = [&](int id) {
        CString question;
        question.Format(loadString(id), fileName.GetString());
        return ui::AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    std::error_code error;
    // equivalent compares the files on disk, so two spellings of one path count as the same file;
    // on error it returns false, and the replace question is asked instead.
    if (std::filesystem::equivalent(platform::diskPath(chosenPath.GetString()),
                                    platform::diskPath(target.GetString()), error))
        return ask(33483) ? ItemFolderCopy::UseAsIs : ItemFolderCopy::Declined;
    return ask(33484) ? ItemFolderCopy::Copy : ItemFolderCopy::Declined;
}

FolderCopyResult copyAfterAsking(const CString& chosenPath, const CString& target, const CString& fileName) {
    switch (askBeforeCopyInto(chosenPath, target, fileName)) {
    case ItemFolderCopy::Declined:
        return FolderCopyResult::Declined;
    case ItemFolderCopy::UseAsIs:
        return FolderCopyResult::TakenAsIs;
    case ItemFolderCopy::Copy:
        break;
    }
    // FALSE lets CopyFileA overwrite an existing target, which the user has agreed to above.
    if (!target.IsEmpty() && CopyFileA(chosenPath, target, FALSE))
        return FolderCopyResult::Copied;
    CString message;
    message.Format(loadString(32976), fileName.GetString());
    ui::AfxMessageBox(message);
    return FolderCopyResult::Failed;
}
