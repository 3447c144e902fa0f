/*
 * Adds links between flowchart entities to the general diagram editor. Most methods fetch the
 * flowchart container with dynamic_cast, and either fall back to the base behaviour or do nothing
 * when the editor holds another kind. Routing, hit tests, painting and moving of links are handed
 * to FlowchartLinkGeometry, FlowchartLinkPainter and FlowchartLinkMover. FlowchartLinkIndex tells
 * each of them which entities a link joins. Commands that change links take an undo snapshot on
 * the container before the change. Mouse and key handlers record the selected positions before the
 * base moves anything, then let the mover bring links along with redrawing held off until the end.
 */
#include "CFlowchartEditor.h"

#include "CFlowchartMenu.h"
#include "DiagramDC.h"
#include "DiagramDialogs.h"
#include "FlowchartLinkGeometry.h"
#include "FlowchartLinkIndex.h"
#include "FlowchartLinkPainter.h"
#include "SiteImageExport.h"
#include "StringTable.h"

#include <algorithm>

CFlowchartEditor::CFlowchartEditor(Project* project, Item* item, BOOL wpMap, BOOL roles, BOOL banner)
    : m_project(project), m_item(item), m_wpMap(wpMap), m_roles(roles), m_banner(banner) {
    // The editor's defaults: a background colour, snap to grid on, moves restrained to the virtual
    // area (see constrainMove), and the flowchart popup menu.
    setBackgroundColor(RGB(250, 250, 230));
    setSnapToGrid(TRUE);
    setRestraints(RESTRAINT_VIRTUAL);
    setPopupMenu(std::make_unique<CFlowchartMenu>());
}

CFlowchartEditor::~CFlowchartEditor() = default;

BOOL CFlowchartEditor::exportSiteImage(int language) {
    return SiteImageExport(*this).exportSiteImage(language);
}

CFlowchartEntityContainer* CFlowchartEditor::getFlowchartContainer() const {
    // Null when the editor was given a container of another kind; every link method checks for
    // that.
    return dynamic_cast<CFlowchartEntityContainer*>(getDiagramEntityContainer());
}

std::vector<CFlowchartLink*> CFlowchartEditor::linksByFromEntity() const {
    const CFlowchartEntityContainer* objs = getFlowchartContainer();
    // Builds a link index for this one call; callers that already hold an index use the overload
    // to avoid building another.
    return objs ? linksByFromEntity(FlowchartLinkIndex(*objs)) : std::vector<CFlowchartLink*>();
}

std::vector<CFlowchartLink*> CFlowchartEditor::linksByFromEntity(const FlowchartLinkIndex& index) const {
    std::vector<CFlowchartLink*> links;
    const CFlowchartEntityContainer* objs = getFlowchartContainer();
    if (!objs)
        return links;
    // Entities are taken in container order, and those that are not flowchart entities are
    // skipped. Each remaining entity contributes the links its name starts, so a link whose from
    // entity is missing never appears.
    for (int i = 0; i < objs->getSize(); ++i)
        if (const auto* from = dynamic_cast<const CFlowchartEntity*>(objs->getAt(i)))
            for (const int link : index.linksFrom(from->getName()))
                links.push_back(objs->getLinkAt(link));
    return links;
}

// ----- Overrides of the base -----

void CFlowchartEditor::linkSelectedObjects() {
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    if (!objs)
        return;
    // With exactly one linkable entity selected, link mode begins. The source is kept by pointer
    // and by name, and drawObjects() draws a line from it to the mouse until afterLeftButtonUp().
    if (objs->getSelectedLinkableCount() == 1) {
        linkMode = 1;
        linkSource = objs->getLastSelectedLinkable();
        m_linkSourceName = linkSource->getName();
    }
    if (!canLinkSelection())
        return;
    // From the entity selected first to the one selected second.
    CFlowchartEntity* from = objs->getFirstSelected();
    CFlowchartEntity* to = objs->getSecondSelected();
    linkMode = 0;
    linkSource = nullptr;
    // The snapshot comes before createLink() so that undo takes the new link back.
    objs->snapshot();
    if (!objs->createLink(from, to, ""))
        return;
    // The two entities are still selected, so getSelectCount() is not 1 and the link dialog opens.
    // getSelectedLink() finds the new link between the first and second selected entities.
    editSelectionGraphicalProperties();
    unselectAll();
    FlowchartLinkMover::alignFrom(*objs, from);
    redraw();
}

