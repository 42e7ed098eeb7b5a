#pragma once

/// A step of the loader: the store and the save files, which are ready before the main scene is created.
void BuildSavedState();

/// The characters, boards, gifts and the premium offer, with their tables. It comes before the pages that show them.
void BuildProgression();
