#pragma once

/// The one component that hears of a finger the moment it touches down.
class IReceiveInput {
public:
    virtual void ProcessTap() = 0;

protected:
    ~IReceiveInput() = default;
};
