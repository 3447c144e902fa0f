/*
 * Implements the workflow step node: construction with the toolbar's or a bound item's defaults,
 * cloning, binding through the create-or-select dialog, link points that slide along a side, the
 * record's writing and reading, and painting in every notation. The look setters (kind, style,
 * custom bitmap, markers, trigger) each call touch(), and the kind and bitmap setters also
 * recompute the minimum size, so their order matters wherever several are applied together.
 * Painting branches on the notation kind: a user picture, the artistic plaque, the triangle, or a
 * rounded UML/BPMN frame composited from a cache of pre-drawn tiles. Reading accepts both the full
 * record and the older, shorter layout.
 */
#include "CActivityBox.h"

#include "ActivitySymbols.h"
#include "CGradient.h"
#include "CTokenizer.h"
#include "DiagramDC.h"
#include "DiagramDialogs.h"
#include "DiagramRecord.h"
#include "Item.h"
#include "ItemClasses.h"
#include "MainWindow.h"
#include "NodeMenus.h"
#include "NodePictures.h"
#include "NotationColors.h"
#include "ProcessItem.h"
#include "ProcessManager.h"
#include "WorkflowDialogs.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>

namespace {

// The plaque pictures of styles 0-4.
constexpr int kPictureResources[] = {139, 172, 173, 174, 175};

// A link end slides along a side toward where it heads, but never within
// this many pixels of a corner, and keeps the middle when it heads within
// this many pixels of it.
constexpr int kSlideMargin = 10;

// Worked examples with middle 50, low 0 and high 100: a hint of -1 or of 40 to 60 gives 50; a hint
// of 80 gives 80; 95 is held at 90; 20 gives 20; 5 is held at 10.
int slide(int middle, int hint, int low, int high) {
    if (hint == -1 || (hint >= middle - kSlideMargin && hint <= middle + kSlideMargin))
        return middle;
    if (hint > middle)
        return std::min(hint, high - kSlideMargin);
    return std::max(hint, low + kSlideMargin);
}

} // namespace

// Style 10 lies outside the five plaque styles, so m_pictureResource stays 0; setNotationKind sets
// the minimum size again after setConstraints.
CActivityBox::CActivityBox(Project* project, Item* parentItem)
    : ItemBoundNode(project, kActivityClass, 14, 1), m_parentItem(parentItem) {
    setType("Activity");
    setTitle("title");
    setMarkerSize(CSize(6, 6));
    setConstraints(CSize(38, 24), CSize(-1, -1));
    setNotationKind(kUmlActivity);
    setStyle(10);
}

CActivityBox::CActivityBox(Project* project, Item* item, int x, int y, Item* parentItem)
    : CActivityBox(project, parentItem) {
    // Switching to the plaque raises the minimum size to 38 x 50, which the rectangle below
    // matches exactly; style 0 picks the first plaque picture.
    setNotationKind(kArtistic);
    setStyle(0);
    if (item)
        bindTo(item);
    setRect(x, y, x + 38, y + 50);
}

std::unique_ptr<CDiagramEntity> CActivityBox::createFromRecord(const CString& record) {
    return createEntityFromRecord<CActivityBox>(record);
}

void CActivityBox::copyLookFrom(const CActivityBox& other) {
    // The kind goes first: setCustomBitmap below measures the picture only when the kind is
    // already kCustomBitmap, and the kind's own minimum size must not overwrite that measurement.
    setNotationKind(other.m_notationKind);
    setStyle(other.m_style);
    setTitleL2(other.getTitleL2());
    setTaskType(other.m_taskType);
    setCustomBitmap(other.m_customBitmap);
    setMarkers(other.m_loop, other.m_compensation, other.m_adHoc, other.m_parallelMultiInstance,
               other.m_sequentialMultiInstance, other.m_collapsed);
    setEventTrigger(other.m_eventTrigger);
    copyCaptionFrom(other);
}

