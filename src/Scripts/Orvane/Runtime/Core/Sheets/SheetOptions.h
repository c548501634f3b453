#pragma once

#include "Scripts/Orvane/Runtime/Core/Shared/WindowOptions.h"

namespace Orvane {

class Sheet;

/// Called once a registered sheet exists, before its Initialize.
using SheetLoadedAction = std::function<void(int sheetId, Sheet& sheet)>;

/// How to register a sheet. A resource path alone converts to these options.
struct SheetOptions {
    SheetOptions(PathText auto resourcePath, SheetLoadedAction onLoaded = {}, bool loadAsync = true)
        : loadAsync(loadAsync), resourcePath(std::move(resourcePath)), onLoaded(std::move(onLoaded)) {}

    bool loadAsync;
    std::string resourcePath;
    SheetLoadedAction onLoaded;
};

}  // namespace Orvane
