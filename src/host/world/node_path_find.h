#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/maths.h"

namespace Telvar {

/// Shortest roads through a small graph of way points, whose links lead both ways.
class NodePathFind {
public:
    using Key = std::uint16_t;

    struct Node {
        Key idx = 0;
        Vector3 pos;
        std::uint16_t numNeighbors = 0;  ///< How many of `neighbors` count.
        std::vector<Key> neighbors;
    };

    /// The distance between nodes that are not linked.
    static constexpr float INF = 1e20f;

    /// A link to a node that is not there is logged and left out.
    void Init(std::map<Key, Node> nodes);

    /// From the start to the end; the start alone when there is no way. An unknown start is an ArgumentError.
    void PathFind(Key start, Key end, std::vector<Key>& road) const { dijkstra(start, end, road); }

    /// A search leaves nothing behind to clear.
    void clearPath() const {}

private:
    void Link(Key from, Key to);
    void dijkstra(Key start, Key end, std::vector<Key>& road) const;

    std::map<Key, std::map<Key, float>> _matrix;
    std::map<Key, Node> _nodes;
};

}  // namespace Telvar
