#pragma once

/// A component under a page that has something to do when that page is created.
class IAwake {
public:
    virtual void OnAwake() = 0;

protected:
    ~IAwake() = default;
};
