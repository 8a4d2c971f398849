#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/LayoutGroups.h"
#include "engine/core/Event.h"

// A sliding puzzle. Each tile is named after the sprite that it shows, and the gap after the one that is left out.
class Ui_S : public Engine::Behaviour {
public:
    struct Deal {
        std::vector<int> pieces; // by cell, row by row; solved when each stands on the cell of its own number
        int gap;                 // a cell
    };
    // A deal that can be solved, and is not yet.
    static Deal Shuffle(int count, int columns);

    void Start() override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    void AddTile(const std::shared_ptr<Engine::Sprite>& sprite);
    void OnClick(Engine::Image& tile);
    bool IsBesideGap(const Engine::Image& tile) const;
    bool IsSolved() const;

    std::string sprit_Path = "PintuGame/Sprites/Girl";
    Engine::Ref<Engine::Transform> bg_T;
    Engine::Ref<Engine::SceneObject> btn_Gm;
    Engine::Ref<Engine::Image> big_Img;

    Engine::Ref<Engine::GridLayoutGroup> bg_Layout;
    std::vector<Engine::Ref<Engine::Image>> all_Btn;
    Engine::Ref<Engine::Image> null_Img;
    std::string all_SpritName; // the names in the solved order, joined
    Engine::Connections m_Clicks;
};
