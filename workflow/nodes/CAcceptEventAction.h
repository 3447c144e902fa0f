#pragma once

// The older node of the UML accept event action (keyword "AcceptEventAction").
// See OlderControlNode.

#include "OlderControlNode.h"

class CAcceptEventAction : public OlderControlNode {
public:
    CAcceptEventAction() : OlderControlNode(kAcceptEvent) {}

    static std::unique_ptr<CDiagramEntity> createFromRecord(const CString& record) {
        return createEntityFromRecord<CAcceptEventAction>(record);
    }
    std::unique_ptr<CDiagramEntity> clone(BOOL keepName) const override {
        return cloneNode<CAcceptEventAction>(keepName);
    }
};
