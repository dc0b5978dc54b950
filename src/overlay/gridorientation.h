#pragma once

// Exchanges the grid's width and height when its shape contradicts
// ControlModule::Orientation (a square grid stays), then rebuilds the overlay.
void TurnGridToOrientation();
