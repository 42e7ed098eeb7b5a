/*
 * Builds a lookup of obstacle patterns that holds each authored pattern twice, once for each
 * direction in which a row can be built. OnCreate drives this: Init completes the authored
 * pattern, Clone makes its mirror, and both enter the dictionary under ids ending in _R and _L.
 * Init has to run before Clone, which copies the unit count.
 */
#include "game/course/cObstaclePatternManager.h"

#include "engine/core/EnumName.h"
#include "game/flow/cMasterManager.h"

#include <stdexcept>

using namespace engine;

void cObstaclePatternManager::cObstaclePattern::Init() {
    int furthest = 0;
    // Patterns reach back along negative x: elements at 0, -1 and -3 need 1 + 3 = 4 units.
    for (const Pattern& element : m_Pattern)
        furthest = std::min(furthest, ToInt(element.m_RelativePosition.x));
    m_PatternID = MakeID(m_PatternType, true);
    m_nUnitsNeededToSpawn = 1 - furthest;
}

void cObstaclePatternManager::cObstaclePattern::SetValues(ePatternNames patternType,
                                                          const std::vector<Pattern>& pattern, int unitsToSpawn) {
    m_PatternType = patternType;
    m_PatternID = MakeID(patternType, false);
    m_Pattern = pattern;
    // Mirroring swaps x and z, so (-3, 0, 1) becomes (1, 0, -3). The unit count is passed in
    // because Init measures it along x.
    for (Pattern& element : m_Pattern)
        element.m_RelativePosition = Vec3(element.m_RelativePosition.z, 0, element.m_RelativePosition.x);
    m_nUnitsNeededToSpawn = unitsToSpawn;
}

void cObstaclePatternManager::cObstaclePattern::Clone(cObstaclePattern& clone) const {
    clone.SetValues(m_PatternType, m_Pattern, m_nUnitsNeededToSpawn);
}

std::string cObstaclePatternManager::MakeID(ePatternNames patternType, bool generatingToRight) {
    return EnumName(patternType) + (generatingToRight ? "_R" : "_L");
}

void cObstaclePatternManager::OnCreate() {
    Hub()->m_ObstaclePatternManager = this;
    // The size is read once, because the mirrors are appended to the same list and would otherwise
    // be mirrored in turn.
    for (std::size_t i = 0, authored = m_ObstaclePatternsList.size(); i < authored; ++i) {
        m_ObstaclePatternsList[i].Init();
        AddToDictionary(m_ObstaclePatternsList[i]);

        cObstaclePattern mirror;
        m_ObstaclePatternsList[i].Clone(mirror);
        m_ObstaclePatternsList.push_back(mirror);
        AddToDictionary(mirror);
    }
}

void cObstaclePatternManager::AddToDictionary(const cObstaclePattern& pattern) {
    // emplace does not replace an existing entry, so a repeated id is reported here instead of
    // being dropped in silence.
    if (!m_ObstaclePatternsDictionary.emplace(pattern.PatternID(), pattern).second)
        throw std::logic_error("Two obstacle patterns are named " + pattern.PatternID());
}
