#pragma once

// The older node of the UML activity final node (keyword "FinalNode"): a ring around a disc.
// See OlderControlNode.

#include "OlderControlNode.h"

class CFinalNode : public OlderControlNode {
public:
    CFinalNode() : OlderControlNode(kFinal) {}

    static std::unique_ptr<CDiagramEntity> createFromRecord(const CString& record) {
        return createEntityFromRecord<CFinalNode>(record);
    }
    std::unique_ptr<CDiagramEntity> clone(BOOL keepName) const override {
        return cloneNode<CFinalNode>(keepName);
    }
};
