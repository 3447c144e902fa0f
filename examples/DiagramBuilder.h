#pragma once

// One diagram of an item made the way the diagram editor makes it, without
// a window: real nodes placed on the paper, bound to the project's items by
// uid, linked, and saved as the editor saves (the diagram file, the banner's
// height, the pictures of each content language and the clickable-area
// file), with the pictures' time taken from the fixed clock of the builder,
// so that two runs write the same bytes. The builders of the program data
// and of the demo use it.

#include "CFlowchartEditor.h"
#include "CFlowchartEntityContainer.h"
#include "CRect.h"
#include "CSize.h"
#include "WorkflowDiagramFile.h"

#include <ctime>
#include <memory>
#include <utility>

class CFlowchartEntity;
class CFlowchartLink;
class Item;
class ProcessManager;

class DiagramBuilder {
public:
    enum class Mode { workflow, workProductMap, roleMap, banner };

    // The diagram of the item (the banner: the project's home item) on
    // paper of that size; the diagram file is not read.
    DiagramBuilder(ProcessManager& manager, Item* item, Mode mode, CSize paper, std::time_t clock);
    ~DiagramBuilder();
    DiagramBuilder(const DiagramBuilder&) = delete;
    DiagramBuilder& operator=(const DiagramBuilder&) = delete;

    // Places the node over the rectangle, above the nodes placed before.
    template <class Node> Node& place(std::unique_ptr<Node> node, const CRect& rect) {
        Node& placed = *node;
        node->setRect(rect.left, rect.top, rect.right, rect.bottom);
        m_container.add(std::move(node));
        return placed;
    }
    // A confirmed link between two nodes, from and to the given sides,
    // routed in the mode as the editor's routing commands route it.
    CFlowchartLink& link(const CFlowchartEntity& from, int fromSide, const CFlowchartEntity& to, int toSide,
                         int routing);

    // Saves as the editor's save does; throws when a file was not written.
    void save();

    CFlowchartEntityContainer& container() { return m_container; }

private:
    CFlowchartEntityContainer m_container;
    CFlowchartEditor m_editor;
    WorkflowDiagramFile m_file;
    std::time_t m_clock;
};
