#pragma once

/// The social players, and the managers of the game services and of the social network.
void BuildSocialScene();
/// The best scores and the achievements, as the game services show them over the game.
void BuildGameServicesViews();