// An undo snapshot keeps the binding; a duplicate is a new, unbound step.
std::unique_ptr<CDiagramEntity> CActivityBox::clone(BOOL keepName) const {
    // The copy keeps the same project and parent item, so "Create" from its menu adds the item
    // under the same parent.
    auto copy = std::make_unique<CActivityBox>(getProject(), m_parentItem);
    copy->copyFrom(*this);
    // A duplicate gets a fresh entity name; an undo snapshot (keepName) keeps the name that links
    // refer to.
    if (!keepName)
        copy->setName(makeUniqueEntityName());
    copy->copyBindingFrom(*this, keepName);
    copy->copyLookFrom(*this);
    // The look's minimum size may have moved the corner copyFrom set.
    copy->setRect(getLeft(), getTop(), getRight(), getBottom());
    return copy;
}

void CActivityBox::applyDefaultSize() {
    setRight(getLeft() + 90);
    setBottom(getTop() + 36);
}

DiagramMenu CActivityBox::popupMenu() const {
    return itemPopupMenu("Edit object attributes", "Create / link to activity item");
}

void CActivityBox::showPopupMenu(int x, int y, EditorWindow* window) {
    trackPopupMenu(popupMenu(), x, y, window);
}

void CActivityBox::linkToItem(EditorWindow* window) {
    selectOrCreateItem(window);
}

// Both the menu's link command and the base class's binding of an unbound box end in the same
// create-or-select dialog.
void CActivityBox::bindThroughDialog(EditorWindow* window) {
    selectOrCreateItem(window);
}

Item* CActivityBox::getParentItem() const {
    // A box rebuilt from its line (undo, paste) knows the diagram's item as its owner.
    return m_parentItem ? m_parentItem : getOwner();
}

Item* CActivityBox::selectOrCreateItem(EditorWindow* window) {
    WorkflowDialogs* dialogs = WorkflowDialogs::current();
    // Without a dialog service, or when the dialog is not confirmed, the binding is left as it was
    // and the current bound item (possibly null) is returned.
    if (!dialogs)
        return getBoundItem();
    const ItemChoice choice = dialogs->selectOrCreateItem(getProject(), kActivityClass);
    if (choice.result != IDOK)
        return getBoundItem();
    // "Create" needs both a parent item and the project's main window; otherwise nothing is added,
    // yet the box is still redrawn.
    if (choice.create) {
        Item* parent = getParentItem();
        MainWindow* mainWindow = getProject() ? getProject()->getMainWindow() : nullptr;
        if (parent && mainWindow) {
            // The new item takes the box's title, and the box binds to it only if the main window
            // actually returned an item.
            if (Item* created = mainWindow->addItem(parent, 2, kActivityClass, getTitle()))
                bindTo(created);
        }
        redraw(window);
    } else if (choice.selected) {
        bindTo(choice.selected);
        redraw(window);
    }
    return getBoundItem();
}

void CActivityBox::editGraphicalProperties(EditorWindow* window) {
    WorkflowDialogs* dialogs = WorkflowDialogs::current();
    // Only a confirmed dialog re-lays out the box (remeasuring a custom bitmap) and redraws it.
    if (dialogs && dialogs->editActivityGraphicalProperties(*this, window) == IDOK) {
        layout();
        dialogs->redraw(window);
    }
}

int CActivityBox::allowsMultipleLinks() const {
    // Only the BPMN kinds accept several links; the artistic plaque, UML activity, triangle and
    // custom bitmap return 0.
    switch (m_notationKind) {
    case kTask:
    case kTransaction:
    case kSubProcess:
    case kCallActivity:
    case kEventSubProcess:
        return 1;
    default:
        return 0;
    }
}

