#pragma once

#include "engine/animation/Easing.h"
#include "engine/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a track drives. Clip files use the members' names in lower case; any other name is a component's.
enum class Property {
    POSITION,  ///< The local position.
    ROTATION,  ///< The local Euler angles, which may wind past 360.
    SCALE,     ///< The local scale.
    MOVE,      ///< Added to the position at rest.
    TURN,      ///< Euler angles applied within the rotation at rest.
    STRETCH,   ///< Multiplies the scale at rest.
    ACTIVE,    ///< The object's own active flag. It switches at a key, whatever the ease.
    COMPONENT, ///< Handed to the object's `Animatable` components.
};

/// True for the properties that are measured from the object's placement at rest.
bool IsRelative(Property property);

/// The value of a relative property that leaves its object at rest.
Vec4 RestValue(Property property);

/// One value of one object over time.
class Track {
public:
    struct Key {
        float m_Time = 0;
        Vec4 m_Value{0};
        Ease m_Ease = Ease::SMOOTH;
    };

    /// `channel` is "object.property". The object is a name looked for at any depth below the player, or several
    /// joined by '/', or nothing for the player's own object. With a leading '?' it need not exist.
    /// Throws `std::invalid_argument` if there is no property.
    explicit Track(std::string_view channel);

    const std::string& Channel() const { return m_Channel; }
    std::string_view Path() const;
    std::string_view PropertyName() const;
    Property GetProperty() const { return m_Property; }
    bool IsOptional() const { return m_Channel.front() == '?'; }
    const std::vector<Key>& Keys() const { return m_Keys; }

    /// Adds a key, replacing any at the same time.
    void Set(const Key& key);

    /// Gives each key's value exactly, and is flat before the first key and after the last.
    Vec4 Evaluate(float time) const;

private:
    Vec4 SlopeAt(std::size_t index) const;

    std::string m_Channel;
    Property m_Property = Property::COMPONENT;
    std::vector<Key> m_Keys;
};

} // namespace engine
