/*
 * Builds and runs a sliding puzzle from the sprites under one path. Start records the solved order
 * as joined names, adds a tile for each cell of a shuffled deal, and blanks the gap. A click
 * beside the gap trades sprites and names while the objects stay put, so all_Btn keeps its cell
 * order and IsSolved can compare the joined names with the recorded ones. Once they match, the
 * tiles give way to the whole image.
 */
#include "demo/puzzles/Ui_S.h"

#include "demo/Demos.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Logger.h"
#include "engine/core/math/Random.h"
#include "engine/scene/Fields.h"

#include <numeric>

namespace {

constexpr int ShuffleMovesPerTile = 100;
constexpr float DistanceTolerance = 0.01f;

std::vector<std::shared_ptr<Engine::Sprite>> LoadSpritesUnder(const std::string& path)
{
    Engine::Bundle& bundle = Demos::OpenBundle();
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    // The slash keeps out siblings that merely begin alike: a path ending in "Girl" does not take
    // in "Girl2/". The order of the names found here becomes the solved order.
    for (const std::string& name : bundle.AssetNames(Engine::Sprite::Extension))
        if (name.starts_with(path + "/"))
            sprites.push_back(bundle.Load<Engine::Sprite>(name));
    return sprites;
}

std::string TileName(const Engine::Sprite& sprite)
{
    return std::filesystem::path(sprite.Name()).filename();
}

} // namespace

// Half of all orders cannot be solved. Sliding tiles about from the solved one reaches only those that can.
Ui_S::Deal Ui_S::Shuffle(int count, int columns)
{
    Deal deal{std::vector<int>(count), Engine::Random::Range(0, count)};
    std::iota(deal.pieces.begin(), deal.pieces.end(), 0);
    // Fewer than two pieces are always sorted, so the loop below would never end.
    if (count < 2)
        return deal;

    const std::array steps{-1, 1, -columns, columns};
    // For 9 tiles this makes 900 tries, rejected ones included, and then goes on for as long as
    // the order happens to be the solved one.
    for (int move = 0; move < count * ShuffleMovesPerTile || std::ranges::is_sorted(deal.pieces); ++move) {
        const int cell = deal.gap + steps[Engine::Random::Range(0, static_cast<int>(steps.size()))];
        // A step must stay in its row or column. With 3 columns, going from cell 2 to 3 changes
        // both and is rejected. From cell 0, -1 / 3 truncates to row 0 and passes, so the range
        // check is needed as well.
        const bool isInLine = cell / columns == deal.gap / columns || cell % columns == deal.gap % columns;
        if (cell >= 0 && cell < count && isInLine)
            std::swap(deal.pieces[cell], deal.pieces[std::exchange(deal.gap, cell)]);
    }
    return deal;
}

void Ui_S::Start()
{
    const auto sprites = LoadSpritesUnder(sprit_Path);
    for (const auto& sprite : sprites)
        all_SpritName += TileName(*sprite);
    Engine::Logger::Info("正确的图片名称构成的顺序" + all_SpritName);

    bg_Layout = bg_T->GetComponent<Engine::GridLayoutGroup>();
    const int count = static_cast<int>(sprites.size());
    const Deal deal = Shuffle(count, bg_Layout->Columns(count));
    for (const int piece : deal.pieces)
        AddTile(sprites[piece]);
    // Without sprites there are no tiles, and at() throws here.
    null_Img = all_Btn.at(deal.gap);
    null_Img->SetSprite(nullptr);
    // Without a sprite an image would be a white square.
    null_Img->SetAlpha(0);
}

void Ui_S::AddTile(const std::shared_ptr<Engine::Sprite>& sprite)
{
    Engine::SceneObject* object = Engine::Instantiate(*btn_Gm, bg_T);
    object->SetName(TileName(*sprite));
    object->GetTransform()->SetLocalPosition(Vector3(0));
    object->GetTransform()->SetLocalScale(Vector3(1));
    object->SetActive(true);

    auto* tile = object->GetComponent<Engine::Image>();
    tile->SetSprite(sprite);
    all_Btn.emplace_back(tile);

    auto* button = object->GetComponent<Engine::Button>();
    button->SetStateColors(Engine::Color::White, Engine::Color::White);
    m_Clicks += button->onClick.Connect([this, tile] { OnClick(*tile); });
}

void Ui_S::OnClick(Engine::Image& tile)
{
    if (!IsBesideGap(tile))
        return;
    // From here on null_Img is the clicked tile and gap the old one, so the test for neighbours
    // has to come first.
    Engine::Image& gap = *std::exchange(null_Img, &tile);
    gap.SetSprite(tile.GetSprite());
    gap.SetAlpha(1);
    tile.SetSprite(nullptr);
    tile.SetAlpha(0);
    // The names move along with the sprites, because IsSolved reads only names. The gap carries
    // the name of the piece left out.
    std::string gapName = gap.GetSceneObject()->Name();
    gap.GetSceneObject()->SetName(tile.GetSceneObject()->Name());
    tile.GetSceneObject()->SetName(std::move(gapName));

    if (!IsSolved())
        return;
    Engine::Logger::Info("拼图完成！！！！！");
    for (const auto& each : all_Btn)
        each->GetSceneObject()->SetActive(false);
    big_Img->SetEnabled(true);
}

bool Ui_S::IsBesideGap(const Engine::Image& tile) const
{
    const Vector2 apart =
        glm::abs(tile.GetRectTransform()->AnchoredPosition() - null_Img->GetRectTransform()->AnchoredPosition());
    // Neighbours lie one cell plus one spacing apart on one axis and level on the other. With
    // cells of 100 and a spacing of 5, (105, 0) and (0, 105) count, but the diagonal (105, 105)
    // does not.
    const Vector2 pitch = bg_Layout->CellSize() + bg_Layout->Spacing();
    return glm::distance(apart, Vector2(pitch.x, 0)) < DistanceTolerance ||
           glm::distance(apart, Vector2(0, pitch.y)) < DistanceTolerance;
}

bool Ui_S::IsSolved() const
{
    std::string names;
    for (const auto& tile : all_Btn)
        names += tile->GetSceneObject()->Name();
    return names == all_SpritName;
}

void Ui_S::DescribeFields(Engine::FieldList& fields)
{
    fields("sprit_Path", sprit_Path)("bg_T", bg_T)("btn_Gm", btn_Gm)("big_Img", big_Img);
}
