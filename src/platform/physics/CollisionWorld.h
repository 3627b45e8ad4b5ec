#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Convex.h"
#include "platform/scene/Service.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <bit>
#include <deque>

/// What the world keeps of a running collider.
struct Body {
    BoundingBox bounds;
    Convex shape;
    Collider* collider = nullptr;
    std::uint64_t serial = 0;
    Layer layer = Layer::Default;
    bool moved = false;  ///< Its shape is out of date.
    bool placed = false; ///< False for a pose that is not finite, which meets nothing.
    size_t index = 0;    ///< Among the bodies of its layer.
    btDbvtNode* leaf = nullptr;
};

/// Finds bodies by place, with one of Bullet's bounding trees for each layer. A body that has moved is looked at again
/// only when its layer is next searched, so whatever rests costs nothing. Private to this folder.
class CollisionWorld : public Service<CollisionWorld> {
public:
    static constexpr LayerMask wallLayers{Layer::Default, Layer::Structure};
    static constexpr float farthest = 1e6f; ///< Nothing farther from the origin takes part.

    Body& Add(Collider& collider);
    void Remove(Body& body);
    void MarkMoved(Body& body);

    /// Changes whenever something that could carry or stop a character appears, moves or goes.
    std::uint64_t WallRevision() const { return wallRevision; }

    /// Up to date, and in no particular order.
    const std::vector<Body*>& BodiesOn(Layer layer) { return Updated(static_cast<int>(layer)).bodies; }

    /// Visits the bodies whose bounds pass the test, in no particular order. Whatever holds such bounds must pass too.
    template <class Test, class Visit>
    void Search(LayerMask layers, const Test& test, const Visit& visit)
    {
        for (unsigned bits = layers.Bits() & ((1 << layerCount) - 1); bits != 0; bits &= bits - 1) {
            const int layer = std::countr_zero(bits);
            const Group& group = Updated(layer);
            if (group.tree.m_root) {
                SearchBranch(*group.tree.m_root, test, visit);
            } else if (!HasTree(static_cast<Layer>(layer))) {
                for (const Body* body : group.bodies)
                    if (body->placed && test(body->bounds))
                        visit(*body);
            }
        }
    }

    template <class Visit>
    void SearchWithin(LayerMask layers, const BoundingBox& area, const Visit& visit)
    {
        const auto meetsArea = [&](const BoundingBox& bounds) { return area.Meets(bounds); };
        Search(layers, meetsArea, visit);
    }

private:
    static constexpr int layerCount = static_cast<int>(Layer::Passing) + 1;

    struct Group {
        btDbvt tree;
        std::vector<Body*> bodies;
        std::vector<Body*> moved; ///< May hold bodies that have since left the layer.
    };

    /// Shots all move in every frame and are seldom searched for, so a tree of them would never pay.
    static bool HasTree(Layer layer) { return layer != Layer::Shot; }

    template <class Test, class Visit>
    static void SearchBranch(const btDbvtNode& node, const Test& test, const Visit& visit)
    {
        const btVector3& min = node.volume.Mins();
        const btVector3& max = node.volume.Maxs();
        if (!test(BoundingBox{{min.x(), min.y(), min.z()}, {max.x(), max.y(), max.z()}}))
            return;

        if (node.isinternal()) {
            SearchBranch(*node.childs[0], test, visit);
            SearchBranch(*node.childs[1], test, visit);
        } else if (const Body& body = *static_cast<const Body*>(node.data); test(body.bounds)) {
            visit(body);
        }
    }

    Group& GroupOf(const Body& body) { return groups[static_cast<int>(body.layer)]; }

    const Group& Updated(int layer)
    {
        if (!groups[layer].moved.empty())
            PlaceMoved(groups[layer]);
        return groups[layer];
    }

    void PlaceMoved(Group& group);
    void Place(Body& body);
    void RemoveLeaf(Body& body);
    void NoteChange(const Body& body);

    std::deque<Body> store;
    std::vector<Body*> spare;
    std::array<Group, layerCount> groups;
    std::uint64_t wallRevision = 0;
};
