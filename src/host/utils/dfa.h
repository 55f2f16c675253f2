#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Telvar {

/// The process's sensitive words, as a trie of UTF-16 code units. Case counts. Main thread only.
class DFA {
public:
    /// Both skip empty words.
    static void createTree(std::span<const std::string> words);
    static void removeWords(std::span<const std::string> words);

    /// For each position in turn, the shortest word that begins there. These are views of `text`.
    static std::vector<std::u16string_view> searchWord(std::u16string_view text);

private:
    struct Node {
        int children = 0;
        bool flag = false;  ///< A word ends here.
    };

    /// One table holds all edges, so a step costs the same however many words there are.
    using Edge = std::uint64_t;
    struct Trie {
        Node rootNode;
        std::unordered_map<Edge, Node> nodes;
    };

    static Edge EdgeOf(const Node& parent, char16_t c);
    static Node* findNode(const Node& parent, char16_t c);
    static void insertNode(std::u16string_view word);
    static void delOneWord(std::u16string_view word);
};

}  // namespace Telvar
