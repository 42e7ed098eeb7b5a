#pragma once

/// The effects manager with every theme's effects, and the skies under their resource paths.
void BuildEffectsScene();
