/*
 * Turns a map's text into a grid of open and closed cells, and answers whether a spot is walkable,
 * where a straight line stops and which path leads around obstacles. HoldOpen and SetHeights only
 * record a change; Prepare folds it into grid_, which the queries read, so it must run before
 * them. FindPath tries the straight line first, searches the grid only when that is blocked, and
 * then drops needless bends, using FindStop for both tests.
 */
#include "native/walk_map.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/error.h"
#include "base/lines.h"
#include "base/numbers.h"
#include "base/text.h"

namespace Telvar::native {
namespace {

constexpr int kLongestSide = 8192;
/// Room for most paths, so that a query seldom allocates.
constexpr std::size_t kFewSpots = 256;

/// A line's progress through the cells of one axis. Its time runs from 0 at the start to 1 at the end.
struct Crossings {
    // Both ends are in cells, not world units. From 2.25 to 5.25 the length is 3 and the interval
    // 1/3; the first border, at 3, is reached at time 0.75 / 3 = 0.25, the next at about 0.583.
    Crossings(double from, double to, int firstCell, int lastCell)
        : start(from), length(to - from), step(lastCell < firstCell ? -1 : 1), last(lastCell) {
        interval = 1 / std::abs(length);
        next = firstCell == last ? INFINITY : std::abs(firstCell + (step > 0) - from) * interval;
    }

    double At(double time) const { return start + length * time; }
    void Cross(int& cell) {
        cell += step;
        // Once the last cell is reached this axis never crosses again, so rounding cannot carry
        // the walk past its end.
        next = cell == last ? INFINITY : next + interval;
    }

    double start, length;
    int step, last;
    double interval, next;
};

/// The next line, which ends in LF, CR LF or CR, and leaves the rest. Read in place, a map costs no copy.
std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    // For "ab\r\ncd" this drops four characters and leaves "cd". The outer minimum covers a last
    // line without an ending.
    text.remove_prefix(std::min(text.size(), end + (text.substr(end, 2) == "\r\n" ? 2 : 1)));
    return line;
}

}  // namespace

int WalkMap::Scale::CellOf(float world) const {
    // Rounding down puts -0.5 in cell -1; cutting off the fraction would put it in cell 0.
    return std::isnan(world) ? -1 : Truncate(std::floor(ToCells(world)));
}

/// The nearest coordinate that is clearly within the cell.
float WalkMap::Scale::Inside(int cell, double cells) const {
    constexpr double kMargin = 0.01;
    const float world = ToWorld(std::clamp(cells, cell + kMargin, cell + 1 - kMargin));
    // The margin can vanish when the result is rounded to a float, so the cell is checked again
    // and its center used if the rounding left it.
    return CellOf(world) == cell ? world : ToWorld(cell + 0.5);
}

// Far enough from the origin, a float can no longer tell one cell from the next.
void WalkMap::Scale::RequireFit(int cells) const {
    // A float has 24 significant bits, so below 2^20 cells from the world's zero its steps stay
    // under an eighth of a cell, and a cell's center stays within the cell.
    constexpr double kFarthestCell = 1 << 20;
    // Written as a negation so that NaN is refused too.
    if (!(cellSize > 0)) throw FormatError("its cells have no size");
    if (!(std::abs(origin) / cellSize + cells < kFarthestCell)) throw FormatError("it lies too far out");
}

WalkMap::WalkMap(const MapHeader& header, std::string_view body, std::string_view doorFile)
    : x_{header.ox, header.gx / 100.0},
      z_{header.oz, header.gy / 100.0},
      grid_(ReadGround(header, body)),
      search_(grid_, static_cast<float>(header.gx), static_cast<float>(header.gy)) {
    x_.RequireFit(header.width);
    z_.RequireFit(header.height);
    ReadDoors(doorFile);
    // The copy must be taken before the first Rebuild, while grid_ is still untouched. Closed
    // doors block nothing until then.
    if (!doors_.empty()) ground_.emplace(grid_);
    path_.reserve(kFewSpots);
}

WalkGrid WalkMap::ReadGround(const MapHeader& header, std::string_view body) {
    if (std::min(header.width, header.height) < 1 || std::max(header.width, header.height) > kLongestSide) {
        throw FormatError("each side must have 1 to {} cells", kLongestSide);
    }
    WalkGrid ground(header.width, header.height);
    for (int y = 0; y < header.height; ++y) {
        // A blank line still has its line ending here, so it is reported as too short, not as
        // missing.
        if (body.empty()) throw FormatError("its body has too few lines");
        const std::string_view line = TakeLine(body);
        if (std::ssize(line) < header.width) throw FormatError("line {} of its body is too short", y + 1);
        for (int x = 0; x < header.width; ++x) ground.SetOpen({x, y}, line[x] == '.');
    }
    return ground;
}

void WalkMap::ReadDoors(std::string_view doorFile) {
    for (const std::string& line : SplitLines(WithoutByteOrderMark(doorFile))) {
        if (Trim(line).empty()) continue;
        const std::vector<std::string> v = Split(line, ',');
        if (v.size() != 5) throw FormatError("the door \"{}\" needs five values", line);
        const Door door{
            Parse<int>(v[0]), {Parse<int>(v[1]), Parse<int>(v[2])}, {Parse<int>(v[3]), Parse<int>(v[4])}};
        // Subtracting from the grid's side avoids the overflow that corner plus size could cause.
        // On a map 10 wide, a door at x = 7 may be 3 wide but not 4.
        const bool fits = grid_.Holds(door.corner) && std::min(door.size.x, door.size.y) > 0 &&
                          door.size.x <= grid_.Width() - door.corner.x &&
                          door.size.y <= grid_.Height() - door.corner.y;
        if (!fits) throw FormatError("the door \"{}\" is not within the map", line);
        doors_.push_back(door);
    }
}

