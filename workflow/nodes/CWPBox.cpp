/*
 * The work product node is bound to items of kWorkProductClass and drawn in the look
 * m_representation selects. The look is an artistic bitmap chosen by picture index, a custom
 * picture file of the owner, or a drawn shape: object node, data stores, and data objects with
 * their collection, input and output forms. setPicture maps the index to a bitmap resource through
 * a fixed table. setRepresentation then derives the picture size, minimum height and constraints
 * from the look and that index, so the index must be set first. measureCustomBitmap overrides
 * those values from the loaded file, and both getLinkPosition and draw work from the resulting
 * picture width and height.
 */
#include "CWPBox.h"

#include "CGradient.h"
#include "CTokenizer.h"
#include "DiagramDC.h"
#include "DiagramRecord.h"
#include "Item.h"
#include "ItemClasses.h"
#include "NodePictures.h"
#include "NotationColors.h"
#include "ProcessManager.h"
#include "WorkflowDialogs.h"

namespace {

// The width and height are used as the drawn size only for indices 10 and up (see
// setRepresentation).
struct ArtisticPicture {
    int index;
    int resource;
    int width;
    int height;
};

// The artistic pictures: index, bitmap resource, size.
constexpr ArtisticPicture kArtisticPictures[] = {
    {0, 25949, 42, 42},  {1, 177, 42, 42},  {2, 25847, 42, 42}, {10, 25851, 30, 30},
    {11, 25850, 30, 30}, {12, 201, 30, 35}, {13, 204, 40, 40},  {14, 202, 59, 35},
};

// This is a linear search by index; an index not in the table, such as 5, gives null.
const ArtisticPicture* artisticPicture(int index) {
    for (const ArtisticPicture& picture : kArtisticPictures)
        if (picture.index == index)
            return &picture;
    return nullptr;
}

// The picture index whose bitmap a resource is; -1 for none.
int pictureOfResource(int resource) {
    for (const ArtisticPicture& picture : kArtisticPictures)
        if (picture.resource == resource)
            return picture.index;
    return -1;
}

bool isPage(int kind) {
    // These six data kinds are drawn as a sheet with a folded corner rather than as a rectangle.
    return kind == CWPBox::kDataObject || kind == CWPBox::kDataCollection || kind == CWPBox::kDataInput ||
           kind == CWPBox::kDataOutput || kind == CWPBox::kDataInputCollection ||
           kind == CWPBox::kDataOutputCollection;
}

} // namespace

CWPBox::CWPBox(Project* project) : ItemBoundNode(project, kWorkProductClass, 12, 1) {
    setType("WorkProduct");
    setTitle("title");
    setMarkerSize(CSize(6, 6));
    // The index goes before the look, since setRepresentation sizes the picture from
    // m_pictureIndex.
    setPicture(1);
    setRepresentation(kArtistic);
}

std::unique_ptr<CDiagramEntity> CWPBox::createFromRecord(const CString& record) {
    return createEntityFromRecord<CWPBox>(record);
}

// An undo snapshot keeps the binding; a duplicate is a new, unbound node.
std::unique_ptr<CDiagramEntity> CWPBox::clone(BOOL keepName) const {
    // The copy is rebuilt through the setters, index before look, so its picture size and
    // constraints are derived again rather than copied.
    auto copy = std::make_unique<CWPBox>(getProject());
    copy->copyFrom(*this);
    if (!keepName)
        copy->setName(makeUniqueEntityName());
    copy->copyBindingFrom(*this, keepName);
    copy->setPicture(m_pictureIndex);
    copy->setTitleL2(getTitleL2());
    copy->setCustomBitmap(m_customBitmap);
    copy->setRepresentation(m_representation);
    copy->copyCaptionFrom(*this);
    // The look's minimum size may have moved the corner copyFrom set.
    copy->setRect(getLeft(), getTop(), getRight(), getBottom());
    return copy;
}

DiagramMenu CWPBox::popupMenu() const {
    return itemPopupMenu("Edit work product attributes");
}

