#pragma once

// The older node of the UML flow final node (keyword "FlowFinalNode"): a circle crossed out.
// See OlderControlNode.

#include "OlderControlNode.h"

class CFlowFinalNode : public OlderControlNode {
public:
    CFlowFinalNode() : OlderControlNode(kFlowFinal) {}

    static std::unique_ptr<CDiagramEntity> createFromRecord(const CString& record) {
        return createEntityFromRecord<CFlowFinalNode>(record);
    }
    std::unique_ptr<CDiagramEntity> clone(BOOL keepName) const override {
        return cloneNode<CFlowFinalNode>(keepName);
    }
};