void WalkMap::Prepare(std::span<const int> openDoors, HeightRange range) {
    for (Door& door : doors_) {
        const bool open = door.held || std::ranges::find(openDoors, door.id) != openDoors.end();
        // The new state is stored for every door, even once stale_ is set. Doors that share an id
        // open together.
        stale_ |= std::exchange(door.open, open) != open;
    }
    // The range is stored even without heights, so that heights set later are judged by it.
    stale_ |= std::exchange(range_, range) != range && !heights_.empty();
    if (std::exchange(stale_, false)) Rebuild();
}

// Without doors or heights, the grid is still the file's.
void WalkMap::Rebuild() {
    // Starting from the file's ground reopens what earlier settings closed; the steps below only
    // close cells. Where two doors overlap, a cell is open only if both are.
    if (ground_) grid_ = *ground_;
    for (const Door& door : doors_) {
        if (door.open) continue;
        for (int y = 0; y < door.size.y; ++y) {
            for (int x = 0; x < door.size.x; ++x) grid_.SetOpen(door.corner + Cell{x, y}, false);
        }
    }
    for (int i = 0; i < std::ssize(heights_); ++i) {
        if (heights_[i] >= range_.lowest && heights_[i] <= range_.highest) continue;
        // Heights run line by line: with a width of 10, index 23 is cell (3, 2).
        grid_.SetOpen({i % grid_.Width(), i / grid_.Width()}, false);
    }
    grid_.FindStops();
}

bool WalkMap::HoldOpen(int id, bool held) {
    for (Door& door : doors_) {
        if (door.id == id) door.held = held;
    }
    return std::ranges::count(doors_, id, &Door::id) > 0;
}

bool WalkMap::SetHeights(std::span<const int> heights) {
    if (std::ssize(heights) != grid_.Width() * grid_.Height()) return false;
    // Without a copy there are neither doors nor earlier heights, so grid_ is still as the file
    // gave it.
    if (!ground_) ground_.emplace(grid_);
    heights_.assign(heights.begin(), heights.end());
    stale_ = true;
    return true;
}

bool WalkMap::IsWalkable(Spot spot) const {
    const Cell cell = CellOf(spot);
    return grid_.Holds(cell) && grid_.IsOpen(cell);
}

std::optional<Spot> WalkMap::FindStop(Spot from, Spot to) const {
    if (!IsWalkable(from) || !std::isfinite(to.x) || !std::isfinite(to.z)) return from;
    Cell cell = CellOf(from);
    const Cell last = CellOf(to);
    Crossings x(x_.ToCells(from.x), x_.ToCells(to.x), cell.x, last.x);
    Crossings z(z_.ToCells(from.z), z_.ToCells(to.z), cell.y, last.y);
    while (cell != last) {
        // A line through a corner crosses both ways at once, and needs the cells on either side of it.
        const double time = std::min(x.next, z.next), sameTime = time * (1 + 1e-9);
        const Cell before = cell;
        if (x.next <= sameTime) x.Cross(cell.x);
        if (z.next <= sameTime) z.Cross(cell.y);
        // When only one axis was crossed, these are just the old cell and the new one, so one test
        // serves both cases.
        if (grid_.IsOpen({cell.x, before.y}) && grid_.IsOpen({before.x, cell.y}) && grid_.IsOpen(cell))
            continue;
        // Along x from 2.25 to 5.25 with cell 4 closed, the line meets the border at 4.0, and
        // Inside draws that back to 3.99.
        return Spot{x_.Inside(before.x, x.At(time)), z_.Inside(before.y, z.At(time))};
    }
    return std::nullopt;
}

zt_PathError WalkMap::FindPath(Spot start, Spot end) {
    path_.clear();
    if (!IsWalkable(start)) return zt_kStartBlocked;
    if (!IsWalkable(end)) return zt_kEndBlocked;

    std::span<const Cell> bends;
    // A result means that the line is blocked. Otherwise bends stays empty and the path is just
    // start and end.
    if (FindStop(start, end)) {
        bends = search_.Find(CellOf(start), CellOf(end));
        if (bends.empty()) return zt_kNoWay;
    }
    Straighten(start, bends, end);
    return zt_kPathFound;
}

// A bend is kept only where the point after it cannot be seen from the last one kept.
void WalkMap::Straighten(Spot start, std::span<const Cell> bends, Spot end) {
    path_.push_back(start);
    for (std::size_t i = 0; i < bends.size(); ++i) {
        const Spot after = i + 1 < bends.size() ? CenterOf(bends[i + 1]) : end;
        // With bends A, B and C, A is dropped if the start sees B; B is then kept if the start
        // cannot see C.
        if (FindStop(path_.back(), after)) path_.push_back(CenterOf(bends[i]));
    }
    path_.push_back(end);
}

}  // namespace Telvar::native
