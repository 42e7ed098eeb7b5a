#pragma once

/// A component that keeps copies of tunable values, and re-reads them when they change.
class ITweakable {
public:
    /// Registers with the tunable-value manager, as a rule at creation.
    virtual void RegisterForTweakablesUpdate() = 0;
    virtual void UpdateTweakables() = 0;

protected:
    ~ITweakable() = default;
};
