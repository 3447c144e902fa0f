// Builds the demo project from the program data the way a user would: a new
// project from the standard site template, then items added through the
// project with their files, attributes and descriptions in two languages,
// the workflow, the role map, the work product map and the banner drawn
// with the diagram editor's nodes and saved as the editor saves them, and
// the site generated.
//
//   make_demo <data folder> <target folder>
//
// The target folder must not exist. Dates and the pictures' time are fixed
// so that two runs give the same files.

#include "CActivityBox.h"
#include "CEventNode.h"
#include "CFlowchartEntity.h"
#include "CFlowchartLabel.h"
#include "CFlowchartLink.h"
#include "CRoleBox.h"
#include "CString.h"
#include "CTime.h"
#include "CWF_Image.h"
#include "CWPBox.h"
#include "DiagramBuilder.h"
#include "Encoding.h"
#include "FileFinder.h"
#include "FileSystem.h"
#include "FlowchartLinkGeometry.h"
#include "ItemActivity.h"
#include "ItemGenericProcedure.h"
#include "ItemGlossaryEntry.h"
#include "ItemMeasure.h"
#include "ItemProcessOverview.h"
#include "ItemRole.h"
#include "ItemWorkProduct.h"
#include "ItemWorkflow.h"
#include "PrivateProfile.h"
#include "ProcessItem.h"
#include "ProcessManager.h"
#include "ProgramData.h"
#include "SiteBanner.h"
#include "StdOption.h"
#include "Swimlane.h"
#include "TextOutStream.h"
#include "UserInterface.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Source texts are UTF-8; the program keeps Windows-1252.
CString text(const char* utf8) {
    // The conversion runs on each call and returns a new CString, so the UTF-8 literals of this
    // file can hold letters such as "é" and still reach the project's files in Windows-1252.
    return CString(encoding::utf8ToCp1252(utf8));
}

// Keeps a table from English names to uids beside the project, so the build can name items as a
// user reads them. add fills the table, and uid, item, reference and describe look names up in it.
// A name not in the table is used unchanged as a uid, which is how the template's own items, such
// as "N17000000001", are reached. An item must be added before any later call names it.
class DemoBuilder {
public:
    // Holds the manager by reference only, so the manager must outlive the builder; in build both
    // live for the whole call.
    explicit DemoBuilder(ProcessManager& manager) : m_manager(manager) {}

    // Adds an item as last child of parent (a top item when parent is null)
    // with its class files; its uid is "N17653" + the given number.
    ProcessItem* add(const char* parentUid, const char* keyword, const char* name, const char* nameL2,
                     int number, const char* icon, const char* openIcon, int frame = 0) {
        // The parent is looked up through uid, so it may be an English name added earlier or a raw
        // uid of the template. If the lookup finds nothing, the item is added as a top item as if
        // no parent had been given.
        Item* parent = parentUid ? m_manager.findItemByUid(uid(parentUid)) : nullptr;
        Item* anchor = parent;
        // With a parent, the parent is the anchor and mode 2 is used; without one, the site map
        // item is the anchor and mode 1 is used.
        int mode = 2;
        if (!parent) { // a top item just above the site map, which stays last
            anchor = m_manager.findItemByUid("N17000000002");
            mode = 1;
        }
        char id[32];
        // The number is zero-padded to six digits, so 41 gives "N17653000041". The numbers passed
        // in build are each used once, so every item added there gets its own uid.
        std::snprintf(id, sizeof id, "N17653%06d", number);
        // The item is created with both names converted from UTF-8, the given icons and frame
        // flag, and the computed uid. It is cast to ProcessItem because the rest of the builder
        // reaches its extensions through that type.
        auto* item = static_cast<ProcessItem*>(m_manager.addItem(
            anchor, text(name), 0, icon, openIcon, mode, "", "", 0, 1, frame, 1, text(nameL2), 0, id));
        // A null item from addItem and a failed creation of its class files both end the whole
        // build with an exception that names the item.
        if (!item || !m_manager.createItemFiles(item, keyword, keyword, frame))
            throw std::runtime_error(std::string("cannot add ") + name);
        // The key is the English name as written in the source, before conversion. A second item
        // added under the same name would replace the entry, and later lookups would then reach
        // only the newer item.
        m_uids[name] = id;
        return item;
    }
    ProcessManager& manager() { return m_manager; }
    // Returns the registered uid, or the name itself when nothing is registered under it: "Roles"
    // gives "N17653000001", while "N17000000001" comes back as it is.
    CString uid(const char* name) const {
        auto found = m_uids.find(name);
        return found == m_uids.end() ? CString(name) : CString(found->second);
    }
    // Goes through uid first, so it accepts a registered name or a raw uid; build passes only
    // names added before the call.
    ProcessItem* item(const char* name) {
        return static_cast<ProcessItem*>(m_manager.findItemByUid(uid(name)));
    }
    // "~uid/text": how activities and work products name roles.
    // "Name/text" given as "~" + the named item's uid + "/" + text.
    CString reference(const char* nameAndText) const {
        // Worked example: "Analyst/author" splits at its first slash into "Analyst" and "author"
        // and becomes "~N17653000002/author". Only the part before the slash is looked up; the
        // text after it is kept as written.
        const std::string text(nameAndText);
        const auto slash = text.find('/');
        return "~" + uid(text.substr(0, slash).c_str()) + "/" + text.substr(slash + 1).c_str();
    }

    // Writes both descriptions; "[@name]" becomes a reference to the item
    // added under that name.
    void describe(ProcessItem* item, const char* english, const char* french) {
        // Checked before writing, so that an item class without a first-language description file
        // stops the build with the item's name. Because of this check, the work product overview
        // in build is described only after its own test.
        if (!item->getExtension() || item->getExtension()->getDescriptionFileName(0).IsEmpty())
            throw std::runtime_error("no description file for " + item->getName().str());
        // Index 0 takes the English text and index 1 the French text. References are resolved in
        // each text separately.
        item->getExtension()->writeDescription(withReferences(english), 0);
        item->getExtension()->writeDescription(withReferences(french), 1);
    }

private:
    // Only the name between "[@" and the next "]" is replaced, and the brackets stay: "[@Analyst]"
    // becomes "[@N17653000002]". The next search starts just after the "[@" that was handled, so
    // each marker is seen once. A marker with no closing bracket ends the scan and stays as
    // written, along with everything after it. An unknown name stays unchanged because uid passes
    // it through. The conversion to Windows-1252 happens once, after all the replacements.
    CString withReferences(const char* utf8) const {
        std::string result(utf8);
        for (std::size_t at = result.find("[@"); at != std::string::npos; at = result.find("[@", at + 2)) {
            const std::size_t end = result.find(']', at);
            if (end == std::string::npos)
                break;
            const std::string name = result.substr(at + 2, end - at - 2);
            result.replace(at + 2, name.size(), uid(name.c_str()).str());
        }
        return text(result.c_str());
    }

    // The project being built; every add, lookup and save of the builder goes through it.
    ProcessManager& m_manager;
    // English name to uid string, filled only by add and read by uid.
    std::map<std::string, std::string> m_uids;
};

// An item with its names and descriptions in both languages.
struct Described {
    const char* name;
    const char* nameL2;
    // Becomes the last six digits of the item's uid through add.
    int number;
    const char* english;
    const char* french;
};

// A document page written as a user keeps it in an item's folder: a
// template or an example, whose sections are given as (heading, text).
void writeDocument(const CString& path, const char* title,
                   const std::vector<std::pair<const char*, const char*>>& sections) {
    // The page declares windows-1252 because every text written to it first goes through text. The
    // title appears both in the head and as the page's h1.
    TextOutStream out(path);
    out << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"windows-1252\">\n<title>" << text(title)
        << "</title>\n</head>\n<body>\n<h1>" << text(title) << "</h1>\n";
    // Sections are numbered from 1 in the order given. The requirements template gives "1.
    // Purpose", "2. Scope", "3. Requirements" and "4. Constraints".
    int number = 1;
    for (const auto& [heading, body] : sections)
        out << "<h2>" << number++ << ". " << text(heading) << "</h2>\n" << text(body) << "\n";
    out << "</body>\n</html>\n";
    // The result of close is the only check, so a write failure reported there stops the build
    // with the page's path.
    if (!out.close())
        throw std::runtime_error(std::string("cannot write ") + path.str());
}

// The pictures that the demo's picture nodes show, drawn by scripts/make-icons.
const CString kPictureFolder = TOLVANE_DEMO_PICTURES "/";