void CWPBox::showPopupMenu(int x, int y, EditorWindow* window) {
    trackPopupMenu(popupMenu(), x, y, window);
}

void CWPBox::editGraphicalProperties(EditorWindow* window) {
    WorkflowDialogs* dialogs = WorkflowDialogs::current();
    // The node is redrawn only when the dialog returns OK.
    if (dialogs && dialogs->editWorkProductProperties(*this, window) == IDOK)
        dialogs->redraw(window);
}

void CWPBox::setPicture(int pictureIndex) {
    m_pictureIndex = pictureIndex;
    // An index missing from the table leaves the previous resource, which draw() then keeps
    // showing. The picture size is rederived only by setRepresentation.
    if (const ArtisticPicture* picture = artisticPicture(pictureIndex))
        m_pictureResource = picture->resource;
    touch();
}

void CWPBox::setRepresentation(int kind) {
    m_representation = kind;
    if (kind == kArtistic) {
        const ArtisticPicture* picture = artisticPicture(m_pictureIndex);
        // Only indices 10 and up take their table size; others draw at 42 x 42. Index 14 gives 59
        // x 35 and a minimum height of 49; index 0 gives 42 x 42 and 66.
        const bool small = picture && picture->index >= 10;
        m_pictureWidth = small ? picture->width : 42;
        m_pictureHeight = small ? picture->height : 42;
        m_minimumHeight = m_pictureHeight + 24 - (small ? 10 : 0);
    } else if (kind == kObjectNode || kind == kWideDataStore) {
        // -1 marks a look that fills the whole node; the minimum width then falls back to 42.
        m_pictureWidth = -1;
        m_pictureHeight = -1;
        m_minimumHeight = 24;
    } else if (kind == kDataStore) {
        m_pictureWidth = 32;
        m_pictureHeight = 38;
        m_minimumHeight = 52;
    } else {
        // Every other look, including the sheets and the custom bitmap, starts from a 32 x 40
        // picture.
        m_pictureWidth = 32;
        m_pictureHeight = 40;
        m_minimumHeight = 54;
    }
    const int minimumWidth = m_pictureWidth < 0 ? 42 : m_pictureWidth;
    setConstraints(CSize(minimumWidth, m_minimumHeight), CSize(-1, -1));
    touch();
    // For the custom look, a file that loads then replaces these values.
    measureCustomBitmap();
}

void CWPBox::setCustomBitmap(const CString& name) {
    m_customBitmap = name;
    touch();
    measureCustomBitmap();
}

void CWPBox::layout() {
    // This re-measures the custom file so the constraints follow the file as it is now.
    measureCustomBitmap();
}

void CWPBox::measureCustomBitmap() {
    // Nothing changes unless the custom look has a file name and the file loads; otherwise the
    // sizes from setRepresentation stay.
    if (m_representation != kCustomBitmap || m_customBitmap.IsEmpty())
        return;
    const auto picture = loadCustomBitmap();
    if (!picture)
        return;
    m_pictureWidth = picture->width();
    m_pictureHeight = picture->height();
    // A 64 x 48 file gives a minimum of 64 x 62: the picture plus 14 below it.
    m_minimumHeight = m_pictureHeight + 14;
    setConstraints(CSize(m_pictureWidth, m_minimumHeight), CSize(-1, -1));
}

std::shared_ptr<const DiagramPicture> CWPBox::loadCustomBitmap() const {
    return loadOwnerPicture(m_customBitmap);
}

CPoint CWPBox::getLinkPosition(int side, int /*towardX*/, int /*towardY*/) const {
    const CRect r = getRect();
    const bool wholeNode = m_representation == kObjectNode || m_representation == kWideDataStore;
    // This is half the space beside the picture. A node 100 wide with a 42-wide picture has a
    // margin of 29, so side links attach 29 in from each edge, half the picture's height down.
    const int margin = (r.right - r.left - m_pictureWidth) / 2;
    switch (side) {
    case LINK_LEFT:
        return wholeNode ? CPoint(r.left, r.top + getHalfHeightOnGrid())
                         : CPoint(r.left + margin, r.top + m_pictureHeight / 2);
    case LINK_RIGHT:
        return wholeNode ? CPoint(r.right, r.top + getHalfHeightOnGrid())
                         : CPoint(r.right - margin, r.top + m_pictureHeight / 2);
    case LINK_TOP:
        return CPoint(r.left + getHalfWidthOnGrid(), r.top);
    case LINK_BOTTOM:
        return CPoint(r.left + getHalfWidthOnGrid(), r.bottom);
    default:
        return CPoint(-1, -1);
    }
}

