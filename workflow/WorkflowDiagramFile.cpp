/*
 * Reads and writes an item's diagram file line by line, and keeps the item's children in step with
 * the diagram's activity boxes. loadDiagram tries each line as the paper, then as an entity, then
 * as a link. Any other line is kept with the counts of entities and links read before it, and
 * toFileBytes uses those counts to write it back in the same place. The file stamp taken at load,
 * and taken again after each save, lets saveDiagram ask before it writes over a file that changed
 * since it was read, over one it could not read, or over pictures published before the first save.
 * After a successful write, saveDiagram runs the picture callback once per language and then,
 * except for the banner, synchronizeActivities, which adds and deletes shortcuts as one change of
 * the tree.
 */
#include "WorkflowDiagramFile.h"

#include "CActivityBox.h"
#include "CFlowchartEntityContainer.h"
#include "CFlowchartLink.h"
#include "DiagramEntityFactory.h"
#include "Item.h"
#include "ItemBoundNode.h"
#include "ItemClasses.h"
#include "ProcessItem.h"
#include "ProcessItemListe.h"
#include "ProcessManager.h"
#include "SiteImageExport.h"
#include "StdOption.h"
#include "StringTable.h"
#include "TextOutStream.h"
#include "ui/UserInterface.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <unordered_set>

namespace {

// Activity, macro-activity and phase are the kinds that get a box at load and whose unshown
// shortcuts are deleted at save.
bool isWorkElementClass(int kind) {
    return kind == kActivityClass || kind == kMacroActivityClass || kind == kPhaseClass;
}

// Every activity box of the container, in its order.
template <class F> void forEachActivityBox(CFlowchartEntityContainer& container, F f) {
    // The walk stops at the first index for which getAt gives null.
    for (int i = 0; CDiagramEntity* entity = container.getAt(i); ++i)
        if (auto* box = dynamic_cast<CActivityBox*>(entity))
            f(*box);
}

// The loaded string is the format; both arguments go in as plain C strings, and the second is
// empty for messages that take only one.
CString format(UINT id, const CString& first, const CString& second = CString()) {
    CString text;
    text.Format(loadString(id), first.GetString(), second.GetString());
    return text;
}

} // namespace

WorkflowDiagramFile::WorkflowDiagramFile(Project* project, Item* item, int banner)
    : m_project(project), m_item(item), m_banner(banner) {}

WorkflowDiagramFile::WorkflowDiagramFile(Project* project, Item* item, BOOL wpMap, BOOL roles, BOOL banner)
    : m_project(project), m_item(item), m_wpMap(wpMap), m_roles(roles), m_banner(banner) {}

CString WorkflowDiagramFile::getFolder() const {
    // Without a project or an item the folder is empty, so getPath then gives the bare file name.
    return m_project && m_item ? m_project->getProjectDirectory() + m_item->getFolder(1, 1) : CString();
}

CString WorkflowDiagramFile::getPath() const {
    return getFolder() + (m_banner ? kBannerFileName : kWorkflowFileName);
}

void WorkflowDiagramFile::loadDiagram(CFlowchartEntityContainer& container) {
    const CString path = getPath();
    m_keptLines.clear();
    m_unreadable = false;
    // The stamp is taken before reading, also for a missing file (exists false), so that
    // saveDiagram can later tell whether the file changed or appeared since.
    m_stamp = platform::fileStamp(path);
    m_stampKnown = true;
    std::string bytes;
    if (m_stamp.exists && !platform::readFileBytes(path, bytes)) {
        // Reading on would open an empty diagram that the next save writes over the file.
        m_unreadable = true;
        ui::AfxMessageBox(format(33560, platform::shownPath(path), platform::lastErrorText()));
    } else if (m_stamp.exists) {
        // Only a file that was read replaces the container's content; a missing file leaves the
        // container as it was.
        container.clearLinks();
        container.clearAll();
        int entities = 0;
        int links = 0;
        size_t start = 0;
        while (start < bytes.size()) {
            // A line ends at LF, and a CR just before it is dropped, so "A\r\nB" gives "A" and
            // "B"; a last line without LF is still read.
            size_t end = bytes.find('\n', start);
            const size_t next = end == std::string::npos ? bytes.size() : end + 1;
            if (end == std::string::npos)
                end = bytes.size();
            if (end > start && bytes[end - 1] == '\r')
                --end;
            const CString line(bytes.substr(start, end - start));
            start = next;
            // The first reader that accepts the line wins: paper, then entity, then link.
            if (container.parsePaperRecord(line))
                continue;
            if (std::unique_ptr<CDiagramEntity> entity = createDiagramEntityFromRecord(line, m_item)) {
                // The container lays the entity out (pictures measured) as it takes it.
                if (auto* box = dynamic_cast<CActivityBox*>(entity.get()))
                    box->setParentItem(m_item);
                container.add(std::move(entity));
                ++entities;
                continue;
            }
            auto link = std::make_unique<CFlowchartLink>();
            if (link->loadFromRecord(line)) {
                container.addLink(std::move(link));
                ++links;
                continue;
            }
            // The line is kept with the counts read so far: a line after 3 entity lines and no
            // link line gets (3, 0), and toFileBytes writes it back before the entity at index 3.
            m_keptLines.push_back({line, entities, links});
        }
        logUnreadLines();
    }
    // This also runs when the file was missing or unreadable, so a new diagram starts with one box
    // per child work element.
    if (!m_banner)
        addBoxesForChildren(container);
    container.setModified(TRUE);
}

