#pragma once

// Gives the whole program the light colours its windows were drawn on (grey window face, white
// boxes, black text), whatever colour scheme the desktop, the platform theme or the style offers,
// so the fixed colours of values, curves, grid and headings keep their contrast. The colours are
// the program's own: none is read from the desktop. Called once, right after the application object
// exists and before any window is made.
void useDesignPalette();