CString CWPBox::toRecordString() const {
    // The written fields follow the order parseRecordFields reads them: title 4, name 5, key 6,
    // group 7, look 8, picture index 9, second title 10, custom file 11, then the caption from 12.
    return writeCaption(recordWriter()
                            .text(getTitle())
                            .text(getName())
                            .plain(keyToWrite())
                            .integer(getGroup())
                            .integer(m_representation)
                            .integer(m_pictureIndex)
                            .text(getTitleL2())
                            .plain(m_customBitmap))
        .str();
}

BOOL CWPBox::parseRecordFields(CString& fields) {
    DiagramRecord::dropFinalSemicolon(fields);
    const CTokenizer parts(fields, ',');
    const int count = parts.getSize();
    // Seven fields are the least accepted: the rectangle, title, name and key (0-6).
    if (count < 7)
        return FALSE;
    auto number = [&](int i) { return DiagramRecord::readInt(parts.getElement(i)); };
    const CString key = parts.getElement(6);
    const int group = DiagramRecord::readGroup(parts.getElement(7));
    // Exactly 7 fields is the blue page; an 8th field makes both read beyond the end.
    const int representation = count == 7 ? kArtistic : number(8);
    const int picture = count == 7 ? 1 : number(9);
    setTitleL2(count < 11 ? CString() : DiagramRecord::unescape(parts.getElement(10)));
    // The custom file is read as written, with no unescape.
    m_customBitmap = count < 12 ? CString() : parts.getElement(11);
    if (count >= 13) {
        readCaption(parts, 12);
    }
    // Index comes before look, and look before rectangle, so the record's rectangle is set after
    // the look's constraints and is the one kept.
    setPicture(picture);
    setRepresentation(representation);
    setRectFromRecord(parts);
    setTitle(DiagramRecord::unescape(parts.getElement(4)));
    setName(DiagramRecord::unescape(parts.getElement(5)));
    resolveKey(key);
    setGroup(group);
    // The fields from 18 on are handed back, whatever the record's length.
    fields = parts.joinFrom(18);
    touch();
    return TRUE;
}

void CWPBox::draw(DiagramDC& dc, CRect rect, int language) {
    const int saved = dc.SaveDC();
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const CString caption = getCaption(language);
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);

    // A custom look with no file name skips this branch and drawShape draws it as a plain
    // rectangle.
    if (m_representation == kCustomBitmap && !m_customBitmap.IsEmpty()) {
        // A picture that does not load leaves the node blank but for its markers.
        if (const auto picture = loadCustomBitmap()) {
            const int w = picture->width(), h = picture->height();
            // The file is drawn unscaled, centred across the node at its top, with the caption two
            // pixels below it.
            dc.DrawPicture(l + (r - l - w) / 2, t, *picture);
            drawCaption(dc, CRect(l, t + h + 2, r, b), caption, true);
        }
    } else if (m_representation == kArtistic) {
        // An index without a picture of its own shows the one the node had.
        const DiagramPicture& picture =
            NodePictures::workProductPicture(pictureOfResource(m_pictureResource));
        // The artistic bitmap is stretched to the picture size and centred across the node.
        const int x = l + (r - l - m_pictureWidth) / 2;
        if (!picture.isNull())
            dc.DrawPicture(CRect(x, t, x + m_pictureWidth, t + m_pictureHeight), picture);
        drawCaption(dc, CRect(l, t + m_pictureHeight + 2, r, b), caption, true);
    } else if ((m_representation >= kObjectNode && m_representation <= kDataOutputCollection) ||
               m_representation == kCustomBitmap || m_representation == kWideDataStore) {
        drawShape(dc, rect, caption);
    }

    // Where links attach on the left and right of the picture.
    const bool wholeNode = m_representation == kObjectNode || m_representation == kWideDataStore;
    // A look outside the branches above reaches here having drawn nothing. The markers are 6 x 6
    // yellow squares at getLinkPosition's side points of the picture.
    if (isSelected() && !wholeNode) {
        const int margin = (r - l - m_pictureWidth) / 2;
        const int y = t + m_pictureHeight / 2;
        dc.SelectStockObject(BLACK_PEN);
        dc.SelectObject(CBrush(RGB(255, 255, 128)));
        dc.Rectangle(l + margin - 3, y - 3, l + margin + 3, y + 3);
        dc.Rectangle(r - margin - 3, y - 3, r - margin + 3, y + 3);
    }
    dc.RestoreDC(saved);
}

