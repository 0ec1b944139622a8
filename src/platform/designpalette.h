#pragma once

// Gives the whole program the light colours its windows were drawn on (grey window face, white
// boxes, black text), whatever colour scheme the desktop offers, so the fixed colours of values,
// curves, grid and headings keep their contrast. Called once, right after the application object
// exists and before any window is made.
void useDesignPalette();
