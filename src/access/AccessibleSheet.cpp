// The share sheet's parts as the accessibility tree holds them. Apart from the display's reader,
// which names a member emit, a word Qt's headers take for themselves.
#include "access/AccessibleTree.h"

#include "platform/qt/share/WindowSheet.h"

namespace host {

AccessibleTree readSheet(const qtplatform::WindowSheet& sheet, int screen)
{
    AccessibleTree tree;
    tree.screen = screen;
    tree.interstitial = true;
    for (const qtplatform::WindowSheet::Part& part : sheet.parts()) {
        AccessibleNode node;
        switch (part.role) {
        case qtplatform::WindowSheet::PartRole::Sheet:
            node.role = AccessibleRole::Dialog;
            break;
        case qtplatform::WindowSheet::PartRole::Picture:
            node.role = AccessibleRole::Image;
            break;
        case qtplatform::WindowSheet::PartRole::Text:
            node.role = AccessibleRole::Text;
            break;
        case qtplatform::WindowSheet::PartRole::Status:
            node.role = AccessibleRole::Status;
            break;
        case qtplatform::WindowSheet::PartRole::Button:
            node.role = AccessibleRole::Button;
            break;
        }
        node.name = part.name.toStdString();
        node.description = part.description.toStdString();
        node.rect = { part.rect.x(), part.rect.y(), part.rect.width(), part.rect.height() };
        node.escape = part.escape;
        node.parent = tree.nodes.empty() ? -1 : 0;
        tree.nodes.push_back(std::move(node));
    }
    return tree;
}

}
