#pragma once

#include "Engine/Async/Task.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace Orvane {

enum class AssetLoadStatus { None, Success, Failed };

/// The number by which a load is given back. Unique within one loader.
class AssetLoadHandleId {
public:
    AssetLoadHandleId(std::uint32_t value = 0) : _value(value) {}
    std::string ToString() const { return std::to_string(_value); }
    auto operator<=>(const AssetLoadHandleId&) const = default;

private:
    std::uint32_t _value;
};

template <class T = void>
class AssetLoadHandle;

/// One load of one asset, whatever its type: its status, result and progress. A load that fails does not throw, and
/// its task completes normally; test Status.
template <>
class AssetLoadHandle<void> {
public:
    virtual ~AssetLoadHandle() = default;

    AssetLoadHandleId Id() const { return _id; }
    AssetLoadStatus Status() const { return _status; }
    bool IsDone() const { return _status != AssetLoadStatus::None; }
    float PercentComplete() const { return _percentCompleteFunc(); }
    const std::exception_ptr& OperationException() const { return _operationException; }
    const Engine::Ref<Engine::Object>& TypelessResult() const { return _result; }
    Engine::Task<> TypelessTask() const { return _completion.GetTask(); }

    // For the loaders.
    void SetId(AssetLoadHandleId id) { _id = id; }
    void SetPercentCompleteFunc(std::function<float()> func) { _percentCompleteFunc = std::move(func); }
    /// Whether the asset is of the type that was asked for.
    virtual bool Accepts(const Engine::Object& asset) const = 0;
    void SetResult(Engine::Ref<Engine::Object> result) {
        _result = std::move(result);
        Finish(AssetLoadStatus::Success);
    }
    void SetOperationException(std::exception_ptr error) {
        _operationException = std::move(error);
        Finish(AssetLoadStatus::Failed);
    }

private:
    void Finish(AssetLoadStatus status) {
        _status = status;
        _completion.SetResult();
    }

    AssetLoadHandleId _id;
    AssetLoadStatus _status = AssetLoadStatus::None;
    std::function<float()> _percentCompleteFunc = [] { return 1.0f; };
    Engine::Ref<Engine::Object> _result;
    std::exception_ptr _operationException;
    Engine::TaskSource<> _completion;
};

/// A load of an asset of type T.
template <class T>
class AssetLoadHandle final : public AssetLoadHandle<>, public std::enable_shared_from_this<AssetLoadHandle<T>> {
public:
    Engine::Ref<T> Result() const { return TypelessResult().template As<T>(); }
    Engine::Task<Engine::Ref<T>> Task() const {
        const auto self = this->shared_from_this();
        co_await TypelessTask();
        co_return Result();
    }
    bool Accepts(const Engine::Object& asset) const override { return dynamic_cast<const T*>(&asset) != nullptr; }
};

}  // namespace Orvane
