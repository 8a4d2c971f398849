#pragma once

// Lets templates name the components of the demo scenes.
void RegisterDemoComponents();
