/*
 * Plays the sliding puzzle and the jigsaw to their end and checks what may and may not move on the
 * way. For the sliding puzzle, a parity test shows that random deals have a solution, and a search
 * then finds the clicks that solve the deal on screen. Both work with orders, in which the
 * position is the cell and the value is the piece, the gap counting as a piece as well. The jigsaw
 * needs no search, since a piece's number gives its place.
 */
#include "demo/puzzles/Puzzle.h"
#include "DemoTest.h"
#include "demo/puzzles/Ui_S.h"

using namespace Engine;

namespace {

using PuzzleTest = DemoTest;

// Every slide swaps two pieces and moves the gap by one cell, so the two counts stay both even or both odd.
bool IsSolvable(const Ui_S::Deal& deal, int columns)
{
    // Counts, for each piece, the larger ones that stand before it: the order 1, 0, 2 has one
    // inversion.
    int inversions = 0;
    for (auto piece = deal.pieces.begin(); piece != deal.pieces.end(); ++piece)
        inversions +=
            static_cast<int>(std::count_if(deal.pieces.begin(), piece, [&](int other) { return other > *piece; }));
    // The piece that the gap replaces also tells where the gap belongs. The solved 3 by 3 board
    // with its gap in cell 8 gives 0 + 2 + 2 + 2 + 2 = 8, which is even, so a solvable deal must
    // be even too.
    const int home = deal.pieces[deal.gap];
    return (inversions + deal.gap / columns + deal.gap % columns + home / columns + home % columns) % 2 == 0;
}

// The cells to click, by a search through the orders of a board of 3 by 3.
std::vector<int> Solve(const std::string& order, char gapPiece)
{
    const std::string solved = "012345678";
    std::unordered_map<std::string, int> nextClick{{solved, -1}};
    // Searches backwards from the solved order, breadth first, until the wanted order turns up. If
    // it could not be reached, the queue would run dry and at(0) would throw instead of looping
    // on.
    for (std::deque open{solved}; !nextClick.contains(order); open.pop_front()) {
        const int gap = static_cast<int>(open.at(0).find(gapPiece));
        for (int cell = 0; cell < 9; ++cell) {
            // Neighbours are one step apart in rows and columns together. Cells 2 and 3 follow
            // each other in number but are 1 + 2 = 3 steps apart.
            if (std::abs(cell / 3 - gap / 3) + std::abs(cell % 3 - gap % 3) != 1)
                continue;
            std::string before = open.front();
            std::swap(before[cell], before[gap]);
            // In the new order the gap is at this cell, so clicking the old gap's cell leads one
            // step back towards the solution. The first entry for an order is the shortest way,
            // and later ones are ignored.
            if (nextClick.emplace(before, gap).second)
                open.push_back(before);
        }
    }
    std::vector<int> clicks;
    // Follows the stored clicks forward, swapping the gap with the tile just clicked. A solved
    // order gives an empty list.
    for (std::string now = order; now != solved; std::swap(now[now.find(gapPiece)], now[clicks.back()]))
        clicks.push_back(nextClick.at(now));
    return clicks;
}

} // namespace

TEST_F(PuzzleTest, EverySlidingDealCanBeSolvedAndNoneIsAlready)
{
    for (const auto& [count, columns] : {std::pair(4, 2), std::pair(9, 3), std::pair(12, 4)}) {
        for (int i = 0; i < 100; ++i) {
            const Ui_S::Deal deal = Ui_S::Shuffle(count, columns);
            ASSERT_TRUE(IsSolvable(deal, columns)) << count;
            ASSERT_FALSE(std::ranges::is_sorted(deal.pieces)) << count;
        }
    }
}

TEST_F(PuzzleTest, OnlyTilesBesideTheGapSlideAndTheLastShowsThePicture)
{
    Open("sliding-puzzle");
    // The tiles are fetched once and stand for cells; a slide shows in the names they carry.
    const std::vector<Transform*> tiles = At("Canvas/Stage/Img_Bg").Children();
    const auto order = [&] {
        std::string pieces;
        for (const Transform* tile : tiles)
            pieces += tile->Name().back();
        return pieces;
    };
    const std::string dealt = order();
    const auto isGap = [](const Transform* tile) { return !tile->GetComponent<Image>()->GetSprite(); };
    const int gap = static_cast<int>(std::ranges::find_if(tiles, isGap) - tiles.begin());

    for (int cell = 0; cell < 9; ++cell)
        if (std::abs(cell / 3 - gap / 3) + std::abs(cell % 3 - gap % 3) != 1)
            m_Hand.Click(tiles[cell]);
    EXPECT_EQ(order(), dealt);

    for (const int cell : Solve(dealt, dealt.at(gap))) {
        // Checked before each click, so the message can come from the last one alone.
        ASSERT_FALSE(WasLogged("拼图完成"));
        m_Hand.Click(tiles[cell]);
    }
    EXPECT_TRUE(WasLogged("拼图完成！！！！！"));
    EXPECT_TRUE(Get<Image>("Canvas/Stage/Whole").Enabled());
    EXPECT_FALSE(tiles[0]->GetSceneObject()->ActiveSelf());
}

TEST_F(PuzzleTest, JigsawPiecesSnapInOnlyWithinTheirRange)
{
    Open("jigsaw");
    Transform& board = At("Director");
    const auto carry = [&](int index, Vector2 miss) {
        // The places form a grid 3.6 units apart around the board's centre: piece 0 belongs at
        // (-3.6, 3.6) and piece 5 at (3.6, 0). The result tells whether the piece ended exactly
        // there, not merely near it.
        const Vector2 place = Vector2(index % 3 - 1, 1 - index / 3) * 3.6f;
        m_Hand.Drag(OnScreen(board.GetChild(index)->Position()), OnScreen(board.TransformPoint({place + miss, 0})));
        return glm::distance(board.GetChild(index)->LocalPosition(), Vector3(place, 0)) < 1e-4f;
    };
    EXPECT_FALSE(carry(0, {1.1f, 0}));

    // Of two that overlap, only the upper one comes along.
    const Vector3 beneath = board.GetChild(0)->Position();
    board.GetChild(1)->SetPosition({Vector2(beneath), board.GetChild(1)->Position().z});
    // Here the miss is about 1.27 units in a straight line, more than the 1.1 that failed above,
    // yet the piece snaps in. The range is thus measured along each axis separately.
    EXPECT_TRUE(carry(1, {-0.9f, 0.9f}));
    EXPECT_TRUE(IsNear(board.GetChild(0)->Position(), beneath));

    // Piece 1 is left out because it is already in place. The praise must stay hidden until the
    // last of the others is in.
    for (const int index : {0, 2, 3, 4, 5, 6, 7, 8}) {
        EXPECT_FALSE(IsShown("Canvas/Stage/Praise"));
        EXPECT_TRUE(carry(index, {0, 0})) << index;
    }
    EXPECT_TRUE(IsShown("Canvas/Stage/Praise"));
}
