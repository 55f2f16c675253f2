// A map file, its door file, and lines "x z x z door" that ask for paths.

#include "base/bytes.h"
#include "fuzzer.h"
#include "native/entry_points.h"

namespace Telvar::fuzz {
namespace {

// One number serves for all inputs, as Try releases the map before the next one is loaded.
constexpr int kMap = 1;

// The move reports whether it arrived and writes where it stopped. That point is checked only when
// the start is walkable, since a question may start anywhere.
bool IsStraightWay(float fromX, float fromZ, float toX, float toZ, const int* doors) {
    float x = 0, z = 0;
    const bool arrived = zt_PFLineMove(kMap, fromX, fromZ, toX, toZ, &x, &z, doors);
    if (zt_PFCanMove(kMap, fromX, fromZ, doors))
        Require(zt_PFCanMove(kMap, x, z, doors), "a line that starts on walkable ground stops on it");
    return arrived;
}

void Ask(const std::string& question) {
    float fromX = 0, fromZ = 0, toX = 0, toZ = 0;
    // doors[0] stays 1 and the fifth number of the question goes into doors[1]. Numbers that the
    // line lacks remain 0.
    int doors[] = {1, 0}, count = 0, error = 0;
    std::sscanf(question.c_str(), "%f %f %f %f %d", &fromX, &fromZ, &toX, &toZ, &doors[1]);

    const float* path = zt_PFPathFind(kMap, fromX, fromZ, toX, toZ, &count, &error, doors);
    Require((count >= 2) == (error == zt_kPathFound), "there is a path or an error");
    if (IsStraightWay(fromX, fromZ, toX, toZ, doors)) Require(count == 2, "a straight way is taken");
    // The path is a row of x, z pairs, so count points make count - 1 legs: with 3 points the loop
    // checks numbers 0 to 3, then 2 to 5.
    for (; count > 1; --count, path += 2)
        Require(IsStraightWay(path[0], path[1], path[2], path[3], doors), "each leg can be walked");
}

}  // namespace

std::vector<std::string> Seeds() {
    // In the second map the middle row has 66 '#' cells and then four '.' cells. Its two dividers
    // in a row make the door file empty.
    const std::string mark = "\xEF\xBB\xBF", wide(70, '.'), wall = std::string(66, '#') + "....\n";
    return {mark + "0,0,0\n100,100\n4,6\n......\n.####.\n...#..\n.#...#\n" + kDivider + "7,5,1,1,1\n" +
                kDivider + "0.5 0.5 4.5 3.5 7\n2.5 2.5 5.5 0.5 0\nnan 0 1e30 inf 0\n",
            mark + "-3.5,1,2\r\n50,25\r\n3,70\r\n" + wide + "\n" + wall + wide + kDivider + kDivider +
                "-3 2.1 -3 2.6 0\n"};
}

void Try(std::string_view input) {
    // The initialisers run from left to right, so the map takes the first part, the doors the
    // second, and the questions are what remains.
    const Bytes map = ToBytes(TakePart(input)), doors = ToBytes(TakePart(input));
    if (!zt_PFLoadMesh("input", kMap, map.data(), std::ssize(map), doors.data(), std::ssize(doors))) return;
    while (!input.empty()) Ask(std::string(TakePart(input, "\n")));
    zt_PFReleaseMesh(kMap);
}

}  // namespace Telvar::fuzz