int CFlowchartEditor::selectLinkAtPoint(UINT /*flags*/, CPoint point) {
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    if (!objs)
        return 0;
    // Links are tried in container order, and only a hit on the line counts, not on a bend point.
    // The first such link becomes the only selection, and 1 is returned.
    const CPoint p = screenToVirtual(point);
    const FlowchartLinkIndex index(*objs);
    for (int i = 0; i < objs->getLinkCount(); ++i) {
        CFlowchartLink* link = objs->getLinkAt(i);
        if (FlowchartLinkGeometry::hitTest(*objs, *link, index.from(*link), index.to(*link), p) ==
            LINK_HIT_LINE) {
            unselectAll();
            link->setSelected(TRUE);
            return 1;
        }
    }
    return 0;
}

// The grid as dots at the crossings, composited from a cached tile.
void CFlowchartEditor::drawGrid(DiagramDC& dc, CRect rect, double zoom) {
    drawGridTiled(dc, rect, zoom, true);
}

void CFlowchartEditor::drawObjects(DiagramDC& dc, double zoom, int language) {
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    if (!objs) {
        CDiagramEditor::drawObjects(dc, zoom, language);
        return;
    }
    // The painter gets the marker width for the size of the handles it draws.
    const FlowchartLinkPainter painter(*objs, zoom, getMarkerSize().cx, language);
    painter.drawObjects(dc);
    // The source is looked up by its name: it may have been deleted, cut or
    // undone (and so replaced) since link mode began.
    if (linkMode)
        if (const CFlowchartEntity* source = findEntityByName(m_linkSourceName))
            painter.drawLinkModeLine(dc, *source, m_lastMouse);
}

BOOL CFlowchartEditor::isAnyObjectSelected() const {
    if (CDiagramEditor::isAnyObjectSelected())
        return TRUE;
    // A link is selected only by picking it between its drawn ends, so every
    // selected link starts at a linkable entity.
    const CFlowchartEntityContainer* objs = getFlowchartContainer();
    for (int i = 0; objs && i < objs->getLinkCount(); ++i)
        if (objs->getLinkAt(i)->isSelected())
            return TRUE;
    return FALSE;
}

void CFlowchartEditor::unselectAll() {
    // Besides the link flag, both bend-point flags are cleared, so no picked point is dragged
    // afterwards.
    CDiagramEditor::unselectAll();
    const CFlowchartEntityContainer* objs = getFlowchartContainer();
    for (int i = 0; objs && i < objs->getLinkCount(); ++i) {
        CFlowchartLink* link = objs->getLinkAt(i);
        link->setSelected(FALSE);
        link->setFirstPointSelected(FALSE);
        link->setSecondPointSelected(FALSE);
    }
}

void CFlowchartEditor::deleteSelected() {
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    if (!objs) {
        CDiagramEditor::deleteSelected();
        return;
    }
    // One snapshot covers both the removal of the selected link and that of the selected entities.
    // The link is looked up before removeSelected() can change the selection it depends on.
    objs->snapshot();
    if (CFlowchartLink* link = getSelectedLink())
        objs->removeLink(link);
    objs->removeSelected();
    redraw();
}

void CFlowchartEditor::editSelectionProperties(int mode) {
    // Exactly one selected entity opens its own dialog; any other count goes to the selected link,
    // if there is one.
    if (getSelectCount() == 1)
        getSelectedObject()->showProperties(getWindow(), TRUE, mode);
    else
        editLinkProperties();
}

void CFlowchartEditor::editSelectionGraphicalProperties() {
    if (getSelectCount() == 1)
        getSelectedObject()->showGraphicalProperties(getWindow(), TRUE);
    else
        editLinkProperties();
}

void CFlowchartEditor::editLinkProperties() {
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    CFlowchartLink* link = getSelectedLink();
    DiagramDialogs* dialogs = DiagramDialogs::current();
    // Nothing happens without a container, a selected link or a dialog provider.
    if (!objs || !link || !dialogs)
        return;
    LinkProperties properties = LinkProperties::of(*link, getFromEntityType(link), getToEntityType(link));
    // Cancelling leaves the link untouched and takes no snapshot.
    if (dialogs->editLinkProperties(properties, getWindow()) != IDOK)
        return;
    // Each of the three commands that open the dialog takes back every value
    // it shows, the label's font and colour too.
    objs->snapshot();
    link->setNew(0);
    link->setLabel(properties.label);
    link->setLabelL2(properties.labelL2);
    if (properties.routingMode != link->getRoutingMode())
        OnLinkMode(properties.routingMode);
    if (properties.flip)
        link->flip();
    properties.applyStyleTo(*link);
    redraw();
    if (EditorWindow* window = getWindow())
        window->setFocus();
}

