/*
 * Registers CloudManager under a text name and binds ButtonPress and OpenSave to the names by
 * which they are called.
 */
#include "cloud/CloudComponents.h"

#include "cloud/CloudManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

void RegisterCloudComponents(ComponentRegistry& registry)
{
    registry.Add<CloudManager>("CloudManager")
        .Bind("ButtonPress", &CloudManager::ButtonPress)
        .Bind("OpenSave", &CloudManager::OpenSave);
}