CPoint CActivityBox::getLinkPosition(int side, int towardX, int towardY) const {
    const CRect r = getRect();
    // The plaque is 38 pixels wide and centred, so this is the gap on each side: a 90-wide box
    // gives 26, placing the left point at left + 26 and the right at right - 26.
    const int plaqueMargin = (r.right - r.left - 38) / 2;
    const int halfHeight = getHalfHeightOnGrid();
    switch (side) {
    case LINK_LEFT:
    case LINK_RIGHT: {
        CPoint p;
        // Plaque links attach 12 pixels down, the middle of the 24-pixel plaque, and not at the
        // rectangle's half height, which also covers the caption below it.
        if (m_notationKind == kArtistic)
            p = side == LINK_LEFT ? CPoint(r.left + plaqueMargin, r.top + 12)
                                  : CPoint(r.right - plaqueMargin, r.top + 12);
        else
            p = CPoint(side == LINK_LEFT ? r.left : r.right, r.top + halfHeight);
        // The point then slides vertically toward the other end, kept 10 pixels clear of the whole
        // rectangle's top and bottom.
        p.y = slide(p.y, towardY, r.top, r.bottom);
        return p;
    }
    case LINK_TOP:
    case LINK_BOTTOM: {
        CPoint p(r.left + getHalfWidthOnGrid(), side == LINK_TOP ? r.top : r.bottom);
        p.x = slide(p.x, towardX, r.left, r.right);
        return p;
    }
    default:
        // Sides other than the four give (-1, -1).
        return CPoint(-1, -1);
    }
}

// The top and bottom markers sit where links attach, on the half width
// snapped to the grid (taken from the rectangle drawn, so at every zoom).
CRect CActivityBox::getSelectionMarkerRect(int hitCode, CRect rect) const {
    CRect marker = CFlowchartEntity::getSelectionMarkerRect(hitCode, rect);
    // Only the width is kept from the base marker; it is re-centred on the grid-snapped half
    // width, the same x that getLinkPosition uses for top and bottom links.
    if (hitCode == DEHT_TOPMIDDLE || hitCode == DEHT_BOTTOMMIDDLE) {
        const int x = rect.left + halfOnGrid(rect.right - rect.left);
        const int width = marker.Width();
        marker.left = x - width / 2;
        marker.right = marker.left + width;
    }
    return marker;
}

CString CActivityBox::toRecordString() const {
    // Field order after the rectangle's four coordinates: title 4, name 5, key 6, group 7, kind 8,
    // style 9, second title 10, task type 11, bitmap 12, markers 13 to 18, trigger 19, then the
    // caption that writeCaption appends, read back from field 20; parseRecordFields relies on
    // these indexes.
    return writeCaption(recordWriter()
                            .text(getTitle())
                            .text(getName())
                            .plain(keyToWrite())
                            .integer(getGroup())
                            .integer(m_notationKind)
                            .integer(m_style)
                            .text(getTitleL2())
                            .integer(m_taskType)
                            .plain(m_customBitmap)
                            .integer(m_loop)
                            .integer(m_compensation)
                            .integer(m_adHoc)
                            .integer(m_parallelMultiInstance)
                            .integer(m_sequentialMultiInstance)
                            .integer(m_collapsed)
                            .integer(m_eventTrigger))
        .str();
}

