/*
 * Writes a synthetic process to disk and opens it for the benchmarks. buildSyntheticProcess first
 * writes the site settings file, then goes through the item kinds in a fixed order. For each item
 * its record helper appends the item's line to the menu tree text and, with pages, writes the
 * item's two language pages, while the item's process.data and any extra files are written beside
 * it. The menu tree file is written last, once every line is in. SyntheticRun holds the sizes, the
 * quiet user interface and a temporary folder for one run; openProcess builds a process there and
 * opens it with a ProcessManager once the caches are emptied, and firstWorkflow then finds the
 * workflow item in the opened list.
 */
#include "SyntheticProcess.h"

#include "FolderListingCache.h"
#include "ItemClasses.h"
#include "ItemListePlus.h"
#include "PrivateProfile.h"
#include "ProcessManager.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Creates any missing parent folders first, so callers can name files in folders not made yet;
// binary mode keeps the \r\n line ends exactly as written.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A picture of one white pixel: the pages only need the diagram's picture to be there.
const unsigned char kPicture[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
    0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0xff, 0xff, 0x3f, 0x00, 0x05, 0xfe, 0x02, 0xfe, 0x0d, 0xef, 0x46,
    0xb8, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

// The string constructor given a length keeps every byte of the table, zero bytes included, where
// a constructor from a plain C string would stop at the first zero.
std::string onePixelPicture() {
    return std::string(reinterpret_cast<const char*>(kPicture), sizeof kPicture);
}

// A minimal page with the item's name as title and heading; its stylesheet link points at
// css/project.css, which buildSyntheticProcess writes under the root when pages are asked for.
std::string page(const std::string& name) {
    return "<html>\r\n<head>\r\n<title>" + name +
           "</title>\r\n<link rel=\"stylesheet\" href=\"../../../css/project.css\">\r\n"
           "</head>\r\n<body>\r\n<h1>" +
           name + "</h1>\r\n<p>insert text here</p>\r\n</body>\r\n</html>\r\n";
}

} // namespace

