#pragma once

// Places in the list of scenes in content/settings.yaml.
constexpr int titleScene = 0;
constexpr int homeScene = 1;
