#pragma once

// The large diagram of the diagram benchmarks: nodes in a grid of 25
// columns on a paper 1000 pixels wide, each linked to its right neighbour
// and every third one to the node below, up to 6 links for 5 nodes, every
// link labelled in both languages.

#include "CFlowchartEntity.h"
#include "CFlowchartEntityContainer.h"
#include "CFlowchartLink.h"

#include <memory>
#include <vector>

namespace benchlattice {

constexpr int kColumns = 25;

// The top-left corner of the node at the index.
inline CPoint corner(int index) {
    return CPoint(10 + (index % kColumns) * 40, 10 + (index / kColumns) * 50);
}

// Links the placed nodes (in the order of their indexes); how many links.
inline int link(CFlowchartEntityContainer& container, const std::vector<CFlowchartEntity*>& placed) {
    const int nodes = int(placed.size());
    int links = 0;
    auto add = [&](int from, int to, int fromSide, int toSide) {
        auto made = std::make_unique<CFlowchartLink>();
        made->setFromName(placed[size_t(from)]->getName());
        made->setToName(placed[size_t(to)]->getName());
        made->setFromSide(fromSide);
        made->setToSide(toSide);
        made->setLabel("go");
        made->setLabelL2("aller");
        container.addLink(std::move(made));
        ++links;
    };
    for (int i = 0; i + 1 < nodes; ++i)
        if ((i + 1) % kColumns != 0)
            add(i, i + 1, LINK_RIGHT, LINK_LEFT);
    for (int i = 0; i + kColumns < nodes && links < nodes * 6 / 5; i += 3)
        add(i, i + kColumns, LINK_BOTTOM, LINK_TOP);
    return links;
}

} // namespace benchlattice