BOOL CActivityBox::parseRecordFields(CString& fields) {
    DiagramRecord::dropFinalSemicolon(fields);
    const CTokenizer parts(fields, ',');
    // Fewer than seven fields is not an activity record, and the caller is told so.
    if (parts.getSize() < 7)
        return FALSE;
    auto number = [&](int i) { return DiagramRecord::readInt(parts.getElement(i)); };
    const CString key = parts.getElement(6);
    const int group = number(7);
    const int kind = number(8);
    const int style = number(9);
    const CString titleL2 = parts.getElement(10);
    int next = 11;
    // Under twelve fields is the older layout: everything after the second title takes defaults,
    // and the unread tail starts at field 11 instead of 26.
    if (parts.getSize() < 12) {
        setTaskType(0);
        setCustomBitmap("");
        setMarkers(0, 0, 0, 0, 0, 0);
        setEventTrigger(0);
        setTextColor(0, 0, 0);
        setFontSize(12);
        setFontName("Arial");
        setBold(0);
    } else {
        setTaskType(number(11));
        setCustomBitmap(parts.getElement(12));
        setMarkers(number(13), number(14), number(15), number(16), number(17), number(18));
        setEventTrigger(number(19));
        readCaption(parts, 20);
        // The caption occupies fields 20 to 25, so whatever follows starts at 26.
        next = 26;
    }
    // The bitmap name is already set, so the measurement inside setNotationKind sees it; the kind
    // is applied before the rectangle so that its minimum size does not later move the corner the
    // record gives.
    setNotationKind(kind);
    setRectFromRecord(parts);
    setStyle(style);
    setTitle(DiagramRecord::unescape(parts.getElement(4)));
    setTitleL2(DiagramRecord::unescape(titleL2));
    setName(DiagramRecord::unescape(parts.getElement(5)));
    // The key is resolved only after the title and name are in place.
    resolveKey(key);
    setGroup(group);
    // The fields that were not consumed are handed back to the caller.
    fields = parts.joinFrom(next);
    touch();
    return TRUE;
}

void CActivityBox::setNotationKind(int kind) {
    m_notationKind = kind;
    // Every kind other than the plaque gets 38 x 24; the measurement that follows may raise this
    // for a custom bitmap.
    setMinimumSize(kind == kArtistic ? CSize(38, 50) : CSize(38, 24));
    setMaximumSize(CSize(-1, -1));
    touch();
    measureCustomBitmap();
}

void CActivityBox::setStyle(int style) {
    m_style = style;
    // A style outside 0 to 4 leaves the previous plaque picture unchanged.
    if (style >= 0 && style < static_cast<int>(std::size(kPictureResources)))
        m_pictureResource = kPictureResources[style];
    touch();
}

void CActivityBox::setTaskType(int type) {
    m_taskType = type;
    touch();
}

void CActivityBox::setCustomBitmap(const CString& name) {
    m_customBitmap = name;
    touch();
    measureCustomBitmap();
}

void CActivityBox::layout() {
    measureCustomBitmap();
}

void CActivityBox::measureCustomBitmap() {
    // This does nothing unless the kind is a custom bitmap that names a file.
    if (m_notationKind != kCustomBitmap || m_customBitmap.IsEmpty())
        return;
    if (const auto picture = loadCustomBitmap())
        setMinimumSize(CSize(picture->width(), picture->height() + 14));
}

void CActivityBox::setMarkers(int loop, int compensation, int adHoc, int parallel, int sequential,
                              int collapsed) {
    m_loop = loop;
    m_compensation = compensation;
    m_adHoc = adHoc;
    m_parallelMultiInstance = parallel;
    m_sequentialMultiInstance = sequential;
    m_collapsed = collapsed;
    touch();
}

void CActivityBox::setEventTrigger(int trigger) {
    m_eventTrigger = trigger;
    touch();
}

std::shared_ptr<const DiagramPicture> CActivityBox::loadCustomBitmap() const {
    return loadOwnerPicture(m_customBitmap);
}

