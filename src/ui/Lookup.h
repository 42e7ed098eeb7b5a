#pragma once

#include "engine/core/Ref.h"

#include <map>

/// What a registry holds under an id; empty when it holds nothing there.
template <class Id, class T>
engine::Ref<T> Lookup(const std::map<Id, engine::Ref<T>>& registry, Id id) {
    const auto found = registry.find(id);
    return found == registry.end() ? engine::Ref<T>() : found->second;
}
