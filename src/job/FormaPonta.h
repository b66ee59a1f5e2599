#pragma once

// Shape of a speed gauge's thumb: where the speed lies against the accepted
// band. The main window's speed bar and the calibration window's gauge
// show the same idea.
enum class FormaPonta
{
    Centro,   // inside the accepted band
    Esquerda, // below it
    Direita,  // above it
};
