#pragma once

#include "platform/render/Lights.h"
#include "platform/render/Mesh.h"
#include "platform/render/PostEffect.h"
#include "platform/render/Silhouette.h"
#include "platform/render/SkinnedMesh.h"

/// A mesh that is seen, and the silhouette that it shows where it is hidden, if any.
template <class T>
struct Shown {
    const T* mesh;
    const Silhouette* silhouette;
};

/// The running components that have a say in the picture, in the order of the scene. They are found by a walk for each
/// frame that is drawn, so a game that is not drawn keeps no account of them.
struct Visuals {
    std::vector<Shown<Mesh>> meshes;
    std::vector<Shown<SkinnedMesh>> figures;
    std::vector<const PointLight*> lights;
    std::vector<const Glow*> glows;
    std::vector<const BlobShadow*> shadows;
    std::vector<const PostEffect*> effects;
    const Atmosphere* atmosphere = nullptr;

    static Visuals Gather();
};

/// A factor at or below 1 that wavers with game time, differently on each object.
float Flicker(const Component& source, float amount);
