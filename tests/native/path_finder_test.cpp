/*
 * Checks the path finder through its C entry points. Load hands a map, and optionally its doors,
 * to the library under kId, and later calls ask about whatever map that number holds, so loading
 * again under kId replaces the map for the queries that follow. Path and Line run one query in
 * their constructors and keep the answer, which the tests compare with GridMap's reference search
 * or with small maps drawn as text.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/bytes.h"
#include "native/entry_points.h"
#include "support/allocations.h"
#include "support/grid_map.h"
#include "support/matchers.h"

namespace Telvar::test {
namespace {

constexpr int kId = 3;
// The UTF-8 byte order mark. RefusesFilesThatDoNotFit puts it before each bad map too, so its
// first case is a file that holds the mark alone.
const std::string kMark = "\xEF\xBB\xBF";
// Three rows of seven cells, where '#' is blocked. With 100,100 a cell is one unit wide, so x 3.5,
// y 1.5 lies in column 3 of row 1, the single gap between the rooms.
const std::string kTwoRooms = kMark + "0,0,0\n100,100\n3,7\n...#...\n.......\n...#...";

// Returns 1 when the map was taken and 0 when it was refused. Lengths travel beside the pointers,
// so the texts need no terminator.
int Load(std::string_view map, std::string_view doors = "") {
    return zt_PFLoadMesh("test", kId, AsBytes(map).data(), int(map.size()), AsBytes(doors).data(),
                         int(doors.size()));
}

struct Path {
    Path(Vector2 from, Vector2 to, const int* doors = nullptr) {
        int count = 0;
        const float* numbers = zt_PFPathFind(kId, from.x, from.y, to.x, to.y, &count, &error, doors);
        // count is the number of points, so twice as many floats are read. With a count of 0 the
        // pointer isn't touched.
        for (int i = 0; i < count; ++i) points.emplace_back(numbers[2 * i], numbers[2 * i + 1]);
    }
    std::vector<Vector2> points;
    int error = -1;
};

struct Line {
    Line(Vector2 from, Vector2 to, const int* doors = nullptr) {
        arrived = zt_PFLineMove(kId, from.x, from.y, to.x, to.y, &reached.x, &reached.y, doors);
    }
    Vector2 reached;
    int arrived;
};

// Samples the segment at steps of 1/37 of its length, on top of the line move. The ASSERTs leave
// this helper, not the test that called it.
void ExpectWalkable(Vector2 from, Vector2 to) {
    ASSERT_EQ(Line(from, to).arrived, 1);
    for (float t = 0; t < 1; t += 1 / 37.0f) {
        const Vector2 point = Lerp(from, to, t);
        ASSERT_EQ(zt_PFCanMove(kId, point.x, point.y, nullptr), 1);
    }
}

TEST(PathFinder, FindsWalkablePathsNoLongerThanAStars) {
    std::mt19937 random(1);
    // The elements of a braced list are made from left to right, so the maps draw from the shared
    // generator in a fixed order.
    GridMap maps[] = {GridMap::Rooms(70, 7, random), GridMap::Ground(131, 30, 1300, 1, random),
                      GridMap::Ground(62, 126, 120, 9, random), GridMap::Ground(40, 40, 120, 3, random),
                      GridMap::Halls(300, 24, random)};
    // An origin away from zero and cells that aren't square catch a mix-up of world and cell
    // coordinates, or of x and y.
    maps[3].origin = {-1234.5f, 77.25f};
    maps[3].cellSize = {0.3f, 1.1f};
    int withoutWay = 0;
    for (GridMap& map : maps) {
        ASSERT_EQ(Load(map.File()), 1);
        for (int query = 0; query < 60; ++query) {
            const Vector2 from = map.AnyOpenPoint(random), to = map.AnyOpenPoint(random);
            const float best = map.ShortestLength(from, to);
            const Path path(from, to);
            // A negative best length means that the reference search found no way either.
            ASSERT_EQ(path.error, best < 0 ? zt_kNoWay : zt_kPathFound);
            withoutWay += best < 0;
            if (best < 0) continue;

            EXPECT_TRUE(path.points.front() == from && path.points.back() == to);
            float length = 0;
            for (std::size_t i = 1; i < path.points.size(); ++i) {
                ExpectWalkable(path.points[i - 1], path.points[i]);
                length += glm::distance(path.points[i - 1], path.points[i]);
            }
            // The path may be shorter than the reference, but not longer by more than the
            // tolerance.
            EXPECT_LE(length, best + 0.01f);

            // Even where a wall stops the straight move, the point it reports has to be walkable.
            const Vector2 stop = Line(from, to).reached;
            EXPECT_EQ(zt_PFCanMove(kId, stop.x, stop.y, nullptr), 1);
        }
    }
    // Without one such query the no-way branch above would have gone unchecked.
    EXPECT_GT(withoutWay, 0);
}

TEST(PathFinder, DoorsCountInEveryQueryAndCostNoAllocation) {
    ASSERT_EQ(Load(kTwoRooms, "7,3,1,1,1\r\n"), 1);
    // The first number is how many door numbers follow. open lists 9 and 7; other lists just 9, so
    // its 7 lies past the end and door 7 stays shut.
    const int open[] = {2, 9, 7}, other[] = {1, 9, 7};
    const Vector2 west{0.2f, 1.5f}, east{6.9f, 1.5f};
    // Asking with open again at the end shows that a query with the door shut leaves nothing
    // behind.
    for (const int* doors : {open, other, open}) {
        const bool isOpen = doors == open;
        EXPECT_EQ(zt_PFCanMove(kId, 3.5f, 1.5f, doors), isOpen);
        EXPECT_EQ(Path(west, east, doors).points.size(), isOpen ? 2u : 0u);
        EXPECT_EQ(Line(west, east, doors).arrived, isOpen);
        // With the door shut the move stops at x = 3, the west edge of the door's cell.
        EXPECT_NEAR(Line(west, east, doors).reached.x, isOpen ? east.x : 3, 0.02f);
    }

    int count = 0, error = 0;
    // Calls the entry point directly, because Path would allocate for its own vector. open comes
    // last, so count describes the way through the door, which has to bend down from row 0 and
    // back.
    const auto search = [&] {
        for (const int* doors : {other, open})
            zt_PFPathFind(kId, 2.5f, 0.1f, 4.5f, 0.1f, &count, &error, doors);
    };
    EXPECT_EQ(AllocationsIn(search), 0u);
    EXPECT_GT(count, 2);
}

TEST(PathFinder, AnswersAnyCoordinates) {
    const Vector2 free{0.5f, 0.5f};
    EXPECT_EQ(Path(free, free).error, zt_kNoMap);
    ASSERT_EQ(Load(kMark + "0,0,0\n100,100\n2,3\n.#.\n#..\n"), 1);
    // Cells (0,0) and (1,1) are open but touch at a corner only, with both cells beside that
    // corner blocked.
    EXPECT_EQ(Path(free, {1.5f, 1.5f}).error, zt_kNoWay) << "it slipped between two corners";
    // One point in a blocked cell, then NaN, a point outside, huge values and infinity. Converting
    // the last kinds to int is undefined in C++, so they have to be ruled out before that.
    for (const Vector2& bad :
         {Vector2(1.5f, 0.5f), {NAN, 0.5f}, {0.5f, -0.1f}, {3e38f, -3e38f}, {INFINITY, 0.5f}}) {
        EXPECT_EQ(Path(bad, free).error, zt_kStartBlocked);
        EXPECT_EQ(Path(free, bad).error, zt_kEndBlocked);
        EXPECT_EQ(Line(bad, free).arrived, 0);
        EXPECT_EQ(Line(free, bad).arrived, 0);
        // A refused move stays in the start's cell, (0,0).
        EXPECT_TRUE(glm::floor(Line(free, bad).reached) == Vector2());
    }
    zt_PFReleaseMesh(zt_kAllMaps);
    EXPECT_EQ(zt_PFCanMove(kId, free.x, free.y, nullptr), 0);
}

// A wall across the middle, with a gap at its east end.
TEST(PathFinder, HoldsAMapOfTheLargestSizeInLessThanAByteACell) {
    constexpr int kSide = 8192;
    const std::string open(kSide, '.'), wall = std::string(kSide - 2, '#') + "..";
    std::string map = fmt::format("{}0,0,0\n100,100\n{},{}\n", kMark, kSide, kSide);
    map.reserve(map.size() + std::size_t(kSide + 1) * kSide);
    for (int y = 0; y < kSide; ++y) map.append(y == kSide / 2 ? wall : open).append("\n");
    // The baseline is taken after the map's text is built, so the text doesn't count as growth.
    const auto growth = [before = static_cast<double>(HeapInUse())] { return HeapInUse() - before; };

    ASSERT_EQ(Load(map), 1);
    const Path path({0.5f, 0.5f}, {0.5f, kSide - 0.5f});
    ASSERT_EQ(path.error, zt_kPathFound);
    for (std::size_t i = 1; i < path.points.size(); ++i) ExpectWalkable(path.points[i - 1], path.points[i]);
    // The gap is columns 8190 and 8191, so a path through it has a point beyond x = 8189.
    EXPECT_TRUE(std::ranges::any_of(path.points, [](Vector2 point) { return point.x > kSide - 3; }));
    EXPECT_LT(growth(), double(kSide) * kSide);
    zt_PFReleaseMesh(kId);
    EXPECT_LT(growth(), 1 << 20);
}

TEST(PathFinder, RefusesFilesThatDoNotFit) {
    // Among these are missing or short rows, a negative size, a size whose product, 4e18, doesn't
    // fit 32 bits, a zero cell size and an origin of two numbers.
    for (const char* map :
         {"", "0,0,0\n100,100\n2,2", "0,0,0\n100,100\n2,2\n..\n", "0,0,0\n100,100\n2,2\n..\n.\n",
          "0,0,0\n100,100\n-1,2\n..", "0,0,0\n100,100\n2000000000,2000000000\n.", "0,0,0\n0,100\n1,1\n.",
          "1e30,0,0\n100,100\n1,1\n.", "0,0\n100,100\n1,1\n."}) {
        EXPECT_EQ(Load(kMark + map), 0) << map;
    }
    // Column 7 is one past the last, and 6 + 2147483647 overflows an int. One bad door refuses the
    // whole load.
    for (const char* door :
         {"1,7,0,1,1", "1,-1,0,1,1", "1,6,0,2147483647,1", "1,0,0,1,-1", "1,0,0,1", "a,0,0,1,1"}) {
        EXPECT_EQ(Load(kTwoRooms, door), 0) << door;
    }
}

TEST(PathFinder, SecondSetHoldsDoorsOpenAndLimitsHeights) {
    ASSERT_EQ(Load(kTwoRooms, "7,3,1,1,1"), 1);
    EXPECT_EQ(zt_PFSetSceneVar_v2(kId, "8", "1"), 0);
    EXPECT_EQ(zt_PFSetSceneVar_v2(kId, "7", "1"), 1);
    EXPECT_EQ(zt_PFCanMove_v2(kId, 3.5f, 1.5f, nullptr), 1);

    // One height for each of the 21 cells, in which the unlisted ones are 0. A count of 20 is
    // refused.
    const int heights[21] = {5, 6, -2, 0, -3};
    EXPECT_EQ(zt_PFCopySceneHeights_v2(kId, heights, 20), 0);
    EXPECT_EQ(zt_PFCopySceneHeights_v2(kId, heights, 21), 1);
    zt_PFSetMaxHeight_v2(5, 2);
    std::string walkable;
    for (float x = 0.5f; x < 7; ++x) walkable += zt_PFCanMove_v2(kId, x, 0.5f, nullptr) ? '.' : '#';
    // Row 0 has heights 5, 6, -2, 0, -3, 0, 0 and a wall in column 3. Limits 5 and 2 allow -2 to 5
    // inclusive, so 6 and -3 are blocked as well.
    EXPECT_EQ(walkable, ".#.##..");
}

}  // namespace
}  // namespace Telvar::test