// Each item is one record in the menu tree plus a folder under site holding its process.data,
// whose Class line gives its kind; with withPages false only those files and the glossary
// descriptions are written, the latter being written either way.
void buildSyntheticProcess(const fs::path& root, long items, bool withPages) {
    // The settings file names two generation languages, EN and FR, and sets each generation option
    // it lists to yes.
    writeFile(
        root / "site.tvx",
        "[APPLICATION_KIND]\r\nTolvane=yes\r\n[STD_OPTION]\r\nDataVersion=v2.4.5\r\n"
        "TwoLanguages=yes\r\nJavaScriptTreeview=yes\r\nGenerationLang=EN\r\n"
        "GenerationLang2=FR\r\n[PROCESS_OPTION]\r\nGenerateHeader=yes\r\n"
        "GenerateTemplateAccessByMA=yes\r\nGenerateActivities=yes\r\nGenerateRole=yes\r\n"
        "GenerateRoleGroup=yes\r\nGenerateActivitiesOnRoleGroup=yes\r\nGenerateMacroActivities=yes\r\n"
        "GenerateActivitySchemaFlag=yes\r\nRP_Desc=yes\r\nMAP_Desc=yes\r\nAP_Desc=yes\r\n"
        "AP_IWP=yes\r\nAP_OWP=yes\r\nAP_Roles=yes\r\nAP_Steps=yes\r\nWPP_Desc=yes\r\nGP_Desc=yes\r\n"
        "GenerateActivitiesByRoleByMA=yes\r\nGenerateGenericProcedure=yes\r\nGenerateMeasure=yes\r\n"
        "GenerateWorkProduct=yes\r\nGenerateWPOverview=yes\r\nView_WPO_Author=yes\r\n"
        "View_WPO_Traceability=yes\r\nView_WPO_Naming_Rules=yes\r\n"
        "GenerateActivityAccessByStateByMA=yes\r\nGenerateProcessOverview=yes\r\nSynthesisOnWPGroup=yes\r\n"
        "GenerateBanner=yes\r\nGenerateWBSNumber=yes\r\n"
        "[PROCESSUS]\r\nROLE_RESPONSIBILITY=performer,assistant\r\n");
    // A fixed count of glossary terms, taken out of the items before the activities are sized.
    const long terms = 50;
    // A sixth of the items plus one, so there is at least one role even for the smallest size and
    // the modulo by roles further down never divides by zero.
    const long roles = items / 6 + 1;
    // Also plus one, so products is at least 1 and every modulo by products below is defined.
    const long products = items / 6 + 1;
    // The domain of the products with their overview, its two disciplines
    // with the group of their products and their template pages, the page
    // of all templates, a procedure in its group, a measure in its folder,
    // the workflow with its overview, the glossary, the site map and the
    // roles' group; every tenth product has a quality criterion; the
    // activities come in macro-activities of a hundred.
    const long fixed = 18;
    // One quality criterion per tenth product (p = 0, 10, 20, ...), rounded up: 167 products give
    // 17.
    const long criteria = (products + 9) / 10;
    // Whatever is left becomes activities, scaled by 100/101 to leave one item per hundred for
    // their macro-activity; products count twice because each has its Done state. With 1000 items,
    // roles and products are 167 and criteria 17, so (1000 - 167 - 334 - 17 - 50 - 18) * 100 / 101
    // = 41400 / 101 = 409 activities in 5 macro-activities. When the other kinds take all the
    // items the result is zero or below and no activity is made.
    const long activities = (items - roles - 2 * products - criteria - terms - fixed) * 100 / 101;
    std::string tree;
    // Appends one line of the menu tree: level, uid, name, the overview path, fixed picture and
    // flag fields, the frame flag (t or f), the second-language name and the target of a shortcut.
    // A shortcutTo of a single space marks an ordinary item; only those get pages, since a
    // shortcut names another item's folder.
    auto record = [&](int level, const std::string& uid, const std::string& name, const std::string& folder,
                      const char* frame = "f", const std::string& shortcutTo = " ") {
        tree += "\r\n" + std::to_string(level) + "*" + uid + "*" + name + "*../site/" + folder +
                "/overview.htm* *i.gif*o.gif*" + frame + "*true*false*" + name + " FR*" + shortcutTo + "*";
        if (withPages && shortcutTo == " ") {
            // An item shown in frames has its text on its content page.
            const bool framed = std::string(frame) == "t";
            // A framed item (frame t) gets content.htm and contentL2.htm, any other overview.htm
            // and overviewL2.htm; the L2 page carries the name with FR appended, for the second
            // language.
            writeFile(root / "site" / folder / (framed ? "content.htm" : "overview.htm"), page(name));
            writeFile(root / "site" / folder / (framed ? "contentL2.htm" : "overviewL2.htm"),
                      page(name + " FR"));
        }
    };
    // The roles' group shows a role map of its first hundred roles.
    record(0, "N1", "Roles", "Roles");
    writeFile(root / "site/Roles/process.data", "[PROCESSUS]\r\nClass=ROLEGROUP\r\n");
    std::string roleMap;
    for (long r = 0; r < roles; ++r) {
        const std::string name = "Role" + std::to_string(r);
        record(1, "NR" + std::to_string(r), name, "Roles/" + name);
        writeFile(root / "site/Roles" / name / "process.data", "[PROCESSUS]\r\nClass=PROCESSROLE\r\n");
        if (withPages)
            writeFile(root / "site/Roles" / name / "RoleDescription.txt",
                      "Does the work of " + name + ".\r\n");
        // Only the first hundred roles get an area, ten units wide side by side: role 3 gives
        // NR3;30;0;39;20.
        if (r < 100)
            roleMap += "NR" + std::to_string(r) + ";" + std::to_string(r * 10) + ";0;" +
                       std::to_string(r * 10 + 9) + ";20\r\n";
    }
    // The map is written after the loop, because its text is built up role by role inside it.
    if (withPages) {
        writeFile(root / "site/Roles/map.data", roleMap);
        writeFile(root / "site/Roles/roles.png", onePixelPicture());
    }
    record(0, "N2", "Products", "Products");
    writeFile(root / "site/Products/process.data", "[PROCESSUS]\r\nClass=DOMAIN\r\n");
    record(1, "NO", "Overview", "Products/Overview");
    writeFile(root / "site/Products/Overview/process.data", "[PROCESSUS]\r\nClass=WORKPRODUCTOVERVIEW\r\n");
    // Products are split at products / 2: with 167 products, 0 to 82 are Design and 83 to 166
    // Test.
    for (long p = 0; p < products; ++p) {
        // Half the products in each discipline, each discipline closed by its template page.
        const std::string discipline = p < products / 2 ? "Design" : "Test";
        // The discipline's own record and its product group come before its first product, so the
        // tree nests them: discipline at level 1, group at 2, products at 3 and their states at 4.
        if (p == 0 || p == products / 2) {
            record(1, "N" + discipline, discipline, "Products/" + discipline);
            writeFile(root / "site/Products" / discipline / "process.data",
                      "[PROCESSUS]\r\nClass=DISCIPLINE\r\n");
            record(2, "NW" + discipline, discipline + " products", "Products/" + discipline + "/Group");
            writeFile(root / "site/Products" / discipline / "Group/process.data",
                      "[PROCESSUS]\r\nClass=WORKPRODUCTGROUP\r\n");
        }
        const std::string name = "Product" + std::to_string(p);
        const std::string folder = "Products/" + discipline + "/Group/" + name;
        // The author is role p mod roles and the reviewer the next role. An even p derives from p
        // + 1 and an odd p from p - 1, so NP4 and NP5 derive from each other, but with an odd
        // count the last product, being even, derives from NP0 through the wrap-around (166 with
        // 167 products).
        record(3, "NP" + std::to_string(p), name, folder);
        // Every third product has a template, every fifth an example; the
        // products derive from each other in pairs (a cycle of two), each
        // implements the requirements of the next; every twentieth keeps an
        // example library.
        writeFile(root / "site" / folder / "process.data",
                  "[PROCESSUS]\r\nClass=WORKPRODUCT\r\nAuthor=~nr" + std::to_string(p % roles) +
                      "/author,~nr" + std::to_string((p + 1) % roles) + "/reviewed by\r\n" +
                      (p % 3 == 0 ? "TemplateNameL1F1=template.doc\r\n" : "") +
                      (p % 5 == 0 ? "ExampleNameL1F1=example.doc\r\n" : "") +
                      "Derived=yes\r\nDerivedFrom=NP" +
                      std::to_string(p % 2 == 0 ? (p + 1) % products : p - 1) + "\r\ntraceabilityLinks=NP" +
                      std::to_string((p + 1) % products) + "\r\nisARequirementToImplement=true\r\n");
        // Only with pages: the product's description, and for p = 0, 20, 40, ... a one-byte
        // ar/report.doc.
        if (withPages) {
            writeFile(root / "site" / folder / "ArtefactDescription.txt", "What " + name + " holds.\r\n");
            if (p % 20 == 0)
                writeFile(root / "site" / folder / "ar/report.doc", "x");
        }
        // Every product gets the state Done at level 4, which is why products count twice when the
        // activities are sized.
        record(4, "NS" + std::to_string(p), "Done", folder + "/Done");
        writeFile(root / "site" / folder / "Done/process.data", "[PROCESSUS]\r\nClass=WORKPRODUCTSTATE\r\n");
        // The quality criterion sits beside Done at level 4, for p = 0, 10, 20, ...
        if (p % 10 == 0) {
            record(4, "NQ" + std::to_string(p), "Complete", folder + "/Complete");
            writeFile(root / "site" / folder / "Complete/process.data",
                      "[PROCESSUS]\r\nClass=QUALITYCRITERIA\r\n");
            if (withPages)
                writeFile(root / "site" / folder / "Complete/description.txt", "Nothing is missing.\r\n");
        }
        // Closes each discipline with its template page after its last product: with 167 products,
        // after p = 82 for Design and p = 166 for Test. With a single product, products / 2 is 0,
        // that product is Test and no Design records are written.
        if (p + 1 == products / 2 || p + 1 == products) {
            record(2, "NT" + discipline, discipline + " templates", "Products/" + discipline + "/Templates");
            writeFile(root / "site/Products" / discipline / "Templates/process.data",
                      "[PROCESSUS]\r\nClass=TEMPLATEACCESS\r\n");
        }
    }
    record(0, "N5", "All templates", "Templates");
    writeFile(root / "site/Templates/process.data", "[PROCESSUS]\r\nClass=TEMPLATEACCESS\r\n");
    // N7 is the procedure that every tenth activity names further down.
    record(0, "N6", "Procedures", "Procedures");
    writeFile(root / "site/Procedures/process.data", "[PROCESSUS]\r\nClass=GENERALPROCEDUREGROUP\r\n");
    record(1, "N7", "Review", "Procedures/Review");
    writeFile(root / "site/Procedures/Review/process.data",
              "[PROCESSUS]\r\nClass=GENERALPROCEDURE\r\nProcedure=review.htm\r\n");
    // The measure has the data of one project per hundred items.
    record(0, "N8", "Measures", "Measures");
    writeFile(root / "site/Measures/process.data", "[PROCESSUS]\r\nClass=NOPROCESSCLASS\r\n");
    record(1, "N9", "Effort", "Measures/Effort");
    writeFile(root / "site/Measures/Effort/process.data",
              "[PROCESSUS]\r\nClass=MEASURE\r\nCalculateAverage=yes\r\nCalculateMedian=yes\r\n"
              "CalculateStandardDeviation=yes\r\n");
    // The loop condition holds withPages, so without pages no data file is written; with 1000
    // items there are Project0 to Project9.
    for (long d = 0; withPages && d < items / 100; ++d)
        writeFile(root / "site/Measures/Effort/am" / ("Project" + std::to_string(d) + ".dat"),
                  "[DATA]\r\nProjectName=Project" + std::to_string(d) +
                      "\r\nValue=" + std::to_string(d % 37) + "\r\n");
    // The workflow itself is framed (t), so its text goes to content.htm.
    record(0, "N3", "Process", "Process", "t");
    writeFile(root / "site/Process/process.data", "[PROCESSUS]\r\nClass=WORKFLOW\r\n");
    // Activity a sits in macro-activity Phase<a / 100>: activities 0 to 99 in Phase0, 100 to 199
    // in Phase1, and so on.
    for (long a = 0; a < activities; ++a) {
        const std::string macro = "Phase" + std::to_string(a / 100);
        // The macro-activity's record goes before its first activity so that its activities nest
        // under it; from Phase1 on it is followed by a shortcut, e.g. at a = 200 NC2, named ->
        // Activity100, points at NA100 in Phase1.
        if (a % 100 == 0) {
            // Each macro-activity's page is made whole from its diagram,
            // whose areas are its activities.
            record(1, "NM" + std::to_string(a / 100), macro, "Process/" + macro);
            writeFile(root / "site/Process" / macro / "process.data",
                      "[PROCESSUS]\r\nClass=MACROACTIVITY\r\nfullyGenerated=yes\r\n");
            if (withPages) {
                std::string areas;
                // One area per activity of this phase, 20 wide each from x 0: for a = 100,
                // NA100;0;0;19;40 then NA101;20;0;39;40. The bound b < activities stops the last,
                // shorter phase.
                for (long b = a; b < a + 100 && b < activities; ++b)
                    areas += "NA" + std::to_string(b) + ";" + std::to_string((b - a) * 20) + ";0;" +
                             std::to_string((b - a) * 20 + 19) + ";40\r\n";
                writeFile(root / "site/Process" / macro / "map.data", areas);
                for (const char* picture : {"wf.png", "wfL2.png"})
                    writeFile(root / "site/Process" / macro / picture, onePixelPicture());
            }
            // A shortcut to the first activity of the previous phase.
            if (a > 0)
                record(2, "NC" + std::to_string(a / 100), "-> Activity" + std::to_string(a - 100),
                       "Process/Phase" + std::to_string(a / 100 - 1) + "/Activity" + std::to_string(a - 100),
                       "f", "NA" + std::to_string(a - 100));
        }
        const std::string name = "Activity" + std::to_string(a);
        const std::string folder = "Process/" + macro + "/" + name;
        // Every tenth activity is shown in frames.
        record(2, "NA" + std::to_string(a), name, folder, a % 10 == 0 ? "t" : "f");
        // Input is product a mod products with its state, output the next product with an empty
        // state field (the //1); with 167 products, activity 166 takes NP166 and gives NP0.
        const long in = a % products, out = (a + 1) % products;
        writeFile(root / "site" / folder / "process.data",
                  "[PROCESSUS]\r\nClass=ACTIVITY\r\nRoles=~nr" + std::to_string(a % roles) +
                      "/performer,~nr" + std::to_string((a + 7) % roles) +
                      "/assistant\r\nInWorkProducts=~np" + std::to_string(in) + "/ns" + std::to_string(in) +
                      "/1\r\nOutWorkProducts=~np" + std::to_string(out) +
                      "//1\r\nStep=Prepare,Do the work,Check the result\r\n" +
                      (a % 10 == 0 ? "GProc=N7\r\nMeasures=N7\r\n" : "") +
                      // Half the activities approved, a quarter awaiting approval.
                      (a % 2 == 0   ? "State=APPROVED\r\n"
                       : a % 4 == 1 ? "State=FOR_APPROVAL\r\n"
                                    : ""));
        // The description names two glossary terms and links the next activity, the last one
        // wrapping round to NA0.
        if (withPages)
            writeFile(root / "site" / folder / "ActivityDescription.txt",
                      "The activity uses a Term3 and a Term17 and then [@NA" +
                          std::to_string((a + 1) % activities) + "].\r\nSecond line of the description.\r\n");
    }
    record(0, "N4", "Glossary", "Glossary");
    writeFile(root / "site/Glossary/process.data", "[PROCESSUS]\r\nClass=GLOSSARY\r\n");
    // The terms' descriptions below are written with or without pages.
    for (long t = 0; t < terms; ++t) {
        const std::string name = "Term" + std::to_string(t);
        record(1, "NG" + std::to_string(t), name, "Glossary/" + name);
        writeFile(root / "site/Glossary" / name / "process.data", "[PROCESSUS]\r\nClass=GLOSSARYENTRY\r\n");
        writeFile(root / "site/Glossary" / name / "GADescription.txt", "What " + name + " means.\r\n");
    }
    // The outline of the workflow, the map of the site and its banner.
    record(0, "N10", "Overview", "Overview");
    writeFile(root / "site/Overview/process.data",
              "[PROCESSUS]\r\nClass=PROCESSOVERVIEW\r\nTargetWorkflow=../site/Process/overview.htm\r\n");
    record(0, "N11", "Site map", "Site_map");
    writeFile(root / "site/Site_map/process.data", "[PROCESSUS]\r\nClass=SITEMAP\r\n");
    if (withPages) {
        // Three banner areas: the workflow N3, the glossary N4, and a third with no uid that
        // carries script fields.
        writeFile(root / "site/Home/banner.data",
                  "N3;0;0;99;20\r\nN4;100;0;199;20\r\n ;200;0;299;20; ;"
                  "ShowTip(Text[0]);HideTip(event);return hideTreeview(); \r\n");
        for (const char* picture : {"banner.png", "bannerL2.png"})
            writeFile(root / "site/Home" / picture, onePixelPicture());
    }
    // Written after every record call, since each call only appends to tree.
    writeFile(root / "tolvane/MenuTreeV2.dat", tree);
    // The common folders of a generated site: an empty applet folder and the stylesheet that the
    // pages link to.
    if (withPages) {
        fs::create_directories(root / "applet");
        writeFile(root / "css/project.css", "body { font-family: sans-serif; }\r\n");
    }
}

