/*
 * Property pages of a work-product item. Each constructor copies values from the item's stored
 * values or from its ItemWorkProduct extension into the page's fields. Of these pages, only the
 * first writes anything back, in onOK, and only its author rows. wouldMakeCycle checks a proposed
 * source item against the derivation chain, and copyIntoItemFolder turns a chosen file into a path
 * relative to the item's folder, copying it there with the user's consent.
 */
#include "WorkProductPages.h"

#include "DerivationCycle.h"
#include "FileSystem.h"
#include "ItemFolderCopy.h"
#include "ItemReference.h"
#include "ItemWorkProduct.h"
#include "ProcessItem.h"
#include "ProcessManager.h"
#include "StringTable.h"
#include "ui/UserInterface.h"

#include <algorithm>

namespace {

// Null when there is no project, the uid is empty, nothing has that uid, or the match is not a
// ProcessItem.
ProcessItem* itemWithUid(Project* project, const CString& uid) {
    return project && !uid.IsEmpty() ? dynamic_cast<ProcessItem*>(project->findItemByUid(uid)) : nullptr;
}

} // namespace

CWorkProductPPage1::CWorkProductPPage1(Project* project, ProcessItem* item)
    : PropertyPage(172, "Attributes"), m_project(project), m_item(item) {
    ItemWorkProduct* product = dynamic_cast<ItemWorkProduct*>(item->getExtension());
    // Items without a work-product extension leave every field at its default.
    if (!product)
        return;
    m_description = product->readDescription(0, 0, 0, 0);
    m_location = product->m_location;
    m_wpName = product->m_wpName;
    m_image = product->m_image;
    m_cmPolicy = product->m_cmPolicy;
    m_wpType = product->m_wpType;
    m_toArchive = product->m_toArchive;
    m_viewParentInActivity = product->m_viewParentWorkProductInActivity;
    m_isRequirement = product->m_isARequirementToImplement;
    m_timing = product->m_timing;
    m_derivable = product->m_derivable;
    m_derived = product->m_derived;
    m_derivedFrom1 = itemWithUid(project, product->m_derivedFrom);
    m_derivedFrom2 = itemWithUid(project, product->m_derivedFrom2);
    // The author list is indexed from 1 to count() inclusive; an entry whose reference has no
    // responsibility is shown with the role "author".
    for (int i = 1; i <= product->m_authors->count(); ++i) {
        const CString& entry = *product->m_authors->at(i);
        const CString responsibility = getReferenceName(entry);
        m_authors.push_back(references::roleRow(entry, responsibility.IsEmpty() ? "author" : responsibility));
    }
}

void CWorkProductPPage1::onOK() {
    // Without a work-product extension nothing is written; manager is null when the project is not
    // a ProcessManager, and is passed to roleReference as it is.
    ItemWorkProduct* product = dynamic_cast<ItemWorkProduct*>(m_item->getExtension());
    if (!product)
        return;
    auto* manager = dynamic_cast<ProcessManager*>(m_project);
    // The whole list is rebuilt from the page's rows, so rows removed on the page vanish and the
    // old entries are not kept alongside the new ones.
    product->m_authors->deleteAll();
    for (const ReferenceRow& row : m_authors)
        product->m_authors->append(new CString(references::roleReference(row, manager)));
}

bool CWorkProductPPage1::wouldMakeCycle(ProcessItem* base) const {
    // Only products marked derived report their two source uids to derivesFrom; any other product
    // reports none, so a chain stops there.
    return derivesFrom(m_project, base, m_item, [](ProcessItem* product) {
        const ItemWorkProduct* extension = product->getItemWorkProduct();
        return extension && extension->m_derived
                   ? std::vector<CString>{extension->m_derivedFrom, extension->m_derivedFrom2}
                   : std::vector<CString>{};
    });
}

CString copyIntoItemFolder(Project* project, ProcessItem* item, const CString& chosenPath,
                           const CString& subfolder) {
    // Takes the name after the last slash or backslash; with neither, ReverseFind gives -1 and the
    // whole path is the name. For example, "C:\docs/a.txt" has them at 2 and 7, so Mid(8) gives
    // "a.txt".
    const int slash = std::max(chosenPath.ReverseFind('/'), chosenPath.ReverseFind('\\'));
    const CString fileName = chosenPath.Mid(slash + 1);
    // A path ending in a separator has no name, so nothing is copied and an empty string is
    // returned.
    if (fileName.IsEmpty())
        return CString();
    // subfolder is joined without a separator, so it carries its own trailing one when it names a
    // folder: "templates/" and "a.txt" give "templates/a.txt".
    const CString shown = subfolder + fileName;
    // Without a project the target is empty, so copyAfterAsking's copy step fails and tells the
    // user.
    const CString target = project ? project->getPathInSite(item->getFolder(1, 0) + shown) : CString();
    // Only Declined gives an empty result; Copied, TakenAsIs and Failed all return shown.
    return copyAfterAsking(chosenPath, target, fileName) == FolderCopyResult::Declined ? CString() : shown;
}

CWorkProductPPage2::CWorkProductPPage2(Project* project, ProcessItem* item)
    : PropertyPage(170, "Templates"), m_project(project), m_item(item) {
    // One stored value per L1/L2 and F1/F2 pair, each with its Alternative key, plus the two F1/F2
    // extensions.
    m_comment = item->readValue("Comment");
    m_templateNameF1Extension = item->readValue("TemplateNameF1Extension");
    m_templateNameF2Extension = item->readValue("TemplateNameF2Extension");
    m_templateNameL1F1 = item->readValue("TemplateNameL1F1");
    m_altTemplateNameL1F1 = item->readValue("AlternativeTemplateNameL1F1");
    m_templateNameL1F2 = item->readValue("TemplateNameL1F2");
    m_altTemplateNameL1F2 = item->readValue("AlternativeTemplateNameL1F2");
    m_templateNameL2F1 = item->readValue("TemplateNameL2F1");
    m_altTemplateNameL2F1 = item->readValue("AlternativeTemplateNameL2F1");
    m_templateNameL2F2 = item->readValue("TemplateNameL2F2");
    m_altTemplateNameL2F2 = item->readValue("AlternativeTemplateNameL2F2");
}

CWorkProductPPage4::CWorkProductPPage4(Project* project, ProcessItem* item)
    : PropertyPage(173, "Examples"), m_project(project), m_item(item) {
    m_exampleNameL1F1 = item->readValue("ExampleNameL1F1");
    m_altExampleNameL1F1 = item->readValue("AlternativeExampleNameL1F1");
    m_exampleNameL1F2 = item->readValue("ExampleNameL1F2");
    m_altExampleNameL1F2 = item->readValue("AlternativeExampleNameL1F2");
    m_exampleNameL2F1 = item->readValue("ExampleNameL2F1");
    m_altExampleNameL2F1 = item->readValue("AlternativeExampleNameL2F1");
    m_exampleNameL2F2 = item->readValue("ExampleNameL2F2");
    m_altExampleNameL2F2 = item->readValue("AlternativeExampleNameL2F2");
    // The example library and additional element fields stay at their defaults when the item has
    // no work-product extension.
    if (const ItemWorkProduct* product = dynamic_cast<ItemWorkProduct*>(item->getExtension())) {
        m_defaultExampleLibrary = product->m_defaultExampleLibrary;
        m_exampleLibraryPath = product->getExampleLibraryPath();
        m_additionalElementName = product->m_additionalElementName;
        m_additionalElementPath = product->m_additionalElementPath;
    }
}
