#pragma once

// The older node of the UML initial node (keyword "InitialNode"): a black disc.
// See OlderControlNode.

#include "OlderControlNode.h"

class CInitialNode : public OlderControlNode {
public:
    CInitialNode() : OlderControlNode(kInitial) {}

    static std::unique_ptr<CDiagramEntity> createFromRecord(const CString& record) {
        return createEntityFromRecord<CInitialNode>(record);
    }
    std::unique_ptr<CDiagramEntity> clone(BOOL keepName) const override {
        return cloneNode<CInitialNode>(keepName);
    }
};
