#pragma once
// Registers every component type of the game with the scene loader (and the engine's own).
void RegisterGameComponents();
