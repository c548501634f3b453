#pragma once

namespace Orvane {

/// Something that can show any moment of its length, in seconds.
class IAnimation {
public:
    virtual ~IAnimation() = default;
    virtual float Duration() const = 0;
    virtual void SetTime(float time) = 0;
};

/// Something that is moved on frame by frame.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Update(float deltaTime) = 0;
};

}  // namespace Orvane
