#include "host/utils/dfa.h"

#include "base/ref.h"
#include "base/text.h"

namespace Telvar {

// Nodes never move, and an address needs no more than 48 bits.
DFA::Edge DFA::EdgeOf(const Node& parent, char16_t c) {
    return Edge{reinterpret_cast<std::uintptr_t>(&parent)} << 16 | c;
}

DFA::Node* DFA::findNode(const Node& parent, char16_t c) {
    auto& nodes = Immortal<Trie>().nodes;
    const auto child = nodes.find(EdgeOf(parent, c));
    return child == nodes.end() ? nullptr : &child->second;
}

void DFA::createTree(std::span<const std::string> words) {
    for (const std::string& word : words) {
        if (!word.empty()) insertNode(ToUtf16(word));
    }
}

void DFA::removeWords(std::span<const std::string> words) {
    for (const std::string& word : words) delOneWord(ToUtf16(word));
}

void DFA::insertNode(std::u16string_view word) {
    Trie& trie = Immortal<Trie>();
    Node* node = &trie.rootNode;
    for (const char16_t c : word) {
        const auto [child, isNew] = trie.nodes.try_emplace(EdgeOf(*node, c));
        node->children += isNew;
        node = &child->second;
    }
    node->flag = true;
}

void DFA::delOneWord(std::u16string_view word) {
    Trie& trie = Immortal<Trie>();
    std::vector<Node*> path{&trie.rootNode};
    for (const char16_t c : word) {
        path.push_back(findNode(*path.back(), c));
        if (!path.back()) return;
    }
    path.back()->flag = false;
    for (std::size_t i = word.size(); i > 0 && path[i]->children == 0 && !path[i]->flag; --i) {
        trie.nodes.erase(EdgeOf(*path[i - 1], word[i - 1]));
        --path[i - 1]->children;
    }
}

std::vector<std::u16string_view> DFA::searchWord(std::u16string_view text) {
    const Node& root = Immortal<Trie>().rootNode;
    std::vector<std::u16string_view> found;
    for (; !text.empty(); text.remove_prefix(1)) {
        const Node* node = &root;
        std::size_t length = 0;
        while (node && !node->flag && length < text.size()) node = findNode(*node, text[length++]);
        if (node && node->flag) found.push_back(text.substr(0, length));
    }
    return found;
}

}  // namespace Telvar