void CFlowchartEditor::saveObjects(std::vector<CString>& lines) {
    // Link records are written after all entity records.
    CDiagramEditor::saveObjects(lines);
    if (CFlowchartEntityContainer* objs = getFlowchartContainer())
        for (int i = 0; i < objs->getLinkCount(); ++i)
            lines.push_back(objs->getLinkAt(i)->toRecordString());
}

BOOL CFlowchartEditor::OnCommand(UINT id) {
    switch (id) {
    case ID_LINK:
        OnLink();
        return TRUE;
    case ID_FLIP_LINK:
        OnFlipLink();
        return TRUE;
    case ID_EDIT_LINK_NAME:
        OnEditLinkName();
        return TRUE;
    case ID_BREAK_LINK:
        OnBreakLink();
        return TRUE;
    default:
        break;
    }
    // The seven mode commands map onto modes by offset; for example, 61523 gives mode 3.
    if (id >= ID_LINK_MODE_0 && id <= ID_LINK_MODE_6) {
        OnLinkMode(static_cast<int>(id - ID_LINK_MODE_0));
        return TRUE;
    }
    return CDiagramEditor::OnCommand(id);
}

void CFlowchartEditor::OnRButtonUp(UINT flags, CPoint point) {
    EditorWindow* window = getWindow();
    const CPoint screen = window ? window->clientToScreen(point) : point;
    // With one entity selected, a click on its body opens the entity's popup; anywhere else opens
    // the editor's popup.
    if (getSelectCount() == 1) {
        CDiagramEntity* obj = getSelectedObject();
        if (obj->getHitCode(screenToVirtual(point)) == DEHT_BODY)
            obj->showPopupMenu(screen.x, screen.y, window);
        else
            showPopup(screen);
        return;
    }
    // A popup for each selected link in turn; a command of one (Break link)
    // may take a link away before its turn comes.
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    bool shown = false;
    for (CFlowchartLink* link : linksByFromEntity()) {
        bool still = false;
        // Compares pointers against the current links, so a link removed by an earlier popup is
        // skipped.
        for (int i = 0; objs && i < objs->getLinkCount() && !still; ++i)
            still = objs->getLinkAt(i) == link;
        if (!still || !link->isSelected())
            continue;
        DiagramMenu modes;
        // The Mode submenu has a radio item per routing mode, with the link's current mode
        // checked.
        for (int mode = 0; mode < ROUTING_MODE_COUNT; ++mode)
            modes.appendRadio(ID_LINK_MODE_0 + mode, loadString(ID_LINK_MODE_0 + mode),
                              link->getRoutingMode() == mode);
        DiagramMenu menu;
        menu.append(ID_EDIT_LINK_NAME, "Edit link name");
        menu.append(ID_FLIP_LINK, "Flip link direction");
        menu.append(ID_BREAK_LINK, "Break link");
        menu.appendSeparator();
        menu.appendSubmenu("Mode", modes);
        if (window)
            window->trackPopupMenu(menu, screen.x, screen.y);
        shown = true;
    }
    if (!shown)
        showPopup(screen);
    (void)flags;
}

void CFlowchartEditor::OnMouseMove(UINT flags, CPoint point) {
    const int mode = getInteractMode();
    const bool moving = mode == MODE_MOVING;
    const bool resizing = mode == MODE_RESIZING;
    // Painting is held off while the selection moves, or while one entity is resized, and is
    // turned back on after the links have followed.
    if (moving || (resizing && getSelectCount() == 1))
        setRedraw(false);
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    // The selected positions are taken before the base moves anything, so the mover can shift bend
    // points by the distance moved.
    const FlowchartLinkMover::Positions before =
        objs && moving ? FlowchartLinkMover::selectedPositions(*objs) : FlowchartLinkMover::Positions();
    CDiagramEditor::OnMouseMove(flags, point);
    // Kept in diagram units for the line drawMobjects paints in link mode.
    m_lastMouse = screenToVirtual(point);
    if (linkMode) {
        setRedraw(true);
        redraw();
    }
    if (moving || resizing) {
        // A resize passes null, so bend points stay put and only the alignment walk runs.
        followMovedEntities(moving ? &before : nullptr);
        setRedraw(true);
        redraw();
    }
}

void CFlowchartEditor::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    setRedraw(false);
    // Only the arrow keys move the selection; after any other key the bend
    // points stay where they are.
    const bool arrow = key == editorinput::VK_LEFT || key == editorinput::VK_RIGHT ||
                       key == editorinput::VK_UP || key == editorinput::VK_DOWN;
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    const FlowchartLinkMover::Positions before =
        objs && arrow ? FlowchartLinkMover::selectedPositions(*objs) : FlowchartLinkMover::Positions();
    CDiagramEditor::OnKeyDown(key, repeat, flags);
    // After any key that is not an arrow, null is passed and the bend points do not move.
    followMovedEntities(arrow ? &before : nullptr);
    setRedraw(true);
    redraw();
}

