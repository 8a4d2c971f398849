#pragma once

#include <string>

// The GLSL around every shader. The plain one is in the program itself, so that an error can be drawn even when the
// content is damaged.
namespace Engine::ShaderSources {

std::string Vertex();
// Texture times vertex colour, for a batch of so many textures: "Textures[0]" and on.
std::string PlainFragment(int textureCount);
// Around the text of a shader file.
std::string Fragment(const std::string& body, int pass);

} // namespace Engine::ShaderSources
