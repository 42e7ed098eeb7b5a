/*
 * Wraps a name and a factory in a shared recipe and runs the factory inside a world build, so that
 * components awaken together.
 */
#include "engine/core/Template.h"

#include "engine/core/World.h"

#include <stdexcept>

namespace engine {

Template::Template(std::string name, Factory factory)
    : m_Recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(factory)})) {}

Object& Template::Instantiate(Ref<Object> parent) const {
    // `Name` throws on an empty template before an object is made.
    Object& object = Object::Create(Name(), parent);
    Fill(object);
    return object;
}

void Template::Fill(Object& object) const {
    // Inside a build that is already open, this joins it, and the components wait until the
    // outermost one returns.
    BuildTogether([&] { GetRecipe().factory(object); });
}

const std::string& Template::Name() const {
    return GetRecipe().name;
}

const Template::Recipe& Template::GetRecipe() const {
    if (!m_Recipe)
        throw std::logic_error("an empty template was used");
    return *m_Recipe;
}

void BuildTogether(const std::function<void()>& build) {
    Service::Get<World>().Build(build);
}

} // namespace engine