void CFlowchartEditor::constrainMove(double& dx, double& dy) {
    const CFlowchartEntityContainer* objs = getFlowchartContainer();
    if (!objs) {
        CDiagramEditor::constrainMove(dx, dy);
        return;
    }
    // With no restraint, dx and dy pass through unchanged. Otherwise the mover limits them to the
    // restraint area, whose edges are truncated to int.
    if (getRestraints() == RESTRAINT_NONE)
        return;
    double left = 0, top = 0, right = 0, bottom = 0;
    getRestraintArea(left, top, right, bottom);
    FlowchartLinkMover::constrainMove(*objs, dx, dy,
                                      CRect(static_cast<int>(left), static_cast<int>(top),
                                            static_cast<int>(right), static_cast<int>(bottom)));
}

void CFlowchartEditor::afterLeftButtonDown(UINT flags, CPoint point) {
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    if (!objs)
        return;
    const CPoint p = screenToVirtual(point);
    const bool ctrl = ctrlHeld(flags);
    const FlowchartLinkIndex index(*objs);
    // Every link hit here is handled, not only the first one. Because a plain click calls
    // unselectAll() for each hit, only the last link hit stays selected.
    for (CFlowchartLink* link : linksByFromEntity(index)) {
        const int code = FlowchartLinkGeometry::hitTest(*objs, *link, index.from(*link), index.to(*link), p);
        if (code != LINK_HIT_LINE && code != LINK_HIT_FIRST_POINT && code != LINK_HIT_SECOND_POINT)
            continue;
        // Moving mode makes the following mouse moves drag the picked link points.
        setInteractMode(MODE_MOVING);
        const int routing = link->getRoutingMode();
        if (code == LINK_HIT_LINE || routing == ROUTING_VERTICAL_MIDDLE ||
            routing == ROUTING_HORIZONTAL_MIDDLE) {
            // The line, or a point that its mode places itself: the link.
            if (ctrl) {
                link->setSelected(!link->isSelected());
            } else {
                unselectAll();
                link->setSelected(TRUE);
            }
            continue;
        }
        // A bend point; in modes 5 and 6 the other one goes with it.
        const bool first = code == LINK_HIT_FIRST_POINT;
        const bool both = routing == ROUTING_FREE_VERTICAL || routing == ROUTING_FREE_HORIZONTAL;
        auto mark = [&](bool firstPoint, BOOL on) {
            if (firstPoint)
                link->setFirstPointSelected(on);
            else
                link->setSecondPointSelected(on);
        };
        // A Ctrl-click toggles the point that was hit; a plain click clears everything and selects
        // it. For example, a Ctrl-click on a selected first point in a free mode clears both
        // points.
        const BOOL on = ctrl ? !(first ? link->isFirstPointSelected() : link->isSecondPointSelected()) : TRUE;
        if (!ctrl)
            unselectAll();
        mark(first, on);
        if (both)
            mark(!first, on);
    }
}

void CFlowchartEditor::afterMouseMove(UINT /*flags*/, CPoint point) {
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    if (!objs)
        return;
    CPoint p = screenToVirtual(point);
    // Dragged points land on grid crossings when snapping is on.
    if (getSnapToGrid())
        p = CPoint(static_cast<int>(snapX(p.x)), static_cast<int>(snapY(p.y)));
    FlowchartLinkMover::dragPickedPoints(*objs, p);
}

void CFlowchartEditor::afterLeftButtonUp(UINT /*flags*/, CPoint /*point*/) {
    // Any left button release ends link mode, whether or not a link was made.
    linkMode = 0;
    linkSource = nullptr;
    if (CFlowchartEntityContainer* objs = getFlowchartContainer())
        FlowchartLinkMover::reattachEnds(*objs);
}

// ----- Link commands -----

void CFlowchartEditor::OnLink() {
    linkSelectedObjects();
}

void CFlowchartEditor::OnFlipLink() {
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    CFlowchartLink* link = getSelectedLink();
    if (!objs || !link)
        return;
    // The snapshot comes first so undo restores the old direction.
    objs->snapshot();
    link->flip();
    redraw();
}

void CFlowchartEditor::OnEditLinkName() {
    editLinkProperties();
}

