#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// A recipe for an object with its components and children. Cheap to copy; empty by default.
class Template {
public:
    /// Fills a fresh object. Components are created only once it has returned, so it can set their fields.
    using Factory = std::function<void(Object&)>;

    Template() = default;
    Template(std::string name, Factory factory);

    /// Builds a copy, named as the template, under `parent`; its placement is local. Throws when empty.
    Object& Instantiate(Ref<Object> parent = nullptr) const;
    /// Fills an object that exists already: how one template builds on another.
    void Fill(Object& object) const;

    const std::string& Name() const;
    explicit operator bool() const { return m_Recipe != nullptr; }
    bool operator==(const Template&) const = default;

private:
    struct Recipe {
        std::string name;
        Factory factory;
    };

    const Recipe& GetRecipe() const;

    std::shared_ptr<const Recipe> m_Recipe;
};

/// Builds objects by hand as a template would: their components are created together when `build` returns.
void BuildTogether(const std::function<void()>& build);

} // namespace engine
