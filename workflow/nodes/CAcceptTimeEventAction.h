#pragma once

// The older node of the UML accept time event action (keyword "AcceptTimeEventAction"), whose right link
// point lies five pixels inside its hourglass. See OlderControlNode.

#include "OlderControlNode.h"

class CAcceptTimeEventAction : public OlderControlNode {
public:
    CAcceptTimeEventAction() : OlderControlNode(kAcceptTimeEvent) {}

    static std::unique_ptr<CDiagramEntity> createFromRecord(const CString& record) {
        return createEntityFromRecord<CAcceptTimeEventAction>(record);
    }
    std::unique_ptr<CDiagramEntity> clone(BOOL keepName) const override {
        return cloneNode<CAcceptTimeEventAction>(keepName);
    }
};
