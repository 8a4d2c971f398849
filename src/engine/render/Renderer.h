#pragma once

#include "engine/render/Vertex.h"
#include "engine/render/assets/Material.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace Engine {

class Camera;
class DrawList;

// Whatever is drawn while it is active and enabled: by sorting order, then from far to near, then in the order of
// creation. An override of `OnEnable` or `OnDisable` calls this one's.
class Drawable : public Behaviour {
public:
    Drawable();
    ~Drawable() override;

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // By default, when the camera's mask has the object's layer. A null camera is the overlay, which is drawn
    // after all cameras, over the whole screen, with a pixel for a world unit.
    virtual bool IsSeenBy(const Camera* camera) const;
    // The list comes with the object's transform, alpha blending and no material. Called only in frames that are
    // drawn, perhaps more than once; it must not change the scene.
    virtual void Draw(DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    int m_SortingOrder = 0;

private:
    friend class DrawQueue;

    std::uint64_t m_Serial;
    int m_QueueSlot = -1;
};

// A drawable thing of the world. Fields: "order", "blend" and "material".
class Renderer : public Drawable {
public:
    // In the world.
    virtual Bounds GetBounds() const = 0;

    Blend GetBlend() const { return m_Blend; }
    void SetBlend(Blend blend) { m_Blend = blend; }
    // Its own; a plain one is made on the first call.
    Material& GetMaterial();
    void SetMaterial(std::optional<Material> material) { m_Material = std::move(material); }
    bool HasMaterial() const { return m_Material.has_value(); }

    // Below an element of a canvas it is that canvas which draws it.
    bool IsSeenBy(const Camera* camera) const override;
    // Sets the blend mode and the material, and calls `Submit`.
    void Draw(DrawList& list) final;
    void DescribeFields(FieldList& fields) override;

protected:
    virtual void Submit(DrawList& list) = 0;

private:
    Blend m_Blend = Blend::Alpha;
    std::optional<Material> m_Material;
};

} // namespace Engine