void WorkflowDiagramFile::logUnreadLines() const {
    // Nothing is logged when no line was kept, or when there is no project to open the log.
    if (m_keptLines.empty() || !m_project)
        return;
    if (TextOutStream* log = m_project->openLog()) {
        *log << "Diagram file " << platform::shownPath(getPath()) << ": "
             << static_cast<int>(m_keptLines.size())
             << " line(s) that no diagram object reads, kept as they are:\n";
        for (const KeptLine& kept : m_keptLines)
            *log << kept.line << "\n";
        Project::closeLog(log);
    }
}

std::vector<CString> WorkflowDiagramFile::unreadLines() const {
    std::vector<CString> lines;
    for (const KeptLine& kept : m_keptLines)
        lines.push_back(kept.line);
    return lines;
}

int WorkflowDiagramFile::addBoxesForChildren(CFlowchartEntityContainer& container) {
    // Only a ProcessManager project can list child work elements; any other project, or no item,
    // adds nothing.
    auto* manager = dynamic_cast<ProcessManager*>(m_project);
    if (!manager || !m_item)
        return 0;
    // This holds the items already shown by a bound box; each new child is inserted too, so a
    // child listed twice gets one box.
    std::unordered_set<const Item*> shown;
    forEachActivityBox(container, [&](CActivityBox& box) {
        if (box.getBoundItem())
            shown.insert(box.getBoundItem());
    });
    ProcessItemListe children;
    manager->getChildWorkElements(m_item, &children, 1);
    int offset = 0;
    int added = 0;
    // The list is indexed from 1 to count.
    for (int i = 1; i <= children.count(); ++i) {
        Item* child = children.at(i);
        if (!isWorkElementClass(classKindOf(child)) || !shown.insert(child).second)
            continue;
        // Each new box sits 50 units further down and right than the last: the first at (50, 50),
        // the second at (100, 100).
        offset += 50;
        container.add(std::make_unique<CActivityBox>(m_project, child, offset, offset, m_item));
        ++added;
    }
    children.removeAll();
    return added;
}

std::vector<CString> WorkflowDiagramFile::publishedFiles() const {
    // The names come in save order: picture of language 0, picture of language 1 only in a
    // two-language project, then the area file; only the names present in the folder are returned.
    std::vector<CString> names = {SiteImageExport::pictureName(m_wpMap, m_roles, m_banner, 0)};
    if (StdOption::instance().getTwoLanguages())
        names.push_back(SiteImageExport::pictureName(m_wpMap, m_roles, m_banner, 1));
    names.push_back(SiteImageExport::areaFileName(m_banner));
    const CString folder = getFolder();
    std::vector<CString> present;
    for (const CString& name : names)
        if (platform::fileExists(folder + name))
            present.push_back(name);
    return present;
}

std::string WorkflowDiagramFile::toFileBytes(CFlowchartEntityContainer& container) const {
    std::string out = container.toPaperRecord().str() + "\r\n";
    size_t kept = 0;
    auto keptLinesUpTo = [&](int entities, int links) {
        // Kept lines come out in read order while both counts allow. The loop stops at the first
        // line not yet due, and since counts grow with read order, the lines after it wait too.
        while (kept < m_keptLines.size() && m_keptLines[kept].entitiesBefore <= entities &&
               m_keptLines[kept].linksBefore <= links) {
            out += m_keptLines[kept].line.str() + "\r\n";
            ++kept;
        }
    };
    int entities = 0;
    for (; CDiagramEntity* entity = container.getAt(entities); ++entities) {
        // Before the entity at index e come the lines read after at most e entities and no link; a
        // line kept at (0, 0) goes before the first entity.
        keptLinesUpTo(entities, 0);
        // The node refreshes its binding so that its record names the item as it is now.
        if (auto* node = dynamic_cast<ItemBoundNode*>(entity))
            node->refreshBinding();
        out += entity->recordLine()->str() + "\r\n";
    }
    for (int i = 0; i < container.getLinkCount(); ++i) {
        // During the links the entity count is the full count, so a line kept at (2, 1) in a
        // diagram that now has 5 entities is written before link 1.
        keptLinesUpTo(entities, i);
        if (CFlowchartLink* link = container.getLinkAt(i))
            out += link->toRecordString().str() + "\r\n";
    }
    // The rest: lines that stood after more objects than the diagram holds now.
    keptLinesUpTo(INT_MAX, INT_MAX);
    return out;
}

