/*
 * Builds display copies of riders and boards, with Place doing the shared work of instantiating,
 * posing and preparing them. Boards and blister packs go through it with their own angle or scale.
 * The caller gets the new object back and can hand it to Remove later.
 */
#include "game/progression/DisplayModels.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/effects/Trail.h"
#include "engine/render/MeshRenderer.h"
#include "game/course/cEffectsManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"

using namespace engine;

namespace {

/// The one rider who is too big for the pack.
constexpr int OVERSIZED_CHARACTER = 38;
constexpr float OVERSIZED_SCALE = 0.85f;

} // namespace

Object& DisplayModels::Place(const Template& model, Object& parent, Vec3 position, Vec3 euler, float scale) {
    Object& copy = model.Instantiate(parent);
    copy.SetLocalPosition(position);
    copy.SetLocalEuler(euler);
    copy.SetLocalScale(Vec3(scale));
    cGlobalData::SetLayerRecursively(copy, parent.Layer());
    // Inactive children are included, or a trail on a hidden part could appear once that part is
    // shown.
    for (const auto& trail : copy.GetAllInChildren<Trail>(Inactive::INCLUDE))
        trail->SetEnabled(false);
    for (const auto& player : copy.GetAllInChildren<ClipPlayer>(Inactive::INCLUDE))
        player->m_bUnscaledTime = true;
    return copy;
}

Object& DisplayModels::AttachBoard(const Template& board, Object& boardHolder) {
    return Place(board, boardHolder, Vec3(0), {90, 0, 0});
}

Object& DisplayModels::FillBlisterPack(Object& pack, Object& holder, int rosterIndex) {
    const auto& character = Hub()->m_CharacterManager->m_Characters.at(rosterIndex);
    const auto effects = Hub()->m_EffectsManager;
    // The theme's material takes the first slot and the shared plastic the second, so the pack's
    // mesh must keep its slots in that order.
    pack.Get<MeshRenderer>()->SetMaterials(
        {effects->GetBlisterBoxMaterial(character.m_Theme), effects->m_BlisterBoxPlastic});

    // The index is a position in m_Characters, so reordering the roster means changing the
    // constant too.
    const float scale = rosterIndex == OVERSIZED_CHARACTER ? OVERSIZED_SCALE : 1;
    Object& model = Place(character.m_CharacterModel, holder, Vec3(0), Vec3(0), scale);
    const auto player = model.GetInChildren<ClipPlayer>();
    // As the default clip it comes back when the page does.
    player->SetDefaultClip(BOX_IDLE_CLIP);
    player->Play();
    return model;
}

void DisplayModels::Remove(const Ref<Object>& model) {
    if (model)
        model->Destroy();
}
