/*
 * Lights the rows' centre tiles as the rider passes and blends them towards the highlight.
 * CheckForTileLightup only marks tiles as lit; UpdateAllGlowTileRenderers then advances the blend,
 * so both have to be called during the ride. Positions are stored copies and must be refreshed
 * whenever rows move.
 */
#include "game/ride/cRampGeneration.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/course/GroundGlow.h"

using namespace engine;

cRampGeneration::cGlowTiles::cGlowTiles(Object& tile)
    : m_Tile(tile), m_UpdatingRenderer(tile.GetInChildren<MeshRenderer>(Inactive::INCLUDE)) {}

void cRampGeneration::cGlowTiles::Check(int x) {
    // The rider moves towards -x, so at x = -12 the tiles at -12, -11 and further back count as
    // reached.
    if (m_nPositionX >= x && m_Tile->IsActive())
        m_bLit = true;
}

void cRampGeneration::cGlowTiles::Check(int x, int landX) {
    if (landX >= m_nPositionX)
        Check(x);
}

void cRampGeneration::cGlowTiles::UpdatePosition() {
    m_nPositionX = FloorToInt(m_Tile->Position().x);
}

void cRampGeneration::cGlowTiles::UpdateRenderer(bool force) {
    // Once the blend is at 1 there is nothing left to draw; Reset uses force to show the cleared
    // state.
    if (!force && !(m_bLit && m_fUpdatingRenderersTimer < 1))
        return;
    if (m_bLit)
        m_fUpdatingRenderersTimer = Clamp01(m_fUpdatingRenderersTimer + GroundGlow::RATE * Time::Delta());
    GroundGlow::Apply(*m_UpdatingRenderer, m_fUpdatingRenderersTimer);
}

void cRampGeneration::cGlowTiles::Reset() {
    m_nPositionX = 0;
    m_bLit = false;
    m_fUpdatingRenderersTimer = 0;
    UpdateRenderer(true);
}

void cRampGeneration::CheckForTileLightup(int posX) {
    if (posX == std::exchange(m_nLastGlowCheckPositionX, posX))
        return;
    for (cGlowTiles& tile : m_GlowTileList) {
        if (m_nGlowLandedPositionX == 0)
            tile.Check(posX);
        else
            tile.Check(posX, m_nGlowLandedPositionX);
    }
}

void cRampGeneration::OnLand(float x) {
    // Flooring turns a negative x into -1 or less, so a landing there cannot be mistaken for the 0
    // that means not landed.
    m_nGlowLandedPositionX = FloorToInt(x);
}

void cRampGeneration::UpdateAllGlowTileRenderers() {
    for (cGlowTiles& tile : m_GlowTileList)
        tile.UpdateRenderer(false);
}

void cRampGeneration::UpdateAllGlowTilePositions() {
    for (cGlowTiles& tile : m_GlowTileList)
        tile.UpdatePosition();
}

void cRampGeneration::ResetAllGlowTiles() {
    for (cGlowTiles& tile : m_GlowTileList)
        tile.Reset();
}