void CFlowchartEditor::OnBreakLink() {
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    CFlowchartLink* link = getSelectedLink();
    if (!objs || !link)
        return;
    // The snapshot comes first so undo brings the link back.
    objs->snapshot();
    objs->removeLink(link);
    redraw();
}

void CFlowchartEditor::OnLinkMode(int mode) {
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    CFlowchartLink* link = getSelectedLink();
    // A mode that would not change the routing takes no snapshot.
    if (!objs || !link || !FlowchartLinkGeometry::routingChanges(*link, mode))
        return;
    const CFlowchartEntity* from = findEntityByName(link->getFromName());
    const CFlowchartEntity* to = findEntityByName(link->getToName());
    // Both end entities must still be found by name before rerouting.
    if (!from || !to)
        return;
    objs->snapshot();
    FlowchartLinkGeometry::route(*objs, *link, *from, *to, mode);
    redraw();
}

// ----- Link queries and geometry -----

CFlowchartLink* CFlowchartEditor::getSelectedLink() const {
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    if (!objs)
        return nullptr;
    // When the selection is two entities joined by a link, that link is chosen. Otherwise the last
    // selected link in linksByFromEntity() order wins.
    if (isSelectionLinked())
        return objs->findLinkBetween(objs->getSelectionLinkFrom(), objs->getSelectionLinkTo());
    CFlowchartLink* selected = nullptr;
    for (CFlowchartLink* link : linksByFromEntity())
        if (link->isSelected())
            selected = link;
    return selected;
}

CFlowchartEntity* CFlowchartEditor::findEntityByName(const CString& name) const {
    const CFlowchartEntityContainer* objs = getFlowchartContainer();
    // Only linkable entities are found; any other entity with that name gives null.
    return objs ? objs->findLinkable(name) : nullptr;
}

BOOL CFlowchartEditor::canLinkSelection() const {
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    return objs ? objs->canLinkSelection() : FALSE;
}

BOOL CFlowchartEditor::isSelectionLinked() const {
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    return objs ? objs->isSelectionLinked() : FALSE;
}

CString CFlowchartEditor::getFromEntityType(const CFlowchartLink* link) const {
    const CFlowchartEntity* entity = link ? findEntityByName(link->getFromName()) : nullptr;
    // Empty when the link is null or its from entity is not found.
    return entity ? entity->getType() : CString();
}

CString CFlowchartEditor::getToEntityType(const CFlowchartLink* link) const {
    const CFlowchartEntity* entity = link ? findEntityByName(link->getToName()) : nullptr;
    return entity ? entity->getType() : CString();
}

void CFlowchartEditor::setSingleBendPoint(CFlowchartLink* link, double fraction) {
    const CFlowchartEntityContainer* objs = getFlowchartContainer();
    const CFlowchartEntity* from = link ? findEntityByName(link->getFromName()) : nullptr;
    const CFlowchartEntity* to = link ? findEntityByName(link->getToName()) : nullptr;
    // Does nothing unless both end entities are found.
    if (objs && from && to)
        FlowchartLinkGeometry::setSingleBendPoint(*objs, *link, *from, *to, fraction);
}

void CFlowchartEditor::updateOrthogonalPoints(CFlowchartLink* link) {
    const CFlowchartEntityContainer* objs = getFlowchartContainer();
    const CFlowchartEntity* from = link ? findEntityByName(link->getFromName()) : nullptr;
    const CFlowchartEntity* to = link ? findEntityByName(link->getToName()) : nullptr;
    if (objs && from && to)
        FlowchartLinkGeometry::updateOrthogonalPoints(*objs, *link, *from, *to);
}

int CFlowchartEditor::hitTestLink(const CFlowchartLink* link, CPoint point) const {
    const CFlowchartEntityContainer* objs = getFlowchartContainer();
    if (!objs || !link)
        return LINK_HIT_NONE;
    // An end entity that is not found is passed on as null.
    return FlowchartLinkGeometry::hitTest(*objs, *link, findEntityByName(link->getFromName()),
                                          findEntityByName(link->getToName()), point);
}

void CFlowchartEditor::alignLinkedEntities(CFlowchartEntity* entity, CFlowchartEntity* previous) {
    CFlowchartEntityContainer* objs = getFlowchartContainer();
    // A fresh link index is built for each walk.
    if (objs && entity)
        FlowchartLinkMover::alignLinkedEntities(*objs, FlowchartLinkIndex(*objs), entity, previous);
}

void CFlowchartEditor::followMovedEntities(const FlowchartLinkMover::Positions* before) {
    if (CFlowchartEntityContainer* objs = getFlowchartContainer())
        FlowchartLinkMover::followMovedEntities(*objs, before);
}
