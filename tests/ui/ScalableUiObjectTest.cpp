/*
 * Takes an element through its cycle of growing, holding and shrinking, with frames of a fixed
 * length so that each state can be checked at a known time.
 */
#include "ui/cScalableUiObject.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;
using enum cScalableUiObject::eScaleState;

namespace {

class ScalableUiObjectTest : public EngineTest {
protected:
    Object& m_Object = Object::Create("Banner");
    // Must stay below m_Object, since members are built in the order in which they are declared.
    cScalableUiObject& m_Element = m_Object.Add<cScalableUiObject>();
};

} // namespace

TEST_F(ScalableUiObjectTest, PopsInHoldsAndPopsOutWhileTheGameIsFrozen) {
    Time::SetScale(0);
    m_Object.SetActive(false);
    m_Element.ScaleUp();
    EXPECT_EQ(m_Object.LocalScale(), Vec3(0));

    RunFrames(1, 0.25f);
    EXPECT_GT(m_Object.LocalScale().x, 1) << "the curve overshoots";
    // One second in, the hold is exactly half over and the overshoot has settled to full size.
    RunFrames(3, 0.25f);
    EXPECT_EQ(m_Element.GetState(), DELAY);
    EXPECT_EQ(m_Element.GetStatePercent(), 0.5f);
    EXPECT_EQ(m_Object.LocalScale(), Vec3(1));

    RunFrames(3, 0.25f);
    EXPECT_EQ(m_Element.GetState(), DOWN);
    // The last quarter second ends the cycle, and the object switches itself off.
    RunFrames(1, 0.25f);
    EXPECT_EQ(m_Element.GetState(), NONE);
    EXPECT_FALSE(m_Object.IsActive());
}

TEST_F(ScalableUiObjectTest, WhatTakesNoTimeIsOverAtOnce) {
    m_Element.m_fUpscaleTime = m_Element.m_fUpToDownscaleDelay = m_Element.m_fDownscaleTime = 0;
    m_Element.ScaleUp();
    // A state of no length reads as complete, where dividing by its time would give no number.
    EXPECT_EQ(m_Element.GetStatePercent(), 1);
    RunFrames(3);
    EXPECT_EQ(m_Object.LocalScale(), Vec3(0));
    EXPECT_FALSE(m_Object.IsActive());
}
