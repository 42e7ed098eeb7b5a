#pragma once

#include "engine/render/model/ModelFiles.h"
#include "engine/render/model/Swatch.h"

#include <variant>

namespace engine {

/// What names mean at one place in a model: its colours, its parameters and the files to search.
/// Every look-up throws ModelError for a name that means nothing.
class ModelScope {
public:
    explicit ModelScope(FileChain files) : m_Files(std::move(files)) {}

    const FileChain& Files() const { return m_Files; }
    /// Searches `files` before, or after, those searched so far.
    void SearchFirst(const FileChain& files);
    void SearchLast(const FileChain& files);

    /// Takes a model's "palette" and "params", where nothing further out has named them yet.
    void AddDefaults(const Json& model);
    void SetColor(std::string_view name, const Swatch& swatch);
    void SetParameter(std::string_view name, float value);

    /// "leaf", "leaf-20", "#2f8f6b", "_Top".
    Swatch ReadColor(std::string_view text) const { return ReadColor(text, 0); }
    /// "0.5", "$height*2-0.1".
    float ReadNumber(std::string_view text) const;
    /// A JSON number, or a text as above.
    float ReadValue(const Json& value) const;
    /// Numbers separated by commas.
    std::vector<float> ReadNumbers(std::string_view text) const;

private:
    Swatch ReadColor(std::string_view text, int depth) const;
    Swatch NamedColor(std::string_view name, int depth) const;
    float Parameter(std::string_view name) const;

    // Each takes what it has read off the front of `text`.
    float TakeSum(std::string_view& text) const;
    float TakeProduct(std::string_view& text) const;
    float TakeFactor(std::string_view& text) const;

    FileChain m_Files;
    /// A palette entry stays text until it is used, so that it follows the names it mentions.
    std::map<std::string, std::variant<std::string, Swatch>, std::less<>> m_Colors;
    std::map<std::string, float, std::less<>> m_Parameters;
};

} // namespace engine