// The UML object node and the BPMN data objects and stores, in the colour
// set of the picture index.
void CWPBox::drawShape(DiagramDC& dc, CRect rect, const CString& caption) {
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    // The picture index also selects the colour scheme for shapes, so it matters even when no
    // bitmap is drawn.
    const NotationScheme& scheme = NotationColors::scheme(m_pictureIndex);

    if (m_representation == kDataStore || m_representation == kWideDataStore) {
        const CRect box =
            m_representation == kDataStore ? CRect((l + r - 32) / 2, t, (l + r + 32) / 2, t + 38) : rect;
        // The rim ellipses are a quarter of the box width tall: for the 32-wide store, e is 8 and
        // half is 4.
        const int e = box.Width() / 4;
        const int half = e / 2;
        dc.SelectStockObject(BLACK_PEN);
        dc.SelectObject(CBrush(scheme.dark));
        // The body shows only when the box is taller than e + 10; a wide store lower than that
        // draws only the three rims.
        if (e + 10 < box.Height()) {
            dc.Ellipse(box.left, box.bottom - e, box.right, box.bottom);
            dc.Rectangle(box.left, box.top + half, box.right, box.bottom - half);
        }
        if (box.bottom - half - 1 > box.top + half + 10) {
            // Hides the body's lower edge over the bottom ellipse.
            dc.SelectObject(CPen(PS_SOLID, 1, scheme.dark));
            dc.MoveTo(box.left + 1, box.bottom - half - 1);
            dc.LineTo(box.right - 1, box.bottom - half - 1);
            dc.SelectStockObject(BLACK_PEN);
        }
        // The three stacked rims are drawn lowest first, so the light lid drawn last lies on top.
        dc.Ellipse(box.left, box.top + 10, box.right, box.top + e + 10);
        dc.Ellipse(box.left, box.top + 5, box.right, box.top + e + 5);
        dc.SelectObject(CBrush(scheme.light));
        dc.Ellipse(box.left, box.top, box.right, box.top + e);
        if (m_representation == kDataStore) {
            drawCaption(dc, CRect(l, t + 40, r, b), caption, true);
            return;
        }
        // Below the rims down to the body's lower edge; the lid when that band is too low.
        CRect band(l + 5, t + e + 15, r - 5, b - half);
        // A store 40 wide and 40 tall from top 0 has e 10 and half 5, which gives a band from 25
        // to 35. That band is only 10 high, so the caption moves onto the lid.
        if (band.Height() <= 12)
            band = CRect(l + 5, t, r - 5, t + e);
        CRect measured = band;
        dc.SelectObject(captionFont());
        dc.DrawText(caption, measured, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
        // A caption shorter than the band is centred in it vertically.
        if (measured.Height() < band.Height())
            band.top += (band.Height() - measured.Height()) / 2;
        drawCaption(dc, band, caption, false);
        return;
    }

    // Two pixels are kept free on the left and bottom for the shadow drawn last.
    const CRect f(l + 2, t, r, b - 2);
    const bool page = isPage(m_representation);
    // A sheet is 32 x 40, centred in f; other shapes fill f.
    const CRect d = page ? CRect((f.left + f.right - 32) / 2, t, (f.left + f.right + 32) / 2, t + 40) : f;
    CGradient().drawGradient(dc, d, scheme.dark, scheme.light, 0, 0.4);
    dc.SelectObject(CPen(PS_SOLID, 1, scheme.outline));
    dc.SelectStockObject(NULL_BRUSH);
    if (!page) {
        dc.Rectangle(f);
    } else {
        // The outline's top-right corner is cut diagonally, and the fold lines mark the
        // turned-down flap.
        const CPoint outline[] = {{d.left, d.bottom - 1},
                                  {d.right - 1, d.bottom - 1},
                                  {d.right - 1, d.top + 12},
                                  {d.right - 13, d.top},
                                  {d.left, d.top}};
        dc.Polygon(outline, 5);
        const CPoint fold[] = {{d.right - 1, d.top + 12}, {d.right - 11, d.top + 12}, {d.right - 11, d.top}};
        dc.Polyline(fold, 3);
        // The cut corner shows the paper.
        dc.SelectObject(CPen(PS_SOLID, 1, RGB(255, 255, 255)));
        dc.SelectStockObject(WHITE_BRUSH);
        const CPoint corner[] = {{d.right, d.top}, {d.right, d.top + 11}, {d.right - 11, d.top}};
        dc.Polygon(corner, 3);
        const bool collection = m_representation == kDataCollection ||
                                m_representation == kDataInputCollection ||
                                m_representation == kDataOutputCollection;
        if (collection) {
            dc.SelectObject(CPen(PS_SOLID, 2, RGB(0, 0, 0)));
            const int cx = (d.left + d.right) / 2;
            // Collections add three 2-pixel bars, 8 high, 4 pixels apart at the bottom centre.
            for (int x : {cx - 4, cx, cx + 4}) {
                dc.MoveTo(x, d.bottom - 1);
                dc.LineTo(x, d.bottom - 9);
            }
        }
        const bool input = m_representation == kDataInput || m_representation == kDataInputCollection;
        const bool output = m_representation == kDataOutput || m_representation == kDataOutputCollection;
        if (input || output) {
            dc.SelectStockObject(BLACK_PEN);
            // Input arrows are hollow (white) and output arrows filled black, both at the sheet's
            // top-left.
            dc.SelectStockObject(input ? WHITE_BRUSH : BLACK_BRUSH);
            const int x = d.left, y = d.top;
            const CPoint arrow[] = {{x + 4, y + 14},  {x + 4, y + 10},  {x + 12, y + 10}, {x + 12, y + 8},
                                    {x + 18, y + 12}, {x + 12, y + 16}, {x + 12, y + 14}};
            dc.Polygon(arrow, 7);
        }
    }
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);

    if (!page) {
        CRect c(l + 5, t + 5, r - 5, b - 5);
        CRect measured = c;
        dc.SelectObject(captionFont());
        dc.DrawText(caption, measured, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
        if (measured.Height() < c.Height())
            c.top += (c.Height() - measured.Height()) / 2;
        drawCaption(dc, c, caption, false);
    } else {
        drawCaption(dc, CRect(l, d.bottom + 2, r, b), caption, false);
    }

    // The shadow along the left and bottom edges.
    const CRect s(d.left - 2, d.top, d.right, d.bottom + 2);
    dc.SelectStockObject(NULL_PEN);
    dc.SelectObject(CBrush(RGB(150, 150, 150)));
    // The darker inner strips are 2 pixels wide along the left and bottom. For shapes other than
    // sheets, d is f, so they fall in the 2 pixels f left free.
    dc.Rectangle(s.left + 1, s.top + 2, s.left + 3, s.bottom);
    dc.Rectangle(s.left + 1, s.bottom - 2, s.right - 2, s.bottom);
    dc.SelectObject(CBrush(RGB(225, 225, 225)));
    // Lighter strips one pixel further out soften the edge.
    dc.Rectangle(s.left, s.top + 3, s.left + 2, s.bottom + 1);
    dc.Rectangle(s.left, s.bottom - 1, s.right - 3, s.bottom + 1);
}
