#pragma once

#include "Scripts/Resource/ResourceItem.h"

/// Lets the player look at a reward before owning it.
namespace PreviewService {

/// Only items and pets have a preview; any other reward opens nothing.
void ShowPreviewItem(const Resource::ResourceItem& resourceItem);

}  // namespace PreviewService
