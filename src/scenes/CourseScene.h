#pragma once

/// A step of the main scene: the course generator with its edges and its helicopter, the obstacle patterns, and the
/// templates of every world and pickup.
void BuildCourseScene();
/// Builds the models of the equipped rider and of its world, which the title shows first, so that the title's first
/// frame need not. Needs the store to have started.
void PrepareEquippedRider();
/// A later step, once the rider exists.
void WireCourseScene();
/// The cards that stop the ride in the course's three tutorials.
void BuildCourseTutorialPages();
