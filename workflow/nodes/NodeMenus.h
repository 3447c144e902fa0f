#pragma once

// The popup menus of the notation's nodes: their own entries first, then the
// object commands every entity has (Cut ... To back, without the entity's
// "Properties"), and "Link" last where the node takes links.

#include "CFlowchartEntity.h"
#include "DiagramMenu.h"

namespace NodeMenus {

// head followed by the object commands of objectMenu (an entity's, whose
// first entry is its "Properties"), a separator and "Link" when link is set.
// An empty head opens the menu with the first command.
inline DiagramMenu withObjectCommands(DiagramMenu head, const DiagramMenu& objectMenu, bool link) {
    for (size_t i = 1; i < objectMenu.items().size(); ++i) {
        const DiagramMenuItem& item = objectMenu.items()[i];
        if (item.isSeparator()) {
            if (!head.items().empty())
                head.appendSeparator();
        } else
            head.append(item.id, item.text);
    }
    if (link) {
        head.appendSeparator();
        head.append(CMD_LINK, "Link");
    }
    return head;
}

} // namespace NodeMenus
