/*
 * Exports the editor's diagram as a cropped PNG and, for language 0, a text file of clickable
 * areas. exportTo measures the crop through a DiagramDC on an empty picture, renders into a
 * CWebImageDC of the crop's size with its window origin at the crop's top-left, encodes and writes
 * the picture, then writes the area lines in coordinates relative to the same crop.
 * HiddenSelection clears the selection marks for one render and restores them when destroyed. Each
 * failure is shown in a message box and makes the result FALSE without stopping the writes that
 * remain.
 */
#include "SiteImageExport.h"

#include "CFlowchartEditor.h"
#include "CFlowchartEntityContainer.h"
#include "DiagramDC.h"
#include "DiagramPicture.h"
#include "FileSystem.h"
#include "FlowchartLinkPainter.h"
#include "Item.h"
#include "Project.h"
#include "StringTable.h"
#include "UserInterface.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Hides the selection of every entity and link for the time of one
// drawing, and gives it back as it was, order of selection included; the
// entities' zoom of their last drawing comes back too.
class HiddenSelection {
public:
    // States are saved by index, so the restore pairs each saved state with whatever entity sits
    // at the same index then.
    explicit HiddenSelection(CDiagramEntityContainer& container) : m_container(container) {
        for (int i = 0; i < container.getSize(); ++i) {
            CDiagramEntity* entity = container.getAt(i);
            m_entities.push_back({entity->isSelected(), entity->getSelectionTime(), entity->getZoom()});
            // The selection time is passed back unchanged, so only the flag is cleared.
            entity->restoreSelection(FALSE, entity->getSelectionTime());
        }
        // Links are reached only through a flowchart container; with any other container m_links
        // stays empty.
        if (auto* flowchart = dynamic_cast<CFlowchartEntityContainer*>(&container))
            for (int i = 0; i < flowchart->getLinkCount(); ++i) {
                CFlowchartLink* link = flowchart->getLinkAt(i);
                m_links.push_back(
                    {link->isSelected(), link->isFirstPointSelected(), link->isSecondPointSelected()});
                link->setSelected(FALSE);
                link->setFirstPointSelected(FALSE);
                link->setSecondPointSelected(FALSE);
            }
    }
    ~HiddenSelection() {
        // Both counts bound the loop, so entities added or removed during the drawing never index
        // past the saved states.
        for (int i = 0; i < m_container.getSize() && i < int(m_entities.size()); ++i) {
            CDiagramEntity* entity = m_container.getAt(i);
            entity->restoreSelection(m_entities[size_t(i)].selected, m_entities[size_t(i)].time);
            entity->setZoom(m_entities[size_t(i)].zoom);
        }
        if (auto* flowchart = dynamic_cast<CFlowchartEntityContainer*>(&m_container))
            for (int i = 0; i < flowchart->getLinkCount() && i < int(m_links.size()); ++i) {
                CFlowchartLink* link = flowchart->getLinkAt(i);
                link->setSelected(m_links[size_t(i)].selected);
                link->setFirstPointSelected(m_links[size_t(i)].first);
                link->setSecondPointSelected(m_links[size_t(i)].second);
            }
    }
    HiddenSelection(const HiddenSelection&) = delete;
    HiddenSelection& operator=(const HiddenSelection&) = delete;

private:
    struct EntityState {
        BOOL selected;
        std::uint64_t time;
        double zoom;
    };
    struct LinkState {
        BOOL selected;
        BOOL first;
        BOOL second;
    };
    CDiagramEntityContainer& m_container;
    std::vector<EntityState> m_entities;
    std::vector<LinkState> m_links;
};

// A picture node's text as the area file holds it: ";" written
// "\semicolon", an empty text a single blank (the reader drops empty fields).
CString areaText(const CString& text, bool escape) {
    // An empty key or text becomes a single blank, so the field survives the reader.
    if (text.IsEmpty())
        return " ";
    CString written = text;
    // Only the texts are escaped, not the key: "a;b" is written "a\semicolonb".
    if (escape)
        written.Replace(";", "\\semicolon");
    return written;
}

// A coordinate relative to the crop, truncated toward zero; never negative.
CString relative(double value, int origin) {
    CString text;
    // Truncation before the clamp: 10.7 against origin 3 gives 7, and 2.5 against 3 gives -0.5,
    // truncated to 0.
    text.Format("%d", std::max(0, CDiagramEntity::truncate(value - origin)));
    return text;
}

