/*
 * Stores achievement progress as percentages and passes it to the social agent in batches.
 * SetAchievementProgress updates the record and marks what changed, and SubmitAchievements sends
 * the marked ones and clears the marks. Both ways of submitting end in Submit. A record must exist
 * first, from OnCreate or Load.
 */
#include "framework/savedata/cSaveDataComponent_Achievements.h"

#include "engine/math/Math.h"
#include "framework/social/cNativeSocial.h"

#include <utility>

namespace Vantor::SaveData {

std::string_view cSaveDataComponent_Achievements::cSaveDataAchievements::ClassName() const {
    return "Vantor.SaveData.cSaveDataComponent_Achievements+cSaveDataAchievements";
}

std::vector<platform::nrbf::Member> cSaveDataComponent_Achievements::cSaveDataAchievements::Members() {
    return {{"m_AchievementProgressData", m_AchievementProgressData}};
}

// Runs after the base class has refused numbers that are not finite, so only range matters: -5
// becomes 0 and 250 becomes 100.
void cSaveDataComponent_Achievements::cSaveDataAchievements::DropImpossibleValues() {
    for (float& percent : m_AchievementProgressData)
        percent = engine::Clamp(percent, 0.0f, 100.0f);
}

void cSaveDataComponent_Achievements::Load() {
    if (!SaveData())
        SetSaveData(CreateSaveData());
}

bool cSaveDataComponent_Achievements::SetAchievementProgress(eAchievements achievement, float progress,
                                                             bool forceSubmit) {
    const auto index = static_cast<size_t>(achievement);
    // The checked access throws for ACHIEVEMENT_COUNT before the record is touched; the record's
    // 128 slots would accept that index.
    bool& marked = m_bAchievementChanged.at(index);
    const float percent = engine::Clamp01(progress) * 100;
    // A fraction of 0.25 is stored as 25. Lower progress replaces higher and counts as a change.
    const bool changed = std::exchange(GetSaveData()->m_AchievementProgressData[index], percent) != percent;
    marked = marked || changed;
    // Submits every marked achievement, not just this one.
    if (forceSubmit)
        SubmitAchievements();
    return changed;
}

void cSaveDataComponent_Achievements::SubmitAchievements() {
    Submit(std::exchange(m_bAchievementChanged, {}));
}

void cSaveDataComponent_Achievements::ResubmitCompletedAchievements() {
    Selection reached{};
    for (size_t index = 0; index < reached.size(); ++index)
        reached[index] = GetSaveData()->m_AchievementProgressData[index] >= 1;
    Submit(reached);
}

void cSaveDataComponent_Achievements::Submit(const Selection& selection) const {
    VQSocial::NativeSocialAgent::AchievementProgress progress;
    for (size_t index = 0; index < selection.size(); ++index)
        if (selection[index])
            progress.emplace(cAchievements::achievementIDs()[index], GetSaveData()->m_AchievementProgressData[index]);
    // With nothing selected, the agent is not called.
    if (!progress.empty())
        VQSocial::cNativeSocial::g_Agent->SubmitAchievements(progress, true);
}

} // namespace Vantor::SaveData