// A diagram's free text in both languages, black on the paper.
CFlowchartLabel& label(DiagramBuilder& diagram, const CRect& rect, const CString& title,
                       const CString& titleL2, int bold = 0, int alignment = CFlowchartLabel::kLeft) {
    // The label is made on the heap and moved into the diagram. The function returns the reference
    // that place gives back, so callers can still adjust the label after it is placed.
    auto made = std::make_unique<CFlowchartLabel>();
    made->setTitle(title);
    made->setTitleL2(titleL2);
    made->setFontName("Arial");
    made->setFontSize(12);
    // Callers pass 0 or 1: 1 for the "Procedures:" caption of the workflow and the discipline
    // headings of the work product map.
    made->setBold(bold);
    made->setAlignment(alignment);
    return diagram.place(std::move(made), rect);
}

// A node of the demo bound to the item added under that name, with the
// item's names as its titles, as the diagram's file read gives them.
template <class Node>
Node& bound(DiagramBuilder& diagram, DemoBuilder& demo, std::unique_ptr<Node> node, const char* name,
            const CRect& rect) {
    // The item is found through the builder's name table, so it must have been added under that
    // name before the diagram is drawn. Only the second-language title is set here, from the
    // item's language-1 name.
    ProcessItem* item = demo.item(name);
    node->bindTo(item);
    node->setTitleL2(item->getNameByLanguage(1));
    // The node type stays in the template parameter, so callers get back a Swimlane, CActivityBox,
    // CRoleBox or CWPBox reference that they can link to.
    return diagram.place(std::move(node), rect);
}

// A picture node of the workflow's folder that leads to an item.
CWF_Image& pictureLink(DiagramBuilder& diagram, ProcessItem* owner, const char* picture, const CString& uid,
                       int left, int top) {
    // The picture is copied from the demo picture folder into the owner's own folder, and the node
    // is given only the bare file name, so the saved diagram names a file that lies beside it. A
    // failed copy ends the build.
    if (!platform::copyDiskFile((kPictureFolder + picture).str(),
                                (owner->getItemFolderPath() + picture).str(), false))
        throw std::runtime_error(std::string("cannot copy the picture ") + picture);
    // The node is built for the owner item, here the workflow, whose folder now holds the picture.
    auto node = std::make_unique<CWF_Image>(owner);
    node->setBitmapFile(picture);
    node->setLinkedItemKey(uid);
    // The node is first placed 24 by 24 with its top-left corner at the given point, and
    // fitToPicture then adjusts it to the picture. For the first procedure at left 120 on row 434,
    // the first rectangle is (120, 434, 144, 458).
    CWF_Image& placed = diagram.place(std::move(node), CRect(left, top, left + 24, top + 24));
    placed.fitToPicture();
    return placed;
}

// The workflow of the demo in horizontal swimlanes, one per role: from the
// initial node through the six activities to the final node, the two
// procedures the activities follow and the way to the glossary below.
void drawWorkflow(DemoBuilder& demo, ProcessItem* flow) {
    // The diagram belongs to the workflow item, is drawn in workflow mode on a 1100 by 520 canvas,
    // and uses the fixed time so that two runs save the same files.
    DiagramBuilder diagram(demo.manager(), flow, DiagramBuilder::Mode::workflow, CSize(1100, 520),
                           programdata::kFixedTime);
    // The array order is the vertical order of the lanes: the analyst's lane is on top and the
    // tester's at the bottom. Each name must be a role added earlier, since the lane is bound to
    // that item.
    const char* const lanes[] = {"Analyst", "Quality manager", "Developer", "Tester"};
    constexpr int laneTop = 10, laneHeight = 100, laneLeft = 10, laneRight = 1060;
    // The vertical centre of a lane: lane 0 gives 10 + 0 + 50 = 60, lane 2 gives 260 and lane 3
    // gives 360. The activity boxes are centred on this value.
    auto middle = [&](int lane) { return laneTop + lane * laneHeight + laneHeight / 2; };
    // Four lanes 100 high are stacked from y 10, so lane 1 spans 110 to 210 and lane 3 ends at
    // 410. This leaves the row below the lanes for the procedures and the glossary.
    for (int lane = 0; lane < 4; ++lane) {
        auto swimlane = std::make_unique<Swimlane>(&demo.manager());
        swimlane->setOrientation(Swimlane::kHorizontal);
        // A UML swimlane stays open at its far end; a pool is closed on
        // every side, which the stacked lanes of a picture want.
        swimlane->setLaneKind(Swimlane::kBpmnPool);
        swimlane->setHeaderColor(0xE8, 0xE6, 0xE1);
        swimlane->setFontSize(12);
        // Each lane is bound to the role item with the same name and spans the full width from x
        // 10 to 1060.
        bound(diagram, demo, std::move(swimlane), lanes[lane],
              CRect(laneLeft, laneTop + lane * laneHeight, laneRight, laneTop + (lane + 1) * laneHeight));
    }
    // Every activity box is 130 wide and 44 high and centred on its lane: "Gather the
    // requirements" at left 140 in lane 0 gets (140, 38, 270, 82).
    auto activity = [&](const char* name, int lane, int left) -> CFlowchartEntity& {
        return bound(diagram, demo, std::make_unique<CActivityBox>(&demo.manager(), flow), name,
                     CRect(left, middle(lane) - 22, left + 130, middle(lane) + 22));
    };
    // The left edges step by 180, so each box starts after the one before it ends. "Design the
    // solution" and "Plan the tests" share left 500 in different lanes, because both follow the
    // review.
    CFlowchartEntity& gather = activity("Gather the requirements", 0, 140);
    CFlowchartEntity& review = activity("Review the requirements", 1, 320);
    CFlowchartEntity& design = activity("Design the solution", 2, 500);
    CFlowchartEntity& plan = activity("Plan the tests", 3, 500);
    CFlowchartEntity& develop = activity("Develop", 2, 680);
    CFlowchartEntity& test = activity("Test", 3, 860);
    // An event node whose picture sits level with the side of the box it
    // is linked to, where the link attaches.
    auto event = [&](int kind, int left, const CFlowchartEntity& beside, int side) -> CFlowchartEntity& {
        // The node's picture size is read before the node is moved into the diagram, so the top
        // can be computed while the node is still owned here.
        auto node = std::make_unique<CEventNode>();
        node->setKind(kind);
        node->setTitle("");
        // Half the picture's height is taken from the y of the linked side's attachment point, so
        // the middle of the picture lies on that y and a straight link from that side stays level.
        const int top = beside.getLinkPosition(side).y - node->getPictureBox().cy / 2;
        // Each event node is 32 wide and 40 high, and its title is set to an empty string.
        return diagram.place(std::move(node), CRect(left, top, left + 32, top + 40));
    };
    // The start, of kind 0, lies at x 70, to the left of gather, which begins at 140. The end, of
    // kind 1, lies at x 1010, to the right of the test box, which ends at 990.
    CFlowchartEntity& start = event(0, 70, gather, LINK_LEFT);
    CFlowchartEntity& end = event(1, 1010, test, LINK_RIGHT);
    // Within a lane straight on, from one lane to the next down and across.
    diagram.link(start, LINK_RIGHT, gather, LINK_LEFT, ROUTING_STRAIGHT);
    diagram.link(gather, LINK_RIGHT, review, LINK_LEFT, ROUTING_VERTICAL_MIDDLE);
    diagram.link(review, LINK_RIGHT, design, LINK_LEFT, ROUTING_VERTICAL_MIDDLE);
    // The review has two outgoing links, to design and to plan, so the flow branches into the
    // developer's lane and the tester's lane.
    diagram.link(review, LINK_RIGHT, plan, LINK_LEFT, ROUTING_VERTICAL_MIDDLE);
    diagram.link(design, LINK_RIGHT, develop, LINK_LEFT, ROUTING_STRAIGHT);
    // Into the test's top, clear of the flow from the test plan.
    CFlowchartLink& built = diagram.link(develop, LINK_RIGHT, test, LINK_TOP, ROUTING_ONE_POINT);
    built.setIntermediaryPoint(
        0, CPoint(test.getLinkPosition(LINK_TOP).x, develop.getLinkPosition(LINK_RIGHT).y));
    // The test plan joins the test on its left side, level with it in the tester's lane.
    diagram.link(plan, LINK_RIGHT, test, LINK_LEFT, ROUTING_STRAIGHT);
    // The last link reaches the end node's left side, whose picture was placed level with the
    // test's right side.
    diagram.link(test, LINK_RIGHT, end, LINK_LEFT, ROUTING_STRAIGHT);

    // The procedures, each a picture that leads to its document, and the glossary.
    constexpr int row = laneTop + 4 * laneHeight + 24;
    // The row lies 24 below the last lane: 10 + 400 + 24 = 434. Captions span row + 5 to row + 21,
    // that is 439 to 455, beside the 24-high pictures.
    label(diagram, CRect(laneLeft, row + 5, 110, row + 21), "Procedures:", text("Procédures :"), 1);
    const char* const procedures[] = {"Review procedure", "Test procedure"};
    // Procedure entries are 220 apart: pictures at x 120 and 340, and captions starting 30 further
    // at 150 and 370, each 180 wide.
    for (int p = 0; p < 2; ++p) {
        const int left = 120 + p * 220;
        // The picture leads to the procedure by uid, and the caption beside it takes both of the
        // procedure item's names.
        pictureLink(diagram, flow, "procedure.bmp", demo.uid(procedures[p]), left, row);
        ProcessItem* procedure = demo.item(procedures[p]);
        label(diagram, CRect(left + 30, row + 5, left + 210, row + 21), procedure->getNameByLanguage(0),
              procedure->getNameByLanguage(1));
    }
    // "N17000000001" is passed as it is; it is the uid of the item that build describes as the
    // template's glossary.
    pictureLink(diagram, flow, "glossary.bmp", "N17000000001", 940, row);
    label(diagram, CRect(970, row + 5, laneRight, row + 21), "Glossary", "Glossaire");
    // Called once, after every node and link of the workflow diagram has been placed.
    diagram.save();
}