BOOL WorkflowDiagramFile::saveDiagram(CFlowchartEntityContainer& container,
                                      const std::function<void(int language)>& exportPictures) {
    const CString path = getPath();
    const CString shown = platform::shownPath(path);
    // An unreadable file is replaced only after Yes; on any other answer nothing is written.
    if (m_unreadable && ui::AfxMessageBox(format(33561, shown), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    // The check is made only in a multi-user project and only against a stamp this object took; No
    // is the default button.
    if (!m_unreadable && m_stampKnown && StdOption::instance().getMultiUsers() &&
        !(platform::fileStamp(path) == m_stamp) &&
        ui::AfxMessageBox(format(33562, shown), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return FALSE;
    // Once another copy has saved the diagram, its pictures are no longer
    // those published before: the question above was the one to ask.
    if (m_stampKnown && !m_stamp.exists && !platform::fileStamp(path).exists && !confirmFirstSave())
        return FALSE;
    if (!platform::writeFileReplacing(path, toFileBytes(container))) {
        ui::AfxMessageBox(format(33563, shown, platform::lastErrorText()));
        return FALSE;
    }
    m_unreadable = false;
    // The new stamp is the reference for the next save's check, so the user's own save is not seen
    // as a change.
    m_stamp = platform::fileStamp(path);
    m_stampKnown = true;
    // The flag is cleared right after the write, so whatever the export and the synchronisation
    // do, the diagram counts as saved.
    container.setModified(FALSE);
    if (m_banner)
        StdOption::instance().setBannerHeight(container.getVirtualSize().cy);
    if (exportPictures) {
        // The pictures follow the written file; language 1 is exported only in a two-language
        // project.
        exportPictures(0);
        if (StdOption::instance().getTwoLanguages())
            exportPictures(1);
    }
    if (!m_banner)
        synchronizeActivities(container);
    return TRUE;
}

bool WorkflowDiagramFile::confirmFirstSave() const {
    const std::vector<CString> published = publishedFiles();
    // With no published file in the folder, the first save goes ahead without a question.
    if (published.empty())
        return true;
    CString names;
    // The names are joined with ", ", e.g. "wf.png, map.data".
    for (const CString& name : published)
        names += (names.IsEmpty() ? "" : ", ") + name;
    return ui::AfxMessageBox(format(kReplacePublishedPrompt, platform::shownPath(getPath()), names),
                             MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

void WorkflowDiagramFile::synchronizeActivities(CFlowchartEntityContainer& container) {
    auto* manager = dynamic_cast<ProcessManager*>(m_project);
    if (!manager || !m_item)
        return;
    // A local copy of m_item goes to the call, because the callback below reassigns m_item.
    Item* item = m_item;
    manager->changeTreeAsOne(item, [&](Item* anchor) {
        // The reload of a shared tree may have given the diagram's item another object.
        m_item = anchor;
        std::unordered_set<const Item*> bound;
        forEachActivityBox(container, [&](CActivityBox& box) {
            box.refreshBinding();
            if (box.getBoundItem())
                bound.insert(box.getBoundItem());
        });

        // Boxes to children: a shortcut for each bound item that is no child.
        std::unordered_set<const Item*> children;
        ProcessItemListe listed;
        manager->getChildWorkElements(anchor, &listed, 1);
        for (int i = 1; i <= listed.count(); ++i) {
            Item* child = listed.at(i);
            // A child shortcut counts as its target, so a box bound to an item that a shortcut
            // already reaches gets no second shortcut.
            children.insert(child->getKind() == kShortcut ? manager->findShortcutTarget(child) : child);
        }
        // The list is emptied so that the second listing below starts from an empty list.
        listed.removeAll();
        forEachActivityBox(container, [&](CActivityBox& box) {
            Item* d = box.getBoundItem();
            // Two boxes of one item make one shortcut.
            if (!d || !children.insert(d).second)
                return;
            // The shortcut is named with shortcutPrefix plus the item's name in each language,
            // takes the item's icons and frame flag, and points to d.
            manager->addProcessItem(anchor, shortcutPrefix() + d->getName(), 0, d->getIcon(),
                                    d->getOpenIcon(), 2, "", "", 1, 1, d->isFrame(), 1,
                                    shortcutPrefix() + d->getNameByLanguage(1), 1, "", d);
        });

        // Children to boxes: a shortcut to a work element that no box shows goes.
        manager->getChildWorkElements(anchor, &listed, 0);
        // Shortcuts to delete are gathered first and deleted only after the list is emptied, so no
        // item is deleted while the list still holds it.
        std::vector<Item*> unshown;
        for (int i = 1; i <= listed.count(); ++i) {
            Item* child = listed.at(i);
            if (child->getKind() != kShortcut)
                continue;
            Item* target = manager->findShortcutTarget(child);
            // Only a shortcut whose target is a work element that no box shows goes; unresolved
            // shortcuts, shortcuts to other classes and plain children stay.
            if (target && isWorkElementClass(classKindOf(target)) && !bound.count(target))
                unshown.push_back(child);
        }
        listed.removeAll();
        for (Item* shortcut : unshown)
            manager->deleteItem(shortcut, 1, 0, 1, 1, 1);
    });
}