void CActivityBox::draw(DiagramDC& dc, CRect rect, int language) {
    // SaveDC and RestoreDC undo every pen, brush, font and colour selected below, on both return
    // paths.
    const int saved = dc.SaveDC();
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
    const CString caption = getCaption(language);
    dc.SelectObject(captionFont());
    // Captions below a picture show the selection: white on grey.
    auto selectionLook = [&](bool ownColor) {
        if (isSelected()) {
            dc.SetBkMode(OPAQUE);
            dc.SetBkColor(RGB(128, 128, 128));
            dc.SetTextColor(RGB(255, 255, 255));
        } else {
            dc.SetBkMode(TRANSPARENT);
            if (ownColor)
                dc.SetTextColor(getTextColor());
        }
    };
    const UINT centred = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;

    const bool customNamed = m_notationKind == kCustomBitmap && !m_customBitmap.IsEmpty();
    // A named custom picture is centred horizontally at the top, with the caption under it;
    // nothing else of the box is drawn.
    if (customNamed) {
        // A picture that does not load leaves the box invisible but for its markers.
        if (const auto picture = loadCustomBitmap()) {
            const int w = picture->width(), h = picture->height();
            dc.DrawPicture(l + (r - l - w) / 2, t, *picture);
            selectionLook(false);
            dc.DrawText(caption, CRect(l, t + h + 2, r, b), centred);
        }
        dc.RestoreDC(saved);
        return;
    }

    if (m_notationKind == kArtistic) {
        // The picture the style chose last (styles beyond 4 keep it).
        const int* resource =
            std::find(std::begin(kPictureResources), std::end(kPictureResources), m_pictureResource);
        const DiagramPicture& plaque =
            NodePictures::activityPlaque(static_cast<int>(resource - std::begin(kPictureResources)));
        if (!plaque.isNull())
            dc.DrawPicture(CRect(l + (r - l - 38) / 2, t, l + (r - l - 38) / 2 + 38, t + 24), plaque);
    } else if (m_notationKind == kTriangle) {
        COLORREF fill = RGB(255, 255, 255);
        COLORREF outline = RGB(0, 0, 0);
        // Styles 0, 1, 2 and 9 pick their own fills (style 0 also darkens the outline); every
        // other style gives a white triangle outlined in black.
        switch (m_style) {
        case 0:
            fill = RGB(200, 50, 50);
            outline = RGB(100, 0, 0);
            break;
        case 1:
            fill = RGB(25, 25, 200);
            break;
        case 2:
            fill = RGB(25, 150, 25);
            break;
        case 9:
            fill = RGB(0, 0, 0);
            break;
        default:
            break;
        }
        dc.SelectObject(CPen(PS_SOLID, 1, outline));
        dc.SelectObject(CBrush(fill));
        // A 24 x 24 triangle with its apex at the top middle, matching the height of the plaque.
        const CPoint corners[] = {{(l + r) / 2, t}, {(l + r - 24) / 2, t + 24}, {(l + r + 24) / 2, t + 24}};
        dc.Polygon(corners, 3);
        // The stock pen and brush are selected back before the caption and the selection squares
        // are drawn.
        dc.SelectStockObject(BLACK_PEN);
        dc.SelectStockObject(WHITE_BRUSH);
    } else {
        drawRounded(dc, rect, caption);
    }

    // A selected plaque shows two 6 x 6 yellow squares centred on its link points, 12 pixels below
    // the top at the plaque's left and right edges.
    if (m_notationKind == kArtistic && isSelected()) {
        const int d = (r - l - 38) / 2;
        dc.SelectObject(CBrush(RGB(255, 255, 128)));
        dc.Rectangle(l + d - 3, t + 9, l + d + 3, t + 15);
        dc.Rectangle(r - d - 3, t + 9, r - d + 3, t + 15);
    }
    if (m_notationKind == kArtistic || m_notationKind == kTriangle) {
        selectionLook(true);
        // The caption sits below the 24-pixel plaque or triangle, with a 2-pixel gap.
        dc.DrawText(caption, CRect(l, t + 26, r, b), centred);
    }
    dc.RestoreDC(saved);
}