// Each argument is read with atol, so text that is not a number counts as 0; the defaults apply
// only when no argument is given at all.
SyntheticRun::SyntheticRun(int argc, char** argv, std::vector<long> defaultSizes) {
    for (int i = 1; i < argc; ++i)
        m_sizes.push_back(std::atol(argv[i]));
    if (m_sizes.empty())
        m_sizes = std::move(defaultSizes);
    // Installed for the whole run so that any message box gets its default answer; the destructor
    // takes it out again before m_quiet, which this object owns, is destroyed.
    ui::install(&m_quiet);
    std::string base = (fs::temp_directory_path() / "tolvane-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why base's own buffer is passed; a failure
    // throws, since the run would have nowhere to write.
    if (!mkdtemp(base.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_base = base;
}

SyntheticRun::~SyntheticRun() {
    ui::install(nullptr);
    // Removes the folder and everything built in it, processes and opener included.
    fs::remove_all(m_base);
}

void SyntheticRun::useQuietOpener() {
    const fs::path bin = m_base / "bin";
    fs::create_directories(bin);
    // A shell script that exits at once with success, made executable for its owner only, as the
    // permissions given replace the file's own.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nexit 0\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    // Prepended so that it is found before any other xdg-open; with no PATH set, the new PATH
    // holds only this folder followed by a colon.
    setenv("PATH", (bin.string() + ":" + (path ? path : "")).c_str(), 1);
}

std::unique_ptr<ProcessManager> SyntheticRun::openProcess(const fs::path& root, long items, bool withPages) {
    buildSyntheticProcess(root, items, withPages);
    // Both caches are emptied so that a process built in a folder already read during the run is
    // read again from disk rather than from memory.
    platform::clearProfileCache();
    FolderListingCache::instance().clear();
    return std::make_unique<ProcessManager>((root / "site.tvx").string().c_str(), nullptr, 0, 0);
}

Item* firstWorkflow(ProcessManager& manager) {
    // The item list counts from 1 to count, both included.
    for (int i = 1; i <= manager.getItemList()->count(); ++i)
        if (classKindOf(manager.getItemList()->at(i)) == kWorkflowClass)
            return manager.getItemList()->at(i);
    return nullptr;
}
