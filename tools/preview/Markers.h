#pragma once

#include "engine/render/Renderer.h"

namespace Preview {

// Draws over the object what cannot be seen of it: hit boxes, its origin, fire points and the rectangles of texts.
class Markers : public Engine::Drawable {
public:
    Markers() { SetSortingOrder(Engine::MaxInt); }

    void SetSubject(Engine::SceneObject* subject) { m_Subject = subject; }
    void Draw(Engine::DrawList& list) override;

private:
    Engine::Ref<Engine::SceneObject> m_Subject;
};

} // namespace Preview
