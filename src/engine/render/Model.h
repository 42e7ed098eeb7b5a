#pragma once

#include "engine/core/Template.h"

#include <string_view>

/// The models that are typed into JSON files under assets/, as docs/MODELS.md describes. A name is a file's path and
/// an entry: "themes/snow/ground". Each is built once, and its copies share their meshes.
namespace engine {

/// Gives `object` the model's own shapes and components, and a child for each of its nodes, on `object`'s layer.
/// The object's name and placement stay. A missing or faulty model is a fault, and adds nothing.
void BuildModel(Object& object, std::string_view name);
/// A new child of `parent`, named as the entry, that holds the model.
Object& AddModel(Object& parent, std::string_view name);
/// A template, named as the entry, whose copies hold the model.
Template ModelTemplate(std::string_view name);

/// Builds the model now, unless it has been, so that the frame that first shows it need not. A missing or faulty
/// model is a fault.
void PrepareModel(std::string_view name);

bool HasModel(std::string_view name);
/// The full names of a file's models, its own first and then those that it inherits.
std::vector<std::string> ListModels(const std::string& file);

} // namespace engine
