/*
 * Builds a road of node keys through a graph held as a full matrix of distances. Init must run
 * first: it gives each pair of nodes an entry and then links the neighbours, and dijkstra reads
 * nothing but that matrix.
 */
#include "host/world/node_path_find.h"

#include <algorithm>
#include <ranges>

#include "base/error.h"
#include "base/log.h"

namespace Telvar {

void NodePathFind::Init(std::map<Key, Node> nodes) {
    _nodes = std::move(nodes);
    _matrix.clear();
    for (const Key from : std::views::keys(_nodes)) {
        // With an entry for each pair, dijkstra can use at() on any two nodes; INF stands for no
        // link.
        for (const Key to : std::views::keys(_nodes)) _matrix[from][to] = from == to ? 0 : INF;
    }
    for (const auto& [key, node] : _nodes) {
        for (const Key neighbor : node.neighbors | std::views::take(node.numNeighbors)) Link(key, neighbor);
    }
}

void NodePathFind::Link(Key from, Key to) {
    if (!_nodes.contains(to)) return Log::Info("start: {} to: {} error: there is no such node", from, to);
    // Written in both directions, so it is enough for one of two nodes to list the other.
    _matrix[from][to] = _matrix[to][from] = glm::distance(_nodes[from].pos, _nodes[to].pos);
}

void NodePathFind::dijkstra(Key start, Key end, std::vector<Key>& road) const {
    if (!_matrix.contains(start)) throw ArgumentError("there is no node {}", start);
    std::map<Key, float> unvisited = _matrix.at(start);
    unvisited.erase(start);
    std::map<Key, Key> predecessors;
    while (!unvisited.empty()) {
        const auto [taken, reached] =
            *std::ranges::min_element(unvisited, {}, [](auto& e) { return e.second; });
        // If even the nearest node left is at INF, none of the rest can be reached.
        if (reached >= INF) break;
        unvisited.erase(taken);
        for (auto& [key, distance] : unvisited) {
            const float through = reached + _matrix.at(taken).at(key);
            if (through >= distance) continue;
            distance = through;
            predecessors[key] = taken;
        }
    }
    for (const auto& [key, edge] : _matrix.at(start)) {
        if (key != start && edge < INF) predecessors[key] = start;
    }

    road.clear();
    // Walks back from the end until it meets a key without a predecessor, which the start never
    // has. If the end is the start or can't be reached, the road holds only the start.
    for (Key key = end; predecessors.contains(key); key = predecessors[key]) road.push_back(key);
    road.push_back(start);
    std::ranges::reverse(road);
}

}  // namespace Telvar
