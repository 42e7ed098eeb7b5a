// Filled in by the first platform layer.
