#pragma once

#include "engine/scene/SceneObject.h"

// The parent of a jigsaw's pieces. It deals them out at its start and on the message "Deal".
class JigsawBoard : public Engine::Behaviour {
public:
    void Start() override;
    void ReceiveMessage(std::string_view name, const std::string& argument) override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    void Deal();

    std::vector<Vector2> m_Spots;              // where the pieces are dealt to, one for each
    Engine::Ref<Engine::SceneObject> m_Praise; // shown when all are in place
};
