#pragma once

#include "Scripts/Base/LogicCode.h"
#include "Scripts/Resource/ResourceItem.h"

#include <vector>

namespace Base {

/// The outcome of an action that grants something, with what it granted.
struct ResultCodeWithRewards {
    int LogicCode = Base::LogicCode::SUCCESS;
    std::vector<Resource::ResourceItem> rewards;

    ResultCodeWithRewards& WithLogicCode(int code) {
        LogicCode = code;
        return *this;
    }
};

}  // namespace Base