void tell(UINT id, const CString& path, const CString& cause) {
    CString text;
    text.Format(loadString(id), platform::shownPath(path).GetString(), cause.GetString());
    ui::AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

SiteImageExport::SiteImageExport(CFlowchartEditor& editor) : m_editor(editor) {}

CString SiteImageExport::pictureName(BOOL wpMap, BOOL roles, BOOL banner, int language) {
    // The flags are tested in this order, so a work-product map that is also a banner is named
    // "wpMap"; a roles map in language 1 is "rolesL2.png".
    const char* name = wpMap ? "wpMap" : roles ? "roles" : banner ? "banner" : "wf";
    return CString(name) + (language ? "L2" : "") + ".png";
}

CString SiteImageExport::areaFileName(BOOL banner) {
    return banner ? "banner.data" : "map.data";
}

SiteImageExport::Crop SiteImageExport::crop(DiagramDC& measuring) const {
    Crop crop;
    CDiagramEntityContainer* objs = m_editor.getDiagramEntityContainer();
    if (!objs)
        return crop;
    // The minimums start at the largest double and the maximums at the lowest, so the first point
    // taken sets both.
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    auto take = [&](double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        crop.empty = false;
    };
    for (int i = 0; i < objs->getSize(); ++i) {
        const CDiagramEntity* entity = objs->getAt(i);
        take(entity->getLeft(), entity->getTop());
        take(entity->getRight(), entity->getBottom());
        const CRect drawn = entity->getDrawnExtent();
        // A drawn extent counts only when not empty; without one, the entity's own rectangle is
        // all that is taken.
        if (!drawn.IsRectEmpty()) {
            take(drawn.left, drawn.top);
            take(drawn.right, drawn.bottom);
        }
    }
    if (CFlowchartEntityContainer* flowchart = m_editor.getFlowchartContainer()) {
        for (int i = 0; i < flowchart->getLinkCount(); ++i) {
            const CFlowchartLink* link = flowchart->getLinkAt(i);
            for (int p = 0; p < link->getPointCount(); ++p)
                take(link->getIntermediaryPoint(p).x, link->getIntermediaryPoint(p).y);
        }
        // What the links paint, in pixels at zoom 1: the last pixel counts.
        const CRect painted =
            FlowchartLinkPainter(*flowchart, 1.0, m_editor.getMarkerSize().cx, 0).linksExtent(measuring);
        // The links are measured for language 0 and for language 1, so the crop is the same
        // whichever language is exported.
        const CRect paintedL2 =
            FlowchartLinkPainter(*flowchart, 1.0, m_editor.getMarkerSize().cx, 1).linksExtent(measuring);
        for (const CRect& rect : {painted, paintedL2})
            if (!rect.IsRectEmpty()) {
                take(rect.left, rect.top);
                // A painted rectangle excludes its right and bottom edges, so its last pixel is at
                // right-1 and bottom-1; the +1 below adds it back.
                take(rect.right - 1, rect.bottom - 1);
            }
    }
    if (crop.empty)
        return crop;
    // The pixel holding the largest coordinate is in.
    maxX += 1;
    maxY += 1;
    crop.left = CDiagramEntity::truncate(std::floor(minX));
    crop.top = CDiagramEntity::truncate(std::floor(minY));
    // A single point still gives a 1x1 crop.
    crop.size = CSize(std::max(1, CDiagramEntity::truncate(maxX - crop.left)),
                      std::max(1, CDiagramEntity::truncate(maxY - crop.top)));
    return crop;
}

BOOL SiteImageExport::render(CWebImageDC& image, const Crop& crop, int language) const {
    const COLORREF paper = m_editor.getBackgroundColor();
    // An empty diagram still yields a 1x1 picture of the paper colour, reported as a success.
    if (crop.empty)
        return image.create(CSize(1, 1), paper);
    if (!image.create(crop.size, paper))
        return FALSE;
    DiagramDC& dc = *image.dc();
    // The window origin makes diagram point (crop.left, crop.top) the picture's top-left pixel.
    dc.SetWindowOrg(crop.left, crop.top);
    m_editor.drawBackground(dc, CRect(crop.left, crop.top, crop.left + crop.size.cx, crop.top + crop.size.cy),
                            1.0);
    CDiagramEntityContainer* objs = m_editor.getDiagramEntityContainer();
    if (!objs)
        return TRUE;
    // Placed after the background and before the objects; the selection returns when render
    // returns, on either path below.
    HiddenSelection hidden(*objs);
    // A flowchart container is drawn whole by the link painter for the language; any other
    // container has each entity draw itself.
    if (CFlowchartEntityContainer* flowchart = m_editor.getFlowchartContainer())
        FlowchartLinkPainter(*flowchart, 1.0, m_editor.getMarkerSize().cx, language).drawObjects(dc);
    else
        for (int i = 0; i < objs->getSize(); ++i)
            objs->getAt(i)->drawObject(dc, 1.0, language);
    // Flushed so that the picture holds every stroke before it is encoded.
    dc.flush();
    return TRUE;
}

CString SiteImageExport::areaLine(const ClickableArea& area, const Crop& crop) {
    // A non-free area without a key is dropped, and so is a free area with neither a key nor any
    // text.
    if (!area.freeArea && area.key.IsEmpty())
        return CString();
    if (area.freeArea && area.key.IsEmpty() &&
        std::all_of(std::begin(area.texts), std::end(area.texts),
                    [](const CString& t) { return t.IsEmpty(); }))
        return CString();
    // Field order is key, left, top, right, bottom, then for a free area each text: key "start" at
    // (110,60)-(150,90) with the crop at (100,50) gives "start;10;10;50;40".
    CString line = (area.freeArea ? areaText(area.key, false) : area.key) + ";" +
                   relative(area.left, crop.left) + ";" + relative(area.top, crop.top) + ";" +
                   relative(area.right, crop.left) + ";" + relative(area.bottom, crop.top);
    if (area.freeArea)
        for (const CString& text : area.texts)
            line += ";" + areaText(text, true);
    return line;
}

std::string SiteImageExport::areaFileBytes(const Crop& crop) const {
    std::string bytes;
    CDiagramEntityContainer* objs = m_editor.getDiagramEntityContainer();
    if (!objs || crop.empty)
        return bytes;
    for (int i = 0; i < objs->getSize(); ++i) {
        ClickableArea area;
        // Entities that report no clickable area add no line.
        if (!objs->getAt(i)->getClickableArea(area))
            continue;
        const CString line = areaLine(area, crop);
        // Each kept line ends in CR LF; an empty crop gives an empty file.
        if (!line.IsEmpty())
            bytes += line.str() + "\r\n";
    }
    return bytes;
}

BOOL SiteImageExport::exportSiteImage(int language) {
    Project* project = m_editor.getProject();
    Item* item = m_editor.getItem();
    // Without a project or item nothing is written and the result is FALSE.
    if (!project || !item)
        return FALSE;
    return exportTo(project->getProjectDirectory() + item->getFolder(1, 1), language);
}

BOOL SiteImageExport::exportTo(const CString& folder, int language) {
    Crop area;
    {
        // The measuring DC sits on an empty picture and is released before the real render begins.
        DiagramPicture none;
        DiagramDC measuring(none);
        area = crop(measuring);
    }
    CWebImageDC image;
    // A clock set here becomes the picture's clock, so the PNG's time stamp comes from it.
    if (m_clock)
        image.setClock(m_clock);
    BOOL done = TRUE;
    const CString picturePath = folder + pictureName(m_editor.isWorkProductMap(), m_editor.isRolesMap(),
                                                     m_editor.isBanner(), language);
    // A picture that cannot be drawn or encoded wants more memory than
    // there is; only the file layer knows why a write failed.
    std::string bytes;
    // Encoded interlaced and without transparency, so the white colour passed is not used.
    if (!render(image, area, language) || !image.writePng(bytes, TRUE, FALSE, RGB(255, 255, 255))) {
        tell(kPictureNotWritten, picturePath, std::strerror(ENOMEM));
        done = FALSE;
    } else if (!platform::writeFileReplacing(picturePath, bytes)) {
        tell(kPictureNotWritten, picturePath, platform::lastErrorText());
        done = FALSE;
    }
    // Only language 0 writes the area file; other languages stop after the picture.
    if (language != 0)
        return done;
    // The render measured the lanes' headers the areas use.
    const CString areaPath = folder + areaFileName(m_editor.isBanner());
    // Written even when the picture failed, so the result can be FALSE while the area file is
    // still updated.
    if (!platform::writeFileReplacing(areaPath, areaFileBytes(area))) {
        tell(kAreasNotWritten, areaPath, platform::lastErrorText());
        done = FALSE;
    }
    return done;
}
