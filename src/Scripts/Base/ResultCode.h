#pragma once

#include "Scripts/Base/LogicCode.h"

namespace Base {

/// The outcome of an action that the rules may refuse, such as buying or claiming. A refusal changes nothing.
struct ResultCode {
    int LogicCode = Base::LogicCode::SUCCESS;

    ResultCode& WithLogicCode(int code) {
        LogicCode = code;
        return *this;
    }
};

}  // namespace Base