// The frame of a rounded notation, whose pixels depend only on the kind, the
// scheme and the size: the gradient, the border and the shadow, in the
// rectangle (l, t, r, b).
static void drawRoundedFrame(DiagramDC& dc, CRect rect, int kind, const NotationScheme& scheme) {
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    // The outer frame leaves 2 pixels on the left and at the bottom for the shadow lines drawn
    // last; a transaction's gradient fills only the inner frame of its double border.
    const CRect outer(l + 2, t, r, b - 2);
    const CRect inner(l + 4, t + 2, r - 2, b - 4);
    CGradient().drawGradient(dc, kind == CActivityBox::kTransaction ? inner : outer, scheme.dark,
                             scheme.light, 0, 0.4);

    dc.SelectStockObject(NULL_BRUSH);
    // Only the UML activity takes its border colour from the scheme; the BPMN kinds are outlined
    // in black, and the event sub-process with a dotted pen.
    const COLORREF border = kind == CActivityBox::kUmlActivity ? scheme.outline : RGB(0, 0, 0);
    dc.SelectObject(CPen(kind == CActivityBox::kEventSubProcess ? PS_DOT : PS_SOLID, 1, border));
    dc.RoundRect(outer, CPoint(6, 6));
    // A call activity gets a second rounded outline one pixel inside the first, and a transaction
    // the inner frame as its second border.
    if (kind == CActivityBox::kCallActivity)
        dc.RoundRect(CRect(l + 3, t + 1, r - 1, b - 3), CPoint(6, 6));
    if (kind == CActivityBox::kTransaction)
        dc.RoundRect(inner, CPoint(6, 6));

    const int L = l + 2, B = b - 2;
    auto polyline = [&](COLORREF color, std::initializer_list<CPoint> points) {
        dc.SelectObject(CPen(PS_SOLID, 1, color));
        auto p = points.begin();
        dc.MoveTo(*p);
        for (++p; p != points.end(); ++p)
            dc.LineTo(*p);
    };
    // Grey lines of falling darkness run down the left side and along the bottom, forming the
    // shadow in the margin left free above.
    polyline(RGB(150, 150, 150), {{L - 1, t + 3}, {L - 1, B - 3}, {L + 2, B}, {r - 3, B}});
    polyline(RGB(225, 225, 225), {{L - 2, t + 4}, {L - 2, B - 3}, {L + 2, B + 1}, {r - 4, B + 1}});
    polyline(RGB(240, 240, 240), {{L - 1, B - 1}, {L + 1, B + 1}});
    polyline(RGB(240, 240, 240), {{L - 2, B - 3}, {L - 2, B - 2}});
    polyline(RGB(240, 240, 240), {{L + 2, B + 1}, {L + 3, B + 1}});
    dc.SelectStockObject(BLACK_PEN);
}

// Frames drawn once per kind, scheme and size and kept, as the gradients
// are: a repaint composites them.
static const DiagramPicture* roundedFrameTile(int width, int height, int kind, int style) {
    constexpr size_t kMaxTiles = 1024;
    constexpr long kMaxPixels = 512L * 512L;
    // Empty sizes and anything above 512 x 512 pixels get no tile: a 90 x 36 box is cached, but
    // 600 x 500 (300000 pixels) is drawn directly each time.
    if (width < 1 || height < 1 || static_cast<long>(width) * height > kMaxPixels)
        return nullptr;
    static std::map<std::tuple<int, int, int, int>, std::unique_ptr<DiagramPicture>> kept;
    // A style that is not a colour scheme is stored under -1, so all such styles share one tile
    // per size and kind.
    const auto key = std::make_tuple(width, height, kind, NotationColors::isScheme(style) ? style : -1);
    if (auto hit = kept.find(key); hit != kept.end())
        return hit->second.get();
    // Once 1024 tiles are kept, the whole cache is emptied instead of evicting one tile; pointers
    // handed out earlier become invalid at that point.
    if (kept.size() >= kMaxTiles)
        kept.clear();
    auto tile = std::make_unique<DiagramPicture>(width, height);
    {
        DiagramDC dc(*tile);
        // Drawing into (0, 0, width - 1, height - 1) reproduces the frame that drawRoundedFrame
        // would paint directly at (l, t, r, b).
        drawRoundedFrame(dc, CRect(0, 0, width - 1, height - 1), kind, NotationColors::scheme(style));
    }
    return kept.emplace(key, std::move(tile)).first->second.get();
}

