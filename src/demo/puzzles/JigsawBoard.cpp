#include "demo/puzzles/JigsawBoard.h"

#include "demo/puzzles/Puzzle.h"
#include "engine/core/math/Random.h"
#include "engine/scene/Fields.h"

namespace {
// Of pieces that overlap, the last child takes a press; so each lies this much above the one before.
constexpr float LayerGap = 0.01f;
} // namespace

void JigsawBoard::Start()
{
    // The pieces learn their places in their own start.
    Invoke([this] { Deal(); }, 0);
}

void JigsawBoard::Deal()
{
    m_Praise->SetActive(false);
    std::vector<Vector2> free = m_Spots;
    float depth = 0;
    for (Puzzle* piece : GetSceneObject()->GetComponentsInChildren<Puzzle>()) {
        const int spot = Engine::Random::Range(0, static_cast<int>(free.size()));
        depth -= LayerGap;
        piece->GetTransform()->SetLocalPosition({free.at(spot), depth});
        piece->Play();
        free.erase(free.begin() + spot);
    }
}

void JigsawBoard::ReceiveMessage(std::string_view name, const std::string& /*argument*/)
{
    const auto pieces = GetSceneObject()->GetComponentsInChildren<Puzzle>();
    if (name == Puzzle::PickMessage)
        std::ranges::for_each(pieces, &Puzzle::IsMoveFalse);
    else if (name == Puzzle::FinishMessage)
        m_Praise->SetActive(std::ranges::none_of(pieces, &Puzzle::IsPlaying));
    else if (name == "Deal")
        Deal();
}

void JigsawBoard::DescribeFields(Engine::FieldList& fields)
{
    fields("m_Spots", m_Spots)("m_Praise", m_Praise);
}
