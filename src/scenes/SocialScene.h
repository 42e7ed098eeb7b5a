#pragma once

/// The social players and the managers of the game services.
void BuildSocialScene();
