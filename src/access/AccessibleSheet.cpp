// The share sheet's and the gallery's parts as the accessibility tree holds them. Apart from the display's reader,
// which names a member emit, a word Qt's headers take for themselves.
#include "access/AccessibleTree.h"

#include "platform/qt/picker/WindowGallery.h"
#include "platform/qt/share/WindowSheet.h"

namespace host {

namespace {

    // A part the host draws: no element of the display behind it; held by the tree's first node.
    void addPart(AccessibleTree& tree, AccessibleRole role, const QString& name, const QString& description, const QRectF& rect, bool escape, int part = 0)
    {
        AccessibleNode node;
        node.role = role;
        node.name = name.toStdString();
        node.description = description.toStdString();
        node.rect = { rect.x(), rect.y(), rect.width(), rect.height() };
        node.escape = escape;
        node.part = part;
        node.parent = tree.nodes.empty() ? -1 : 0;
        tree.nodes.push_back(std::move(node));
    }

}

AccessibleTree readSheet(const qtplatform::WindowSheet& sheet, int screen)
{
    AccessibleTree tree;
    tree.screen = screen;
    tree.interstitial = true;
    using Role = qtplatform::WindowSheet::PartRole;
    for (const qtplatform::WindowSheet::Part& part : sheet.parts()) {
        const AccessibleRole role = part.role == Role::Sheet ? AccessibleRole::Dialog
            : part.role == Role::Picture                     ? AccessibleRole::Image
            : part.role == Role::Text                        ? AccessibleRole::Text
            : part.role == Role::Status                      ? AccessibleRole::Status
                                                             : AccessibleRole::Button;
        addPart(tree, role, part.name, part.description, part.rect, part.escape);
    }
    return tree;
}

AccessibleTree readGallery(const qtplatform::WindowGallery& gallery, int screen)
{
    AccessibleTree tree;
    tree.screen = screen;
    tree.interstitial = true;
    tree.gridColumns = gallery.columns();
    using Role = qtplatform::WindowGallery::PartRole;
    for (const qtplatform::WindowGallery::Part& part : gallery.parts()) {
        const AccessibleRole role = part.role == Role::Gallery ? AccessibleRole::Dialog
            : part.role == Role::Text                          ? AccessibleRole::Text
                                                               : AccessibleRole::Button;
        // Two pictures of one name (one in the camera's folder) are still two thumbnails.
        addPart(tree, role, part.name, part.description, part.rect, part.escape, part.picture + 1);
    }
    return tree;
}

}
