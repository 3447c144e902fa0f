/*
 * Turns one saved record line into a diagram entity. The type keyword is split off the record. The
 * class table is then walked in order, and the first class that both lists the keyword and builds
 * an entity from the record wins; that entity is given its owner. isBuiltByFactory answers the
 * same question without building anything, and diagramEntityClasses exposes the table itself.
 */
#include "DiagramEntityFactory.h"

#include "CAcceptEventAction.h"
#include "CAcceptTimeEventAction.h"
#include "CActivityBox.h"
#include "CDiagramLine.h"
#include "CEventNode.h"
#include "CExpansionRegion.h"
#include "CFinalNode.h"
#include "CFlowFinalNode.h"
#include "CFlowchartEntityBox.h"
#include "CFlowchartEntityCircle.h"
#include "CFlowchartEntityCondition.h"
#include "CFlowchartEntityTerminator.h"
#include "CFlowchartLabel.h"
#include "CHForkJoinNode.h"
#include "CInitialNode.h"
#include "CInterruptibleRegion.h"
#include "CRoleBox.h"
#include "CVForkJoinNode.h"
#include "CWF_Image.h"
#include "CWPBox.h"
#include "DiagramRecord.h"
#include "Swimlane.h"

namespace {

// Only the class that knows a line's keyword can read it, so the table lets
// the factory skip building the others; the order still decides between
// classes that accept one keyword.
const DiagramEntityClass kClasses[] = {
    {"CActivityBox", {"Activity"}, &CActivityBox::createFromRecord},
    // The event node reads the five older control nodes' records as its kinds 0-4.
    {"CEventNode",
     {"EventNode", "InitialNode", "FinalNode", "FlowFinalNode", "AcceptEventAction", "AcceptTimeEventAction"},
     &CEventNode::createFromRecord},
    {"CInitialNode", {"InitialNode"}, &CInitialNode::createFromRecord},
    {"CFinalNode", {"FinalNode"}, &CFinalNode::createFromRecord},
    {"CFlowchartEntityTerminator", {"flowchart_start"}, &CFlowchartEntityTerminator::createFromRecord},
    {"CFlowchartEntityBox", {"flowchart_box"}, &CFlowchartEntityBox::createFromRecord},
    {"CFlowchartEntityCircle", {"flowchart_circle"}, &CFlowchartEntityCircle::createFromRecord},
    {"CFlowchartEntityCondition", {"flowchart_condition"}, &CFlowchartEntityCondition::createFromRecord},
    {"CFlowchartLabel", {"flowchart_label"}, &CFlowchartLabel::createFromRecord},
    {"CVForkJoinNode", {"verticalForkJoinNode"}, &CVForkJoinNode::createFromRecord},
    {"CHForkJoinNode", {"horizontalForkJoinNode"}, &CHForkJoinNode::createFromRecord},
    {"CExpansionRegion", {"expansion_region"}, &CExpansionRegion::createFromRecord},
    {"CFlowFinalNode", {"FlowFinalNode"}, &CFlowFinalNode::createFromRecord},
    {"CInterruptibleRegion", {"interruptible_region"}, &CInterruptibleRegion::createFromRecord},
    {"CAcceptEventAction", {"AcceptEventAction"}, &CAcceptEventAction::createFromRecord},
    {"CAcceptTimeEventAction", {"AcceptTimeEventAction"}, &CAcceptTimeEventAction::createFromRecord},
    {"Swimlane", {"swimlane"}, &Swimlane::createFromRecord},
    {"CRoleBox", {"role"}, &CRoleBox::createFromRecord},
    {"CWPBox", {"WorkProduct"}, &CWPBox::createFromRecord},
    {"CDiagramLine", {"line"}, &CDiagramLine::createFromRecord},
    {"CWF_Image", {"Image"}, &CWF_Image::createFromRecord},
};

} // namespace

// Stops at the first null keyword, so a class may fill fewer slots than the list holds; a type
// found in none of the slots before that null is refused.
bool DiagramEntityClass::accepts(const CString& type) const {
    for (const char* keyword : keywords) {
        if (!keyword)
            return false;
        if (type == keyword)
            return true;
    }
    return false;
}

std::span<const DiagramEntityClass> diagramEntityClasses() {
    return kClasses;
}

// True when some class with a create function lists the type; nothing is built, so this can be
// true for a record that every accepting class would still refuse.
bool isBuiltByFactory(const CString& type) {
    for (const DiagramEntityClass& entityClass : kClasses)
        if (entityClass.create && entityClass.accepts(type))
            return true;
    return false;
}

std::unique_ptr<CDiagramEntity> createDiagramEntityFromRecord(const CString& record, Item* owner) {
    // splitRecordType strips the type from this copy, but the create functions below still receive
    // the whole original record.
    CString fields = record;
    const CString type = DiagramRecord::splitRecordType(fields);
    // Table order decides shared keywords: for an "InitialNode" record CEventNode is tried first,
    // and CInitialNode gets the record only if CEventNode returns null.
    for (const DiagramEntityClass& entityClass : kClasses) {
        if (!entityClass.create || !entityClass.accepts(type))
            continue;
        if (std::unique_ptr<CDiagramEntity> entity = entityClass.create(record)) {
            entity->setOwner(owner);
            return entity;
        }
    }
    // Null when the type is unknown, or when every class that lists it refused the record.
    return nullptr;
}