// The UML and BPMN boxes: gradient, border, shadow, icons, markers, caption.
void CActivityBox::drawRounded(DiagramDC& dc, CRect rect, const CString& caption) {
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    // The frame covers l..r and t..b (the right and bottom of the rectangle included).
    if (const DiagramPicture* tile = roundedFrameTile(r - l + 1, b - t + 1, m_notationKind, m_style))
        dc.DrawPicture(l, t, *tile);
    else
        drawRoundedFrame(dc, rect, m_notationKind, NotationColors::scheme(m_style));

    // The trigger symbol shows only on a collapsed event sub-process whose trigger is within 1 to
    // 16.
    if (m_notationKind == kEventSubProcess && m_collapsed && m_eventTrigger >= 1 &&
        m_eventTrigger <= kLastEventTrigger)
        dc.DrawPicture(l + 6, t + 4, ActivitySymbols::eventTrigger(m_eventTrigger));
    const bool taskIcon = m_notationKind == kTask || m_notationKind == kCallActivity;
    if (taskIcon && m_taskType >= 1 && m_taskType <= kLastTaskType)
        dc.DrawPicture(l + 6, t + 4, ActivitySymbols::taskIcon(m_taskType));

    int markers = 0;
    // The UML activity never shows markers; for the other kinds the set markers are counted first
    // so the row can be centred.
    if (m_notationKind != kUmlActivity) {
        const std::pair<int, ActivitySymbols::Marker> order[] = {
            {m_collapsed, ActivitySymbols::kCollapsed},
            {m_loop, ActivitySymbols::kLoop},
            {m_sequentialMultiInstance, ActivitySymbols::kSequential},
            {m_parallelMultiInstance, ActivitySymbols::kParallel},
            {m_adHoc, ActivitySymbols::kAdHoc},
            {m_compensation, ActivitySymbols::kCompensation},
        };
        for (const auto& [set, marker] : order)
            markers += set ? 1 : 0;
        if (markers > 0) {
            // Worked example with l 0, r 90 and two markers: 46 - 1 - 13 = 32, so the icons are
            // drawn at x 32 and 47, 15 pixels apart.
            int x = (l + r + 2) / 2 + (2 - 2 * markers) / 2 - 13 * markers / 2;
            const int y = b - markerRise();
            for (const auto& [set, marker] : order) {
                if (!set)
                    continue;
                dc.DrawPicture(x, y, ActivitySymbols::marker(marker));
                x += 15;
            }
        }
    }

    CRect c(l + 5, t + 5, r - 5, b - 5);
    // The caption moves 24 pixels right to clear the top-left icon and, when a marker row is
    // present, 13 pixels up from the bottom.
    if ((taskIcon && m_taskType != 0) || (m_notationKind == kEventSubProcess && m_collapsed))
        c.left += 24;
    if (markers > 0)
        c.bottom -= 13;
    const bool expanded = !m_collapsed && (m_notationKind == kTransaction || m_notationKind == kSubProcess ||
                                           m_notationKind == kEventSubProcess);
    const bool leftAligned =
        !m_collapsed && (m_notationKind == kTransaction || m_notationKind == kSubProcess);
    const UINT format = (leftAligned ? DT_LEFT : DT_CENTER) | DT_WORDBREAK | DT_NOPREFIX;
    // Collapsed or simple boxes centre the caption vertically: a 26-pixel-high area holding a
    // 14-pixel text moves down by 6.
    if (!expanded) {
        CRect measured = c;
        dc.DrawText(caption, measured, format | DT_CALCRECT);
        if (measured.Height() < c.Height())
            c.top += (c.Height() - measured.Height()) / 2;
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(getTextColor());
    dc.DrawText(caption, c, format);
}

int CActivityBox::markerRise() const {
    // For a task 36 high drawn from y 0, the marker row starts at y 19; transactions and call
    // activities sit it higher.
    switch (m_notationKind) {
    case kTask:
    case kSubProcess:
    case kEventSubProcess:
        return 17;
    case kCallActivity:
        return 18;
    case kTransaction:
        return 19;
    default:
        return 15;
    }
}