// The role map of the demo's role group: the quality manager above the
// three roles whose work he reviews, joined as an organisation chart.
void drawRoleMap(DemoBuilder& demo, ProcessItem* group) {
    // The role map belongs to the "Roles" group passed in, is drawn in role map mode on a 700 by
    // 400 canvas, and uses the fixed time.
    DiagramBuilder diagram(demo.manager(), group, DiagramBuilder::Mode::roleMap, CSize(700, 400),
                           programdata::kFixedTime);
    // Every role box is 130 wide and 70 high, bound to the role added under that name.
    auto role = [&](const char* name, int left, int top) -> CFlowchartEntity& {
        return bound(diagram, demo, std::make_unique<CRoleBox>(&demo.manager()), name,
                     CRect(left, top, left + 130, top + 70));
    };
    // The quality manager sits at (180, 20), above the developer at the same x. The analyst lies
    // 160 to the left of the developer and the tester 160 to the right, all three at y 150.
    CFlowchartEntity& manager = role("Quality manager", 180, 20);
    for (auto [name, left] :
         {std::pair("Analyst", 20), std::pair("Developer", 180), std::pair("Tester", 340)})
        diagram.link(manager, LINK_BOTTOM, role(name, left, 150), LINK_TOP, ROUTING_HORIZONTAL_MIDDLE);
    diagram.save();
}

// The work product map of the overview: each discipline's work products in
// a column under its name, an arrow from each to the work products made
// from it.
void drawWorkProductMap(DemoBuilder& demo, ProcessItem* overview) {
    // The map belongs to the work product overview, is drawn in work product map mode on an 800 by
    // 400 canvas, and uses the fixed time.
    DiagramBuilder diagram(demo.manager(), overview, DiagramBuilder::Mode::workProductMap, CSize(800, 400),
                           programdata::kFixedTime);
    // The column order is the order of the headings. Each name must be a discipline already added,
    // since its names are read from the item.
    const char* const columns[] = {"Requirements", "Development", "Testing"};
    // Columns are 200 apart starting at x 20, so boxes start at 20, 220 and 420 and end 150
    // further on, leaving 50 between columns. The two rows of boxes start at y 60 and 160.
    constexpr int columnWidth = 200, boxWidth = 150, boxHeight = 60, firstTop = 60, secondTop = 160;
    for (int c = 0; c < 3; ++c) {
        ProcessItem* discipline = demo.item(columns[c]);
        // Each heading is bold, centred, and spans y 10 to 26 over its column's box width.
        label(diagram, CRect(20 + c * columnWidth, 10, 20 + c * columnWidth + boxWidth, 26),
              discipline->getNameByLanguage(0), discipline->getNameByLanguage(1), 1,
              CFlowchartLabel::kCentre);
    }
    // Each box is bound to the work product of that name and placed by column and top.
    auto product = [&](const char* name, int column, int top) -> CFlowchartEntity& {
        const int left = 20 + column * columnWidth;
        return bound(diagram, demo, std::make_unique<CWPBox>(&demo.manager()), name,
                     CRect(left, top, left + boxWidth, top + boxHeight));
    };
    CFlowchartEntity& requirements = product("Requirements document", 0, firstTop);
    // The use case is placed but not linked, so its reference is not kept.
    product("Use case", 0, secondTop);
    CFlowchartEntity& design = product("Design document", 1, firstTop);
    CFlowchartEntity& code = product("Source code", 1, secondTop);
    CFlowchartEntity& plan = product("Test plan", 2, firstTop);
    CFlowchartEntity& report = product("Test report", 2, secondTop);
    // Arrows run from each work product to those made from it: requirements to design across,
    // design down to code, code across to report, and plan down to report.
    diagram.link(requirements, LINK_RIGHT, design, LINK_LEFT, ROUTING_STRAIGHT);
    diagram.link(design, LINK_BOTTOM, code, LINK_TOP, ROUTING_STRAIGHT);
    diagram.link(code, LINK_RIGHT, report, LINK_LEFT, ROUTING_STRAIGHT);
    diagram.link(plan, LINK_BOTTOM, report, LINK_TOP, ROUTING_STRAIGHT);
    // Over the design document, between the headings and the boxes.
    CFlowchartLink& over = diagram.link(requirements, LINK_TOP, plan, LINK_TOP, ROUTING_FREE_HORIZONTAL);
    // Every intermediary point keeps its x and moves to y 44 (60 - 16). That lies between the
    // headings' bottom at 26 and the boxes' top at 60. If the routing gives no points, the loop
    // does nothing.
    for (int point = 0; point < over.getPointCount(); ++point)
        over.setIntermediaryPoint(point, CPoint(over.getIntermediaryPoint(point).x, firstTop - 16));
    diagram.save();
}

