/*
 * Builds a fixed set of copies up front and afterwards only moves, wipes and restarts them. A
 * copy's parent is the record of whether it is free: starting one attaches it to the caller's
 * object and dropping one clears the parent, so there is no separate flag to keep in step. Init
 * has to run before a copy can be started, and an empty pool hands out nothing.
 */
#include "game/course/cEffectPooling.h"

#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"

using namespace engine;

// With a null parent the local position is a world position, which DropNewEffect relies on.
void cEffectPooling::sInstance::Place(Ref<Object> parent, Vec3 position) const {
    m_Transform->SetParent(parent, Keep::LOCAL);
    m_Transform->SetLocalPosition(position);
    m_Transform->SetRotation(Euler(Vec3(0)));
}

void cEffectPooling::sInstance::Wipe(bool emitting) const {
    for (const Ref<ParticleSystem>& system : m_ParticleSystems) {
        system->Clear();
        system->SetEmitting(emitting);
    }
    if (m_TrailSystem) {
        m_TrailSystem->Clear();
        m_TrailSystem->SetEnabled(emitting);
    }
}

void cEffectPooling::Init(int count, Object& defaultParent, const Template& effectTemplate,
                          bool disableParticlesOnDrop) {
    m_Template = effectTemplate;
    m_DefaultParent = defaultParent;
    m_bDisableParticlesOnDrop = disableParticlesOnDrop;
    // This only forgets earlier copies, so DestroyThis has to run first if their objects are to
    // go.
    m_EffectsList.clear();
    for (int i = 0; i < count; ++i) {
        Object& copy = m_Template.Instantiate(m_DefaultParent);
        m_EffectsList.push_back({copy, copy.GetAllInChildren<ParticleSystem>(), copy.GetInChildren<Trail>()});
    }
    CleanupEffects();
}

const cEffectPooling::sInstance* cEffectPooling::NextFree() {
    // A pool of one hands its copy over whatever it is doing. A larger one never repeats the copy it gave last.
    if (m_EffectsList.size() == 1)
        return &m_EffectsList.front();
    // After a cleanup the index is 0, so three free copies go out as 1, 2, 0, 1. The copy at the
    // index is not tried, so null comes back when all the others are held.
    for (std::size_t step = 1; step < m_EffectsList.size(); ++step) {
        const std::size_t index = (m_CurrentEffectIndex + step) % m_EffectsList.size();
        if (const Ref<Object> parent = m_EffectsList[index].m_Transform->Parent();
            !parent || parent == m_DefaultParent) {
            m_CurrentEffectIndex = index;
            return &m_EffectsList[index];
        }
    }
    return nullptr;
}

Ref<Object> cEffectPooling::StartNewEffect(Ref<Object> newParent, Vec3 position) {
    const sInstance* instance = NextFree();
    if (!instance) {
        Log::Warning("Effect Manager: No Free Effects Remaining");
        return nullptr;
    }
    instance->Place(newParent, position);
    // Wiped after the move, so that no trail is left between the old place and the new one.
    instance->Wipe(true);
    for (const Ref<ParticleSystem>& system : instance->m_ParticleSystems)
        system->Play();
    return instance->m_Transform;
}

void cEffectPooling::DropEffect(Ref<Object> effect) {
    if (!effect)
        return;
    effect->SetParent(nullptr);
    const auto instance = std::ranges::find(m_EffectsList, effect, &sInstance::m_Transform);
    // Particles that are already out live on, and the trail is not touched.
    if (m_bDisableParticlesOnDrop && instance != m_EffectsList.end())
        for (const Ref<ParticleSystem>& system : instance->m_ParticleSystems)
            system->SetEmitting(false);
}

void cEffectPooling::CleanupEffects() {
    for (const sInstance& instance : m_EffectsList) {
        instance.Place(m_DefaultParent, Vec3(0));
        instance.Wipe(false);
    }
    m_CurrentEffectIndex = 0;
}

void cEffectPooling::DestroyThis() {
    for (const sInstance& instance : m_EffectsList)
        if (instance.m_Transform)
            instance.m_Transform->Destroy();
    m_EffectsList.clear();
}
