/*
 * Builds diagrams without a window. The constructor joins the editor to the container and gives it
 * white paper of the given size. Links are added to the container and then routed as the editor
 * routes them. save writes through WorkflowDiagramFile, and for each language a site image is
 * exported from the editor using the builder's fixed clock.
 */
#include "DiagramBuilder.h"

#include "CFlowchartEntity.h"
#include "CFlowchartLink.h"
#include "FlowchartLinkGeometry.h"
#include "ProcessManager.h"
#include "SiteImageExport.h"

#include <stdexcept>

DiagramBuilder::DiagramBuilder(ProcessManager& manager, Item* item, Mode mode, CSize paper, std::time_t clock)
    : m_editor(&manager, item, mode == Mode::workProductMap, mode == Mode::roleMap, mode == Mode::banner),
      m_file(&manager, item, mode == Mode::banner), m_clock(clock) {
    // The check runs in the body, after m_editor and m_file were already built with the null item.
    if (!item)
        throw std::runtime_error("no item for a diagram");
    // The editor window's paper: white, of the given size.
    m_editor.setDiagramEntityContainer(&m_container);
    m_editor.setBackgroundColor(RGB(255, 255, 255));
    m_editor.setVirtualSize(paper);
}

DiagramBuilder::~DiagramBuilder() {
    // The entities are cleared while the editor and the file still exist, since members are
    // destroyed only after this body runs.
    m_container.clearAll();
}

CFlowchartLink& DiagramBuilder::link(const CFlowchartEntity& from, int fromSide, const CFlowchartEntity& to,
                                     int toSide, int routing) {
    auto made = std::make_unique<CFlowchartLink>();
    made->setFromName(from.getName());
    made->setToName(to.getName());
    made->setFromSide(fromSide);
    made->setToSide(toSide);
    made->setNew(0);
    // The reference is taken before the move, and routing runs after adding, so routing sees the
    // link inside the container.
    CFlowchartLink& link = *made;
    m_container.addLink(std::move(made));
    FlowchartLinkGeometry::route(m_container, link, from, to, routing);
    return link;
}

void DiagramBuilder::save() {
    bool exported = true;
    // Called once for each language; exported ANDs the results, so a single failed export makes
    // save throw even when the diagram file was written.
    const BOOL saved = m_file.saveDiagram(m_container, [this, &exported](int language) {
        SiteImageExport exporter(m_editor);
        exporter.setClock([this] { return m_clock; });
        exported = exporter.exportSiteImage(language) && exported;
    });
    if (!saved || !exported)
        throw std::runtime_error("cannot save the diagram " + m_file.getPath().str());
}