// Fills the project in dependency order. Every item is added before any description, reference,
// link or diagram names it, and each diagram comes after all the items it shows. The uid numbers
// passed to add are distinct across the whole function. After the content, it builds the banner,
// saves the menu tree, generates the site and removes files a fresh project has no use for. Any
// failure from the builder or the page writers leaves as an exception for main.
void build(ProcessManager& manager, const CString& bannerButtons) {
    DemoBuilder demo(manager);
    // Only forwards to the builder, so the calls below read as a plain list.
    auto add = [&](const char* parent, const char* keyword, const char* name, const char* nameL2, int number,
                   const char* icon, const char* openIcon, int frame = 0) {
        return demo.add(parent, keyword, name, nameL2, number, icon, openIcon, frame);
    };

    // Roles.
    add(nullptr, "ROLE GROUP", "Roles", "Rôles", 1, "workers.gif", "workers.gif");
    // Roles take numbers 2 to 5, so the analyst's uid is "N17653000002". These names are the ones
    // used by swimlanes, role boxes and references such as "Analyst/author".
    const Described roleList[] = {
        {"Analyst", "Analyste", 2, "Gathers the needs of the customer and writes the requirements document.",
         "Recueille les besoins du client et rédige le cahier des exigences."},
        {"Developer", "Développeur", 3, "Designs and writes the source code from the approved requirements.",
         "Conçoit et écrit le code source à partir des exigences approuvées."},
        {"Tester", "Testeur", 4, "Checks the product against the requirements and reports the defects found.",
         "Vérifie le produit par rapport aux exigences et signale les défauts trouvés."},
        {"Quality manager", "Responsable qualité", 5,
         "Reviews the work products and follows the measures of the process.",
         "Revoit les produits de travail et suit les mesures du processus."},
    };
    // Each role is added under "Roles", the group added just above, and is described right away.
    for (const auto& r : roleList)
        demo.describe(add("Roles", "ROLE", r.name, r.nameL2, r.number, "worker.gif", "worker.gif"), r.english,
                      r.french);

    // The domain and its disciplines, each with its work products and the
    // page of their templates, then the page of every template.
    demo.describe(
        add(nullptr, "DOMAIN", "Software engineering", "Génie logiciel", 10, "bookc.gif", "booko.gif"),
        "How the team turns the needs of a customer into a tested product.",
        "Comment l'équipe transforme les besoins d'un client en un produit testé.");
    struct Discipline {
        const char* name;
        const char* nameL2;
        // The discipline's own number. Its work product group uses number + 1 and its page of
        // templates number + 3, so Requirements takes 60, 61 and 63, leaving 62 for the use case.
        int number;
        const char* products;
        const char* productsL2;
        const char* templates;
        const char* templatesL2;
    };
    const Discipline disciplines[] = {
        {"Requirements", "Exigences", 60, "Requirements work products", "Produits des exigences",
         "Requirements templates", "Modèles des exigences"},
        {"Development", "Développement", 64, "Development work products", "Produits du développement",
         "Development templates", "Modèles du développement"},
        {"Testing", "Tests", 68, "Testing work products", "Produits des tests", "Testing templates",
         "Modèles des tests"},
    };
    // Only each discipline and its work product group are added here. The pages of templates are
    // added from the same table later, after the work products and their states.
    for (const auto& d : disciplines) {
        add("Software engineering", "DISCIPLINE", d.name, d.nameL2, d.number, "bookc.gif", "booko.gif");
        add(d.name, "WORKPRODUCT GROUP", d.products, d.productsL2, d.number + 1, "artfc_w.gif",
            "artfo_w.gif");
    }

    // Work products: their templates and examples lie in their own folders.
    struct Document {
        // Null when the document is absent; the loop in build skips it.
        const char* file;
        const char* title;
        // Pairs of heading and HTML body, as writeDocument expects them.
        std::vector<std::pair<const char*, const char*>> sections;
    };
    struct Product {
        const char* group;
        const char* name;
        const char* nameL2;
        int number;
        // Passed to setWPType as written, without conversion.
        const char* type;
        // May be empty; it still goes through text and is set.
        const char* wpName;
        const char* comment;
        Document documents[2]; // template, example (either without file)
        // "Role/text" pairs turned into references; a null entry is skipped.
        const char* authors[2];
        const char* english;
        const char* french;
    };
    // Each product's group is one of the work product groups added above, so it can serve as a
    // parent by its English name.
    const Product productList[] = {
        {"Requirements work products",
         "Requirements document",
         "Cahier des exigences",
         11,
         "requirements",
         "REQ_Project_vX.Y",
         "One per product release.",
         {{"requirements.htm",
           "Requirements document",
           {{"Purpose", "<p>Who the product is for and what problem it solves.</p>"},
            {"Scope", "<p>What the release covers, and what it leaves out.</p>"},
            {"Requirements",
             "<table border=\"1\">\n<tr><th>Id</th><th>Requirement</th><th>Priority</th><th>How it is "
             "verified</th></tr>\n<tr><td>REQ-1</td><td></td><td></td><td></td></tr>\n</table>"},
            {"Constraints", "<p>Standards, platforms and limits the product must respect.</p>"}}},
          {"requirements-example.htm",
           "Requirements document: time sheets",
           {{"Purpose", "<p>Employees enter their hours once a week; managers approve them.</p>"},
            {"Requirements",
             "<table border=\"1\">\n<tr><th>Id</th><th>Requirement</th><th>Priority</th><th>How "
             "it is verified</th></tr>\n<tr><td>REQ-1</td><td>An employee enters the hours of "
             "a week on one page.</td><td>High</td><td>Test TS-3</td></tr>\n</table>"}}}},
         {"Analyst/author", "Quality manager/reviewed by"},
         "States what the product must do. Each requirement is numbered and can be tested.",
         "Décrit ce que le produit doit faire. Chaque exigence est numérotée et vérifiable."},
        {"Requirements work products",
         "Use case",
         "Cas d'utilisation",
         62,
         "model",
         "UC-nn Goal of the user",
         "",
         {{"use-case.htm",
           "Use case",
           {{"Goal", "<p>What the actor wants to achieve.</p>"},
            {"Actors", "<p>Who takes part.</p>"},
            {"Main flow", "<ol>\n<li></li>\n</ol>"},
            {"Alternative flows", "<p>What else may happen, step by step.</p>"}}},
          {nullptr, nullptr, {}}},
         {"Analyst/author", nullptr},
         "One way a user reaches a goal with the product, told step by step.",
         "Une façon dont un utilisateur atteint un but avec le produit, racontée pas à pas."},
        {"Development work products",
         "Design document",
         "Dossier de conception",
         66,
         "document",
         "",
         "Kept up to date with the code.",
         {{"design.htm",
           "Design document",
           {{"Context", "<p>The systems around the product and how it talks to them.</p>"},
            {"Components", "<p>The parts of the product and what each is responsible for.</p>"},
            {"Interfaces", "<p>What each component offers the others.</p>"},
            {"Decisions", "<p>The choices made, with their reasons and the options set aside.</p>"}}},
          {nullptr, nullptr, {}}},
         {"Developer/author", "Quality manager/reviewed by"},
         "How the product is built: its parts, their interfaces and the reasons for the choices made.",
         "Comment le produit est construit : ses parties, leurs interfaces et les raisons des choix faits."},
        {"Development work products",
         "Source code",
         "Code source",
         14,
         "source code",
         "",
         "",
         {{nullptr, nullptr, {}}, {nullptr, nullptr, {}}},
         {"Developer/author", nullptr},
         "The programs of the product, kept under version control.",
         "Les programmes du produit, gérés en configuration."},
        {"Testing work products",
         "Test plan",
         "Plan de test",
         70,
         "plan",
         "",
         "Reviewed with the analyst.",
         {{"test-plan.htm",
           "Test plan",
           {{"Scope", "<p>The requirements under test, and those left out.</p>"},
            {"Approach", "<p>The kinds of test, their order, and who runs them.</p>"},
            {"Environment", "<p>Machines, data and tools the tests need.</p>"},
            {"Entry and exit criteria", "<p>When testing starts, and when it is done.</p>"}}},
          {nullptr, nullptr, {}}},
         {"Tester/author", "Analyst/reviewed by"},
         "What is tested, how, with what and when testing is finished.",
         "Ce qui est testé, comment, avec quoi et quand les tests sont terminés."},
        {"Testing work products",
         "Test report",
         "Rapport de test",
         15,
         "report",
         "TR_Project_vX.Y",
         "",
         {{"test-report.htm",
           "Test report",
           {{"Summary", "<p>What was tested, and the verdict.</p>"},
            {"Results",
             "<table border=\"1\">\n<tr><th>Test</th><th>Requirement</th><th>Result</th></tr>\n</table>"},
            {"Defects", "<p>Each defect found, with its severity and state.</p>"}}},
          {"test-report-example.htm",
           "Test report: time sheets 1.2",
           {{"Summary", "<p>42 tests run, 40 passed. Release accepted with two minor defects.</p>"},
            {"Defects", "<p>DEF-7: the week total is not refreshed after a correction (minor).</p>"}}}},
         {"Tester/author", "Quality manager/validated by"},
         "The results of the tests and the defects found.",
         "Les résultats des tests et les défauts trouvés."},
    };
    // For each product the steps are: add, describe, write the Author value, load, set the work
    // product fields, write the documents, then save once with saveData after everything is set.
    for (const auto& p : productList) {
        ProcessItem* product =
            add(p.group, "WORKPRODUCT", p.name, p.nameL2, p.number, "ar_doc.gif", "ar_doc.gif");
        demo.describe(product, p.english, p.french);
        CString authors;
        for (const char* author : p.authors) {
            if (!author)
                continue;
            // The comma is added only in front of a reference that is not the first. The
            // requirements document gives "~N17653000002/author,~N17653000005/reviewed by", and
            // the use case gives only "~N17653000002/author".
            authors += (authors.IsEmpty() ? "" : ",") + demo.reference(author);
        }
        product->writeValue("Author", authors);
        // load runs after the Author value is written and before the work product extension is
        // taken; the fields below are set on that extension.
        product->load(1);
        ItemWorkProduct* wp = product->getItemWorkProduct();
        wp->setWPType(p.type);
        wp->setWPName(text(p.wpName));
        wp->setComment(text(p.comment));
        // Sixteen slots, of which only 0 and 8 are filled here: the template's file name goes to
        // slot 0 and the example's to slot 8. The requirements document fills both, the use case
        // only slot 0, and the source code neither, so all its slots stay empty.
        CString texts[16];
        for (int kind = 0; kind < 2; ++kind) {
            const Document& document = p.documents[kind];
            if (!document.file)
                continue;
            // The page is written into the product's own folder under the bare file name, and that
            // bare name is what the slot then holds.
            writeDocument(product->getItemFolderPath() + document.file, document.title, document.sections);
            // The first language's first format, plain (not alternative).
            texts[kind * 8] = document.file;
        }
        // The sixteen texts are handed over together, after both documents have been written.
        wp->setTemplatesAndExamples(texts);
        wp->saveData();
    }
    // Both states belong to the requirements document. Each row holds the parent, the English
    // name, the French name, and the English and French descriptions.
    const char* states[][5] = {{"Requirements document", "Draft", "Brouillon",
                                "Being written; may still change.",
                                "En cours de rédaction ; peut encore changer."},
                               {"Requirements document", "Approved", "Approuvée",
                                "Reviewed and approved; changes need a new review.",
                                "Revue et approuvée ; tout changement demande une nouvelle revue."}};
    // State numbers run 12 and 13, so Draft gets "N17653000012" and Approved "N17653000013".
    // Activity references such as "Requirements document/Draft" later look these names up.
    int stateNumber = 12;
    for (const auto& s : states)
        demo.describe(add(s[0], "WORKPRODUCT STATE", s[1], s[2], stateNumber++, "state.gif", "state.gif"),
                      s[3], s[4]);
    // The pages of templates take 63, 67 and 71, one under each discipline, once all three
    // disciplines exist.
    for (const auto& d : disciplines)
        add(d.name, "TEMPLATE ACCESS", d.templates, d.templatesL2, d.number + 3, "template.gif",
            "templateo.gif");
    // The page of every template goes directly under the domain, with number 72.
    add("Software engineering", "TEMPLATE ACCESS", "All templates", "Tous les modèles", 72, "template.gif",
        "templateo.gif");

    // The test plan is checked against a quality criterion and implements
    // the requirements; the test reports of past releases are kept in the
    // test report's example library.
    ProcessItem* covered = add("Test plan", "QUALITY CRITERIA", "Every requirement is tested",
                               "Chaque exigence est testée", 75, "check.gif", "checko.gif");
    // The criterion is added under the test plan, number 75, and described before its tailoring
    // guideline is written in both languages.
    demo.describe(covered, "Each requirement of the requirements document has at least one test case.",
                  "Chaque exigence du cahier des exigences a au moins un cas de test.");
    // Index 0 is English and index 1 French, as for descriptions.
    covered->getExtension()->writeTailoringGuideline(text("For every release."), 0);
    covered->getExtension()->writeTailoringGuideline(text("Pour chaque version."), 1);
    ProcessItem* requirements = demo.item("Requirements document");
    // The flag is set directly on the extension and stored at once with saveData.
    requirements->getItemWorkProduct()->m_isARequirementToImplement = 1;
    requirements->getItemWorkProduct()->saveData();
    ProcessItem* testPlan = demo.item("Test plan");
    // The test plan's traceability list gets the uid of the requirements document, appended as a
    // new CString.
    testPlan->getExtension()->getTraceabilityLinks()->append(new CString(demo.uid("Requirements document")));
    // The location text contains quotes and is converted like every other text; saveData then
    // stores it.
    testPlan->getItemWorkProduct()->setLocation(text("Project folder, \"Tests\""));
    testPlan->getItemWorkProduct()->saveData();
    // The library is the "ar/" subfolder of the test report's folder.
    const CString library = demo.item("Test report")->getItemFolderPath() + "ar/";
    // CreateDirectoryA makes one level at a time, so the library is made before its "release-1.0/"
    // subfolder. Both then hold pages that writeDocument fills, and it throws if either page
    // cannot be written.
    CreateDirectoryA(library, nullptr);
    CreateDirectoryA(library + "release-1.0/", nullptr);
    writeDocument(library + "release-1.0/test-report-1.0.htm", "Test report: release 1.0",
                  {{"Summary", "<p>38 tests run, 38 passed.</p>"}});
    writeDocument(library + "defect-checklist.htm", "Defect checklist",
                  {{"Before reporting", "<p>Can you make it happen again? Which build?</p>"}});

    // The overview of the work products of the domain, with their map.
    ProcessItem* overview = add("Software engineering", "WORKPRODUCT OVERVIEW", "Work product overview",
                                "Vue des produits", 74, "artfc_w.gif", "artfo_w.gif");
    // describe throws when the first-language description file is missing, so the overview is
    // described only when the file exists.
    if (overview->getExtension() && !overview->getExtension()->getDescriptionFileName(0).IsEmpty())
        demo.describe(overview, "The work products of the process, by discipline.",
                      "Les produits du processus, par discipline.");
    // The map is drawn here because the three disciplines and all six work products already exist.
    drawWorkProductMap(demo, overview);

    // Procedures: each document lies in its item's folder.
    add(nullptr, "GENERAL PROCEDURE GROUP", "Procedures", "Procédures", 20, "worddoc.gif", "worddoc.gif");
    struct Procedure {
        const char* name;
        const char* nameL2;
        int number;
        // HTML list items, written inside an ordered list by the loop below.
        const char* steps;
        const char* stepsL2;
        const char* english;
        const char* french;
    };
    const Procedure procedures[] = {
        {"Test procedure", "Procédure de test", 21,
         "<li>Prepare the test cases from the requirements.</li>\n"
         "<li>Run every test case and note the result.</li>\n"
         "<li>Report each defect with the steps that show it.</li>\n",
         "<li>Préparer les cas de test à partir des exigences.</li>\n"
         "<li>Exécuter chaque cas de test et noter le résultat.</li>\n"
         "<li>Signaler chaque défaut avec les étapes qui le montrent.</li>\n",
         "How the tester prepares, runs and reports the tests.",
         "Comment le testeur prépare, exécute et rapporte les tests."},
        {"Review procedure", "Procédure de revue", 22,
         "<li>Send the document to the reviewers a week ahead.</li>\n"
         "<li>Each reviewer notes his remarks in the review sheet.</li>\n"
         "<li>The meeting settles every remark; the author updates the document.</li>\n",
         "<li>Envoyer le document aux relecteurs une semaine avant.</li>\n"
         "<li>Chaque relecteur note ses remarques dans la fiche de revue.</li>\n"
         "<li>La réunion traite chaque remarque ; l'auteur met le document à jour.</li>\n",
         "How a document is reviewed before it is approved.",
         "Comment un document est revu avant d'être approuvé."},
    };
    // Each procedure gets two pages in its own folder, procedure.htm in English and
    // procedureL2.htm in French, which saveProcedure then names.
    for (const auto& p : procedures) {
        ProcessItem* procedure =
            add("Procedures", "GENERAL PROCEDURE", p.name, p.nameL2, p.number, "word.gif", "word.gif");
        const CString folder = procedure->getItemFolderPath();
        for (int language = 0; language <= 1; ++language) {
            // Language 0 writes the English name and steps, and language 1 the French ones; both
            // pages put the steps inside one ordered list.
            TextOutStream out(folder + (language == 0 ? "procedure.htm" : "procedureL2.htm"));
            out << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"windows-1252\">\n<title>"
                << text(language == 0 ? p.name : p.nameL2) << "</title>\n</head>\n<body>\n<ol>\n"
                << text(language == 0 ? p.steps : p.stepsL2) << "</ol>\n</body>\n</html>\n";
            out.close();
        }
        // The documents are named as they lie in the procedure's folder.
        procedure->getItemGenericProcedure()->saveProcedure("", "procedure.htm", "Approved", "Procedure",
                                                            "1.0", text(p.english), "", "procedureL2.htm");
        // The English text was passed to saveProcedure above, so only the French text is written
        // here, as the language-1 description.
        procedure->getExtension()->writeDescription(text(p.french), 1);
    }

    // Measure with the data points of four projects and its statistics.
    add(nullptr, "NOPROCESSCLASS", "Measures", "Mesures", 30, "bookc.gif", "booko.gif");
    // The measure goes under the "Measures" item added just before, number 31, and is described
    // before its extension is set up.
    ProcessItem* defects =
        add("Measures", "MEASURE", "Defects found", "Défauts trouvés", 31, "measure.gif", "measure.gif");
    demo.describe(
        defects,
        "The defects that the system tests of a release find, counted from its test report. "
        "Compared with the size of the release, it shows where reviews should look harder.",
        "Les défauts que trouvent les tests système d'une version, comptés dans son rapport de test. "
        "Rapporté à la taille de la version, il montre où les revues doivent regarder de plus près.");
    // The unit and the four statistics flags are set on the extension and stored together by
    // saveData.
    ItemMeasure* defectCount = defects->getItemMeasure();
    defectCount->setUnit("defects");
    defectCount->m_calculateAverage = 1;
    defectCount->m_calculateMedian = 1;
    defectCount->m_calculateStandardDeviation = 1;
    defectCount->m_includePlannedValue = 1;
    defectCount->saveData();
    // The data folder is made before the first writeMeasureData call, one call for each of the
    // four projects.
    CreateDirectoryA(defectCount->getDataFolder(), nullptr);
    defectCount->writeMeasureData("Pilot project", "generic", "Engineering", "12",
                                  "Found during the system tests", "15");
    defectCount->writeMeasureData("Billing 2.0", "generic", "Finance", "31",
                                  "A new team; the reviews of the design were skipped", "20");
    defectCount->writeMeasureData("Field service app", "small", "Support", "7", "", "10");
    // This project's fourth value is left empty, with "Tests still running" given beside it.
    defectCount->writeMeasureData("Warehouse scanner", "small", "Logistics", "", "Tests still running", "10");

    // The workflow, shown in frames under the trail of its parents, and its
    // activities, two per discipline.
    ProcessItem* flow = add(nullptr, "WORKFLOW", "Development workflow", "Flux de développement", 40,
                            "wfdtree.gif", "wfdtree.gif", 1);
    // Both markers name roles added earlier, so withReferences turns them into uids in each
    // language.
    demo.describe(
        flow,
        "From the needs of the customer to a tested product. The [@Analyst] starts, the [@Tester] ends.",
        "Des besoins du client à un produit testé. L'[@Analyst] commence, le [@Tester] termine.");
    struct {
        const char* name;
        const char* nameL2;
        int number;
        // Up to two "Role/text" references; a null entry is skipped.
        const char* roles[2];
        // Either "Product" or "Product/State"; null when the activity has no input.
        const char* in;
        const char* out;
        // Three steps in each language, matched by position with stepsL2.
        const char* steps[3];
        const char* stepsL2[3];
        const char* english;
        const char* french;
        // Null when the activity has no tailoring guideline; the French text is then not read
        // either.
        const char* tailoring;
        const char* tailoringL2;
    } activities[] = {
        {"Gather the requirements",
         "Recueillir les exigences",
         41,
         {"Analyst/responsible", "Quality manager/consulted"},
         nullptr,
         "Requirements document/Draft",
         {"Meet the customer", "Write the requirements", "Number each requirement"},
         {"Rencontrer le client", "Rédiger les exigences", "Numéroter chaque exigence"},
         "The analyst writes down what the product must do, in words the customer understands.",
         "L'analyste écrit ce que le produit doit faire, dans des mots que le client comprend.",
         "For a small change, a few lines in the change request take the place of a new document.",
         "Pour une petite évolution, quelques lignes dans la demande de changement remplacent un nouveau "
         "document."},
        {"Review the requirements",
         "Revoir les exigences",
         42,
         {"Quality manager/responsible", "Analyst/informed"},
         "Requirements document/Draft",
         "Requirements document/Approved",
         {"Read the requirements", "Note every question", "Approve or send back"},
         {"Lire les exigences", "Noter chaque question", "Approuver ou renvoyer"},
         "A review checks that each requirement of the [@Requirements document] is clear and can be "
         "tested.",
         "Une revue vérifie que chaque exigence du [@Requirements document] est claire et "
         "vérifiable.",
         nullptr,
         nullptr},
        {"Design the solution",
         "Concevoir la solution",
         47,
         {"Developer/responsible", "Analyst/consulted"},
         "Requirements document/Approved",
         "Design document",
         {"Split the product into components", "Define the interfaces", "Write down the decisions"},
         {"Découper le produit en composants", "Définir les interfaces", "Consigner les décisions"},
         "The developer decides how the product is built before writing its code.",
         "Le développeur décide comment le produit est construit avant d'en écrire le code.",
         "Reuse the design of the previous release and record only what changes.",
         "Reprendre la conception de la version précédente et ne consigner que ce qui change."},
        {"Develop",
         "Développer",
         43,
         {"Developer/responsible", nullptr},
         "Design document",
         "Source code",
         {"Write the code", "Test each unit", "Check it in"},
         {"Écrire le code", "Tester chaque unité", "L'archiver"},
         "The developer builds the product from the approved requirements and the design.",
         "Le développeur construit le produit à partir des exigences approuvées et de la conception.",
         nullptr,
         nullptr},
        {"Plan the tests",
         "Préparer les tests",
         49,
         {"Tester/responsible", "Analyst/consulted"},
         "Requirements document/Approved",
         "Test plan",
         {"List the requirements to test", "Choose the test cases", "Book the test environment"},
         {"Lister les exigences à tester", "Choisir les cas de test", "Réserver l'environnement de test"},
         "The tester decides what will be tested and how, while the code is being written.",
         "Le testeur décide ce qui sera testé et comment, pendant que le code s'écrit.",
         nullptr,
         nullptr},
        {"Test",
         "Tester",
         44,
         {"Tester/responsible", "Developer/consulted"},
         "Source code",
         "Test report",
         {"Prepare the test cases", "Run the tests", "Report the defects"},
         {"Préparer les cas de test", "Exécuter les tests", "Signaler les défauts"},
         "The tester runs the tests of the [@Test procedure] and counts the defects found.",
         "Le testeur exécute les tests de la [@Test procedure] et compte les défauts trouvés.",
         nullptr,
         nullptr},
    };
    // Activities are appended as last children in array order. The tree lists them as gather,
    // review, design, develop, plan and test, even though their numbers are 41, 42, 47, 43, 49 and
    // 44.
    for (const auto& a : activities) {
        ProcessItem* activity =
            add("Development workflow", "ACTIVITY", a.name, a.nameL2, a.number, "wfdtree.gif", "wfdtree.gif");
        demo.describe(activity, a.english, a.french);
        ItemActivity* extension = activity->getItemActivity();
        for (const char* role : a.roles) {
            if (!role)
                continue;
            // "Analyst/responsible" becomes "~N17653000002/responsible"; a null second role, as
            // for Develop, adds nothing.
            extension->appendRoleReference(demo.reference(role));
        }
        // "Requirements document/Draft" gives "~N17653000011/N17653000012/1". "Design document"
        // has no slash, so the product keeps the whole string, the state stays empty, and the
        // result is "~N17653000066//1". The state is looked up by name, so states must be added
        // before activities.
        auto productReference = [&](const char* productAndState) {
            const std::string s(productAndState);
            const auto slash = s.find('/');
            const std::string product = s.substr(0, slash);
            const CString state =
                slash == std::string::npos ? CString() : demo.uid(s.substr(slash + 1).c_str());
            return new CString("~" + demo.uid(product.c_str()) + "/" + state + "/1");
        };
        // Only gather has no input, and every activity has exactly one output.
        if (a.in)
            extension->getInWorkProducts()->append(productReference(a.in));
        if (a.out)
            extension->getOutWorkProducts()->append(productReference(a.out));
        for (const char* step : a.steps)
            extension->addStep(text(step));
        // English and French steps go through separate calls in the same order, so step i of one
        // list matches step i of the other.
        for (const char* step : a.stepsL2)
            extension->addStepL2(text(step));
        // Only gather and design carry a tailoring guideline; both languages are written together.
        if (a.tailoring) {
            extension->writeTailoringGuideline(text(a.tailoring), 0);
            extension->writeTailoringGuideline(text(a.tailoringL2), 1);
        }
        // The standard type is set on every activity. The single save after it stores the roles,
        // products, steps and type together.
        extension->setActivityType(ItemActivity::getStandardType());
        activity->save();
    }
    // The review follows its procedure, details its second step and has
    // its quality criterion; the test follows the test procedure and is
    // measured.
    ItemActivity* review = demo.item("Review the requirements")->getItemActivity();
    // The review procedure's uid is appended to the activity's general procedures, and the
    // activity is saved so the list is stored.
    review->getGeneralProcedures()->append(new CString(demo.uid("Review procedure")));
    demo.item("Review the requirements")->save();
    const CString reviewFolder = demo.item("Review the requirements")->getItemFolderPath();
    for (int language = 0; language <= 1; ++language) {
        // The details of the second step lie in "1.htm" and "1L2.htm" in the activity's folder, so
        // the file name counts steps from 0.
        TextOutStream details(reviewFolder + (language == 0 ? "1.htm" : "1L2.htm"));
        details << "<html>\n<body>\n"
                << text(language == 0
                            ? "<p>Write each question next to the requirement it is about, with the "
                              "name of who asks it. A question left open blocks the approval.</p>\n"
                            : "<p>Écrire chaque question en face de l'exigence qu'elle concerne, avec "
                              "le nom de qui la pose. Une question restée ouverte bloque "
                              "l'approbation.</p>\n")
                << "</body>\n</html>\n";
        details.close();
    }
    // The criterion goes under the review activity, number 73, and gets a description and a
    // guideline in each language.
    ProcessItem* criterion = add("Review the requirements", "QUALITY CRITERIA", "Testable requirements",
                                 "Exigences vérifiables", 73, "check.gif", "checko.gif");
    demo.describe(criterion, "Every requirement says how it will be verified.",
                  "Chaque exigence dit comment elle sera vérifiée.");
    criterion->getExtension()->writeTailoringGuideline(text("Always."), 0);
    criterion->getExtension()->writeTailoringGuideline(text("Toujours."), 1);
    // The test activity gets the test procedure and the "Defects found" measure by uid, then one
    // save.
    ItemActivity* test = demo.item("Test")->getItemActivity();
    test->getGeneralProcedures()->append(new CString(demo.uid("Test procedure")));
    test->getMeasures()->append(new CString(demo.uid("Defects found")));
    demo.item("Test")->save();
    // The test plan's way of working lies on a page of its own: the
    // activity's page is then generated whole, with a link to it.
    ProcessItem* planning = demo.item("Plan the tests");
    // The page names come from getProcedurePageName for each language, not from names written
    // here.
    for (int language = 0; language <= 1; ++language) {
        TextOutStream procedurePage(planning->getItemFolderPath() +
                                    ItemActivity::getProcedurePageName(language));
        procedurePage
            << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"windows-1252\">\n<title>"
            << text(language == 0 ? "Plan the tests" : "Préparer les tests") << "</title>\n</head>\n<body>\n"
            << text(language == 0
                        ? "<p>Start from the approved requirements: each one gets at least one test "
                          "case. Agree with the analyst on what is left out, and write it down.</p>\n"
                        : "<p>Partir des exigences approuvées : chacune reçoit au moins un cas de "
                          "test. Convenir avec l'analyste de ce qui est laissé de côté, et "
                          "l'écrire.</p>\n")
            << "</body>\n</html>\n";
        procedurePage.close();
    }
    // Both flags are set after the two pages exist, and a single save stores them.
    planning->getItemActivity()->setSeparatedProcedureText(1);
    planning->getItemActivity()->setProcedureLink(1);
    planning->save();

    // What the authors wrote with the page editor above the generated part
    // of each activity's page.
    struct Authored {
        const char* name;
        // Each field holds the English text first and the French one second, indexed by language
        // below.
        const char* purpose[2];
        const char* start[2];
        const char* guidelines[2];
        const char* finish[2];
        const char* example[2];
    } authored[] = {
        {"Gather the requirements",
         {"Agree with the customer on what the product must do before anyone designs or builds it: a "
          "requirement found late is the most costly to change.",
          "S'accorder avec le client sur ce que le produit doit faire avant que quiconque le conçoive ou le "
          "construise : une exigence découverte tard est la plus coûteuse à changer."},
         {"Starts when the customer's request is accepted. Needed: the request, a contact on the customer's "
          "side and the requirements of the previous release, if there is one.",
          "Commence quand la demande du client est acceptée. Il faut : la demande, un interlocuteur chez le "
          "client et les exigences de la version précédente, s'il y en a une."},
         {"Ask about the work the users do, not about screens. Write one requirement per sentence, with "
          "\"must\", and note where it comes from. Keep the open questions in a list of their own.",
          "Interroger sur le travail des utilisateurs, pas sur les écrans. Écrire une exigence par phrase, "
          "avec « doit », et noter d'où elle vient. Tenir les questions ouvertes dans une liste à part."},
         {"Ends when every part of the request is covered by a numbered requirement and the draft is ready "
          "for its review.",
          "Se termine quand chaque point de la demande est couvert par une exigence numérotée et que le "
          "brouillon est prêt pour sa revue."},
         {"R12: The invoice must show the customer's VAT number. Source: meeting of 3 March with the "
          "accounting team.",
          "E12 : La facture doit porter le numéro de TVA du client. Source : réunion du 3 mars avec la "
          "comptabilité."}},
        {"Review the requirements",
         {"Make sure that each requirement is clear, complete and can be tested before the design starts.",
          "S'assurer que chaque exigence est claire, complète et vérifiable avant que la conception "
          "commence."},
         {"Starts when the analyst hands in the draft requirements document; the reviewers get it a week "
          "before the meeting.",
          "Commence quand l'analyste remet le brouillon du document d'exigences ; les relecteurs le "
          "reçoivent une semaine avant la réunion."},
         {"Follow the review procedure. Read each requirement asking two questions: can it be understood "
          "one way only, and how would we test it? Do not rewrite the requirements during the meeting.",
          "Suivre la procédure de revue. Lire chaque exigence en se posant deux questions : ne peut-elle "
          "se comprendre que d'une façon, et comment la testerait-on ? Ne pas réécrire les exigences en "
          "réunion."},
         {"Ends with the document approved, or sent back to the analyst with the list of questions to "
          "settle.",
          "Se termine par le document approuvé, ou renvoyé à l'analyste avec la liste des questions à "
          "régler."},
         {"Remark on R7, \"The report must be fast\": how fast, measured how? Settled as \"The report of a "
          "month must appear within 5 seconds\".",
          "Remarque sur E7, « Le rapport doit être rapide » : rapide comment, mesuré comment ? Réglée en "
          "« Le rapport d'un mois doit s'afficher en moins de 5 secondes »."}},
        {"Design the solution",
         {"Decide how the product will be built, so that the work can be shared among developers and "
          "every choice is known to all.",
          "Décider comment le produit sera construit, pour que le travail se partage entre développeurs "
          "et que chaque choix soit connu de tous."},
         {"Starts when the requirements are approved. Needed: the approved requirements document and the "
          "design of the previous release.",
          "Commence quand les exigences sont approuvées. Il faut : le document d'exigences approuvé et la "
          "conception de la version précédente."},
         {"Give each component one responsibility. Define every interface before the code behind it. For "
          "each important choice, write down the options weighed and why one was taken.",
          "Donner à chaque composant une seule responsabilité. Définir chaque interface avant le code qui "
          "la réalise. Pour chaque choix important, consigner les options pesées et la raison du choix."},
         {"Ends when every requirement is covered by a component and the analyst has read the design "
          "document.",
          "Se termine quand chaque exigence est couverte par un composant et que l'analyste a lu le "
          "document de conception."},
         {"Decision D3: invoices are made by a service of their own, so that the accounting rules can "
          "change without a new release of the shop.",
          "Décision D3 : les factures sont faites par un service à part, pour que les règles comptables "
          "puissent changer sans nouvelle version de la boutique."}},
        {"Develop",
         {"Build the product from its design in small steps, each one tested and kept under version "
          "control.",
          "Construire le produit à partir de sa conception par petites étapes, chacune testée et gardée "
          "en gestion de versions."},
         {"Starts for a component as soon as its interfaces are defined in the design document.",
          "Commence pour un composant dès que ses interfaces sont définies dans le document de "
          "conception."},
         {"Write the unit tests with the code. Check in often, with a message that names the requirement "
          "or the defect. Ask for a change of the design rather than work around it.",
          "Écrire les tests unitaires avec le code. Archiver souvent, avec un message qui nomme "
          "l'exigence ou le défaut. Demander un changement de conception plutôt que la contourner."},
         {"Ends when every component is checked in, its unit tests pass and the whole product builds.",
          "Se termine quand chaque composant est archivé, que ses tests unitaires passent et que le "
          "produit entier se construit."},
         {"Check-in message: \"R12: the invoice shows the VAT number; unit test added.\"",
          "Message d'archivage : « E12 : la facture montre le numéro de TVA ; test unitaire ajouté. »"}},
        {"Test",
         {"Show that the product meets its requirements, and find its defects before the customer does.",
          "Montrer que le produit satisfait ses exigences, et trouver ses défauts avant le client."},
         {"Starts when a build of the whole product is installed in the test environment. Needed: the "
          "test plan and its test cases.",
          "Commence quand une version complète du produit est installée dans l'environnement de test. Il "
          "faut : le plan de test et ses cas de test."},
         {"Run the test cases of the plan in order and record the result of each. Describe each defect so "
          "that a developer can reproduce it: steps, data, what was expected, what happened.",
          "Exécuter les cas de test du plan dans l'ordre et noter le résultat de chacun. Décrire chaque "
          "défaut pour qu'un développeur le reproduise : étapes, données, résultat attendu, résultat "
          "obtenu."},
         {"Ends when every test case has run and the test report is written; the defects found are "
          "counted for the measure.",
          "Se termine quand tous les cas de test ont été exécutés et que le rapport de test est écrit ; "
          "les défauts trouvés sont comptés pour la mesure."},
         {"Defect 41: for a customer without VAT number the invoice shows \"null\". Create a customer "
          "without VAT number, order one item, print the invoice.",
          "Défaut 41 : pour un client sans numéro de TVA, la facture affiche « null ». Créer un client "
          "sans numéro de TVA, commander un article, imprimer la facture."}},
    };
    // The headings of the author's part, in each language.
    const struct {
        // Used both as the target of the topic links and as the name of each heading, so links and
        // headings always match.
        const char* anchor;
        const char* title[2];
    } headings[] = {
        {"Purpose", {"Purpose", "Objectif"}},
        {"Start", {"Start and inputs", "Début et entrées"}},
        {"Guidelines", {"Work guidelines", "Conduite du travail"}},
        {"Finish", {"Results and end", "Résultats et fin"}},
        {"Example", {"Example", "Exemple"}},
    };
    // Each of the five activities with authored text (all but "Plan the tests") has both of its
    // pages read, given the block, and written back.
    for (const auto& a : authored) {
        ProcessItem* activity = demo.item(a.name);
        // This list must follow the order of headings, since paragraphs[h] is the text under
        // headings[h].
        const char* const* paragraphs[] = {a.purpose, a.start, a.guidelines, a.finish, a.example};
        CString prefix;
        // The link to the top picture climbs getLevel() + 2 folders. For a level of 1, the prefix
        // is "../../../" and the picture is found at "../../../images/top.gif".
        for (int i = 0; i < activity->getLevel() + 2; ++i)
            prefix += "../";
        const std::string top = "<a href=\"#Top\"><IMG alt=\"To top of page\" src=\"" + prefix.str() +
                                "images/top.gif\" border=0></a>";
        for (int language = 0; language <= 1; ++language) {
            // A table of topics beside the sections, as the page editor made it.
            std::string block = "<table border=\"0\" cellpadding=\"8\" cellspacing=\"0\" width=\"100%\">\r\n"
                                "<tr>\r\n"
                                "<td valign=\"top\" width=\"22%\" bgcolor=\"#F2F5F9\">\r\n<p><b>" +
                                text(language == 0 ? "Topics" : "Sommaire").str() + "</b></p>\r\n<p>";
            for (size_t h = 0; h < std::size(headings); ++h)
                block += std::string(h ? "<br>\r\n" : "") + "<a href=\"#" + headings[h].anchor + "\">" +
                         text(headings[h].title[language]).str() + "</a>";
            block += "</p>\r\n</td>\r\n<td valign=\"top\" width=\"78%\">\r\n";
            for (size_t h = 0; h < std::size(headings); ++h)
                block += std::string("<h4><a name=\"") + headings[h].anchor + "\">" +
                         text(headings[h].title[language]).str() + "</a> " + top + "</h4>\r\n<p>" +
                         text(paragraphs[h][language]).str() + "</p>\r\n";
            block += "</td>\r\n</tr>\r\n</table>\r\n";
            // The path of the activity's page in that language; the page must already exist there,
            // or reading it ends the build.
            const CString path = manager.getItemPagePath(activity, language);
            std::string page;
            if (!platform::readFileBytes(path, page))
                throw std::runtime_error(std::string("cannot read the page of ") + a.name);
            // The author's part goes below the anchor of the page's top.
            const std::string anchor = "<a name=\"Top\"></a>\r\n";
            // The anchor is matched exactly, including its CRLF. The block goes right after the
            // first match, and a page without it ends the build.
            const std::size_t at = page.find(anchor);
            if (at == std::string::npos)
                throw std::runtime_error(std::string("no top anchor in the page of ") + a.name);
            page.insert(at + anchor.size(), block);
            // The whole page is written back, replacing the file.
            if (!platform::writeFileReplacing(path, page))
                throw std::runtime_error(std::string("cannot write the page of ") + a.name);
        }
    }

    // The overview of the workflow: its activities as a numbered outline
    // with their steps.
    ProcessItem* outline = add(nullptr, "PROCESS OVERVIEW", "Process overview", "Vue d'ensemble du processus",
                               48, "bookc.gif", "booko.gif");
    // The overview names the workflow through the workflow's URL, so the workflow must exist
    // first; the overview is saved right after.
    outline->getItemProcessOverview()->setTargetWorkflow(flow->getUrl());
    outline->save();

    // The glossary of the template gets a description and its entries.
    demo.describe(demo.item("N17000000001"), "The words of the process, with what they mean here.",
                  "Les mots du processus, avec ce qu'ils veulent dire ici.");
    // Glossary entries take numbers 50 to 53 and are added under the raw uid "N17000000001".
    const Described terms[] = {
        {"Activity", "Activité", 50, "A unit of work done by roles, which uses and produces work products.",
         "Une unité de travail faite par des rôles, qui utilise et produit des produits de travail."},
        {"Role", "Rôle", 51, "A set of responsibilities that a person takes on in the process.",
         "Un ensemble de responsabilités qu'une personne assume dans le processus."},
        {"Work product", "Produit de travail", 52,
         "Anything an activity produces: a document, code, a report.",
         "Tout ce qu'une activité produit : un document, du code, un rapport."},
        {"Defect", "Défaut", 53, "A difference between the product and its requirements.",
         "Un écart entre le produit et ses exigences."},
    };
    for (const auto& t : terms) {
        ProcessItem* entry =
            add("N17000000001", "GLOSSARY ENTRY", t.name, t.nameL2, t.number, "bookc.gif", "booko.gif");
        demo.describe(entry, t.english, t.french);
        // The first source is plain ASCII and passed as it is; the second contains "é" and goes
        // through text.
        entry->getItemGlossaryEntry()->setSourceL1("Demo process");
        entry->getItemGlossaryEntry()->setSourceL2(text("Processus de démonstration"));
        entry->save();
    }
    // The workflow's page is made whole from its diagram; the role group
    // shows its role map.
    drawWorkflow(demo, flow);
    // Set after the diagram has been drawn, then saved with the workflow.
    flow->getItemWorkflow()->setFullyGenerated(1);
    flow->save();
    // All four roles exist by now, so every role box can be bound.
    drawRoleMap(demo, demo.item("Roles"));
    // The banner of the template, with the demo's name.
    sitebanner::build(manager, StdOption::instance().getSiteName(), StdOption::instance().getSiteNameL2(),
                      bannerButtons, programdata::kFixedTime);

    // The menu tree is saved after every item has been added and before the site is generated from
    // it.
    manager.saveMenuTree();
    // The demo comes with its site generated, so that the first "View
    // website" shows the pages of the demo's own tree.
    manager.generate();
    // The log of this machine and the tree file's backups are of no use in
    // a fresh project.
    DeleteFileA(manager.getSiteDirectory() + Project::getLogFileName());
    // Every "*.sav" file in "tolvane/save/" is deleted. When none matches, nothing is deleted, and
    // FindClose runs only when the search opened a handle.
    WIN32_FIND_DATAA found;
    const CString save = manager.getProjectDirectory() + "tolvane/save/";
    HANDLE finder = FindFirstFileA(save + "*.sav", &found);
    if (finder != INVALID_HANDLE_VALUE) {
        do
            DeleteFileA(save + found.cFileName);
        while (FindNextFileA(finder, &found));
        FindClose(finder);
    }
}

} // namespace

