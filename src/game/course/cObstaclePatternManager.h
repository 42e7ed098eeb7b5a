#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "game/course/TileTypes.h"

#include <map>
#include <string>
#include <vector>

/// Small hand-made arrangements of tiles and moving obstacles, which the course lays into a row as one piece.
/// The scene gives them for rows generated towards the right; the other direction gets their mirror images.
class cObstaclePatternManager final : public engine::Component {
public:
    enum class ePatternNames { SLEDGER };

    class cObstaclePattern {
    public:
        struct Pattern {
            eTileType m_tileType = eTileType::GROUND;
            eDynamicTileType m_dynamicTileType = eDynamicTileType::EMPTY;
            /// In tiles from the first element. Negative x lies further along the row.
            engine::Vec3 m_RelativePosition{0};
        };

        /// Names a pattern from the scene and measures it.
        void Init();
        /// Makes this pattern the mirror image of the given elements.
        void SetValues(ePatternNames patternType, const std::vector<Pattern>& pattern, int unitsToSpawn);
        /// Makes `clone` this pattern's mirror image.
        void Clone(cObstaclePattern& clone) const;

        const std::string& PatternID() const { return m_PatternID; }
        /// How many cells of the row it needs, its first included.
        int UnitsNeededToSpawn() const { return m_nUnitsNeededToSpawn; }

        ePatternNames m_PatternType = ePatternNames::SLEDGER;
        std::vector<Pattern> m_Pattern;

    private:
        std::string m_PatternID;
        int m_nUnitsNeededToSpawn = 0;
    };

    using Dictionary = std::map<std::string, cObstaclePattern>;

    /// "SLEDGER_R" or "SLEDGER_L".
    static std::string MakeID(ePatternNames patternType, bool generatingToRight);

    Dictionary m_ObstaclePatternsDictionary;
    /// Filled by the scene, each name once. The mirror images are appended at creation.
    std::vector<cObstaclePattern> m_ObstaclePatternsList;

private:
    void OnCreate() override;
    void AddToDictionary(const cObstaclePattern& pattern);
};
