#pragma once

/// A step of the main scene: the course generator with its edges and its helicopter, the obstacle patterns, and the
/// templates of every world and pickup.
void BuildCourseScene();
/// A later step, once the rider exists.
void WireCourseScene();
/// The cards that stop the ride in the course's three tutorials.
void BuildCourseTutorialPages();
