#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vantor::RemoteData {

/// Implemented by a component whose fields a remote asset may overwrite. Only the fields it declares can be set.
class IRemoteAsset {
public:
    struct sField {
        /// The field's key in the asset's JSON object.
        std::string_view m_Name;
        std::variant<bool*, int*, float*, std::string*, std::vector<int>*, std::vector<float>*,
                     std::vector<std::string>*>
            m_Target;
    };

    virtual std::vector<sField> GetSerialisedFields() = 0;

    /// Sets each declared field that `json` gives a value of the right type, and leaves the rest alone. A value of the
    /// wrong type is logged, naming `source`, such as `the asset "Sledge.json"`.
    void OverwriteFromJson(std::string_view json, const std::string& source);

protected:
    ~IRemoteAsset() = default;
};

} // namespace Vantor::RemoteData
