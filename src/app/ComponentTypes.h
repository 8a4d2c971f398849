#pragma once

// Tells the engine which of the game's components templates and scenes may name. Call it before a run starts.
void RegisterGameComponents();
