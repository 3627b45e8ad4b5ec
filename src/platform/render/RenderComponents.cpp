/*
 * Enters the render components in the registry, each under a name spelled like its type.
 * PostEffect is not among them, because its Render is pure virtual and it cannot be created
 * itself.
 */
#include "platform/render/RenderComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Lights.h"
#include "platform/render/Mesh.h"
#include "platform/render/PostEffect.h"
#include "platform/render/Silhouette.h"
#include "platform/render/SkinnedMesh.h"

void RegisterRenderComponents(ComponentRegistry& registry)
{
    registry.Add<Atmosphere>("Atmosphere");
    registry.Add<BlobShadow>("BlobShadow");
    registry.Add<Camera>("Camera");
    registry.Add<Glow>("Glow");
    registry.Add<Mesh>("Mesh");
    registry.Add<PointLight>("PointLight");
    registry.Add<PostVolume>("PostVolume");
    registry.Add<Silhouette>("Silhouette");
    registry.Add<SkinnedMesh>("SkinnedMesh");
}