int main(int argc, char** argv) {
    // A wrong argument count returns 2; any other failure returns 1 and success returns 0.
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_demo <data folder> <target folder>\n");
        return 2;
    }
    const std::filesystem::path data = argv[1];
    const std::filesystem::path target = argv[2];
    // An existing target is refused before anything is written. After a failed run the partial
    // folder remains and must be removed before the next run.
    if (std::filesystem::exists(target)) {
        std::fprintf(stderr, "make_demo: %s exists already\n", target.c_str());
        return 1;
    }
    // The clock is fixed before any file is made, so every date written during the build is the
    // same from run to run.
    CTime::setClockForTests(programdata::kFixedTime);
    if (!programdata::makeProjectFolder(data, target)) {
        std::fprintf(stderr, "make_demo: cannot copy the program data into %s\n", target.c_str());
        return 1;
    }
    // The settings file is renamed from project.tvx to Demo.tvx before anything opens it, and the
    // manager is given the new name.
    const std::string settings = (target / "Demo.tvx").string();
    std::filesystem::rename(target / "project.tvx", settings);
    // The site names and the two-language option go into the STD_OPTION section before the manager
    // is made from that file; the French name is converted because of its "é".
    WritePrivateProfileStringA("STD_OPTION", "SiteName", "Demo process", settings.c_str());
    WritePrivateProfileStringA("STD_OPTION", "SiteNameL2", text("Processus de démonstration"),
                               settings.c_str());
    WritePrivateProfileStringA("STD_OPTION", "TwoLanguages", "yes", settings.c_str());
    try {
        // The manager lives only inside the try block, so it is destroyed before "tmp" is deleted
        // below. When build throws, main returns 1 without reaching that deletion.
        ProcessManager manager(settings.c_str(), nullptr, 0, 0);
        build(manager, (data / "Data/Common/images/BannerButtons/").c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_demo: %s\n", error.what());
        return 1;
    }
    // The files that a running copy of the program holds in "tmp" are of no
    // use in a fresh project; opening it makes the folder again.
    platform::deleteTree((target / "tmp").c_str());
    return 0;
}
