#include "engine/render/shader.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/assets/builtin_resources.h"

namespace Telvar::engine {
namespace {

// The transparent comparison lets a string_view be looked up without making a string of it.
struct PropertyNames : std::map<std::string, PropertyId, std::less<>> {};

/// Oldest first. They leave as they go, so being findable keeps none alive.
struct ParsedShaders : std::vector<Shader*> {};

using Names = std::initializer_list<std::string_view>;

// In the order of their enumerations.
const Names kSwitches = {"Off", "On"};
const Names kCulls = {"Off", "Back", "Front"};
const Names kCompares = {"Never",   "Less",     "Equal",        "LessEqual",
                         "Greater", "NotEqual", "GreaterEqual", "Always"};
const Names kStencilOperations = {"Keep", "Zero", "Replace", "Increment", "Decrement", "Invert"};
const Names kBlendFactors = {"Zero",     "One",
                             "SrcColor", "OneMinusSrcColor",
                             "SrcAlpha", "OneMinusSrcAlpha",
                             "DstColor", "OneMinusDstColor",
                             "DstAlpha", "OneMinusDstAlpha"};

// Names that the "queue" directive takes in place of a number. kLastOpaque is left out, being a
// boundary between drawing orders.
constexpr std::pair<std::string_view, int> kQueues[] = {{"Background", RenderQueue::kBackground},
                                                        {"Opaque", RenderQueue::kOpaque},
                                                        {"Cutout", RenderQueue::kCutout},
                                                        {"Transparent", RenderQueue::kTransparent},
                                                        {"Overlay", RenderQueue::kOverlay}};

}  // namespace

PropertyId PropertyIdOf(std::string_view name) {
    PropertyNames& names = Immortal<PropertyNames>();
    const auto known = names.find(name);
    if (known != names.end()) return known->second;
    // Ids count up from 0 in the order names are first asked for. Names are not removed, so the
    // size is always the next free id.
    return names.emplace(name, static_cast<PropertyId>(names.size())).first->second;
}

/// Sorts a file's lines into passes and stages. What comes before the first pass is the start of every pass.
class Shader::Parser {
public:
    explicit Parser(Shader& shader) : shader_(shader) {}

    // Meant for one call per parser, as the line count and the drafts carry on from where they
    // are.
    void Read(std::string_view source, const std::string& file) {
        for (const std::string& line : Split(source, '\n')) {
            ++lineNumber_;
            try {
                ReadLine(line);
            } catch (const FormatError& error) {
                // Errors thrown further down know only the words; the file and line are added
                // here.
                throw FormatError("{}:{}: {}", file, lineNumber_, error.what());
            }
        }
        // A file without a "pass" directive is a single pass, made of the preamble alone.
        if (drafts_.empty()) drafts_.push_back(preamble_);
        for (const Draft& draft : drafts_) {
            if (draft.fragment.empty()) throw FormatError("{}: a pass has no \"#pragma fragment\"", file);
            shader_.passes_.push_back({draft.state, draft.vertex.empty() ? "" : draft.common + draft.vertex,
                                       draft.common + draft.fragment});
        }
    }

private:
    struct Draft {
        RenderState state;
        std::string common = "#line 1\n", vertex, fragment;
    };

    Draft& Current() { return drafts_.empty() ? preamble_ : drafts_.back(); }

    void ReadLine(std::string_view line) {
        constexpr std::string_view kDirective = "#pragma ";
        if (Trim(line).starts_with(kDirective)) {
            rest_ = Trim(line.substr(0, line.find("//"))).substr(kDirective.size() - 1);
            ReadDirective(Word());
            // Whatever a directive did not consume is an error, so each reader must take exactly
            // its own words from `rest_`.
            if (!Trim(rest_).empty()) throw FormatError("\"{}\" is one word too many", Word());
            // The compiler's messages then count lines as the file does.
            Current().*section_ += fmt::format("#line {}\n", lineNumber_ + 1);
        } else {
            (Current().*section_).append(line).push_back('\n');
        }
    }

    void ReadDirective(std::string_view directive) {
        // A name may contain spaces, so it takes the whole rest, and the exchange leaves nothing
        // for the check for surplus words.
        if (directive == "name") return shader_.SetName(std::string(Trim(std::exchange(rest_, {}))));
        if (directive == "queue") return ReadQueue();
        if (directive == "float") return ReadProperty("float", 1);
        if (directive == "vector" || directive == "color") return ReadProperty("vec4", 4);
        if (directive == "texture") return ReadTexture();
        if (directive == "pass") {
            // The pass starts as a copy of the preamble, with its state, common text and stages,
            // and may then override them.
            drafts_.push_back(preamble_);
            section_ = &Draft::common;
        } else if (directive == "vertex" || directive == "fragment") {
            // Stage text replaces what the preamble gave for that stage, whereas common text is
            // added to the preamble's.
            section_ = directive == "vertex" ? &Draft::vertex : &Draft::fragment;
            (Current().*section_).clear();
        } else {
            ReadState(directive, Current().state);
        }
    }

    // What a pass does not mention keeps the preamble's value, or else the default of RenderState.
    void ReadState(std::string_view directive, RenderState& state) {
        if (directive == "blend") {
            Choose(state.source, kBlendFactors);
            Choose(state.destination, kBlendFactors);
        } else if (directive == "cull") {
            Choose(state.cull, kCulls);
        } else if (directive == "depth_test") {
            Choose(state.depthTest, kCompares);
        } else if (directive == "depth_write") {
            Choose(state.depthWrite, kSwitches);
        } else if (directive == "color_write") {
            Choose(state.colorWrite, kSwitches);
        } else if (directive == "depth_offset") {
            state.depthOffset = Telvar::Parse<float>(Word());
        } else if (directive == "stencil") {
            // "stencil Equal 1 Replace" draws where the buffer holds 1 and replaces on a pass. The
            // masks keep their defaults.
            Choose(state.stencil.compare, kCompares);
            state.stencil.reference = Telvar::Parse<std::uint8_t>(Word());
            Choose(state.stencil.onPass, kStencilOperations);
        } else {
            throw FormatError("there is no directive \"{}\"", directive);
        }
    }

    void ReadQueue() {
        const std::string_view word = Word();
        const auto named =
            std::ranges::find_if(kQueues, [&](const auto& queue) { return queue.first == word; });
        // The queue belongs to the whole shader, even when set inside a pass, and the last one
        // given counts. "Transparent" gives 3000, and so does "3000".
        shader_.queue_ = named != std::end(kQueues) ? named->second : Telvar::Parse<int>(word);
    }

    void ReadProperty(std::string_view type, int numbers) {
        // Read in a statement of its own: the name and the numbers both come off `rest_`, and C++
        // does not fix the order in which arguments are evaluated.
        const std::string_view name = Word();
        Declare(type, name, Numbers(numbers, Vector4()));
    }

    void ReadTexture() {
        const std::string name(Word());
        // Numbers that are left out stay 1, so "1 0" gives (1, 0, 1, 1). For the other properties
        // they stay 0.
        Declare("sampler2D", name, Numbers(4, Vector4(1)));
        Declare("vec4", name + "_Tiling", {1, 1, 0, 0});
    }

    void Declare(std::string_view type, std::string_view name, const Vector4& initial) {
        // The property and its uniform are added together, so the two lists agree. Declarations
        // are kept apart from the passes' text and do not disturb its line numbers.
        shader_.properties_.push_back({PropertyIdOf(name), type == "sampler2D", initial});
        shader_.declarations_ += fmt::format("uniform {} {};\n", type, name);
    }

    /// Up to `most` of them, in place of the first of `values`.
    Vector4 Numbers(int most, Vector4 values) {
        for (int i = 0; i < most && !Trim(rest_).empty(); ++i) values[i] = Telvar::Parse<float>(Word());
        return values;
    }

    template <class Choice>
    void Choose(Choice& choice, Names names) {
        const std::string_view word = Word();
        const auto found = std::ranges::find(names, word);
        if (found == names.end()) {
            const std::vector<std::string> known(names.begin(), names.end());
            throw FormatError("\"{}\" is none of {}", word, Join(known, ", "));
        }
        // The place in the list becomes the value: "Back" is at 1, which is Cull::Back. For a
        // bool, "Off" gives false and "On" true.
        choice = static_cast<Choice>(found - names.begin());
    }

    std::string_view Word() {
        rest_ = Trim(rest_);
        if (rest_.empty()) throw FormatError("the directive ends too early");
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
        rest_.remove_prefix(word.size());
        return word;
    }

    Shader& shader_;
    Draft preamble_;
    std::vector<Draft> drafts_;
    // A pointer to member, so that it applies to whichever draft is current. A new pass sets it
    // back to the common text.
    std::string Draft::*section_ = &Draft::common;
    // It views the line that ReadLine was given, so it means nothing once that call returns.
    std::string_view rest_;  ///< Of the directive being read.
    int lineNumber_ = 0;
};

Ref<Shader> Shader::Parse(std::string_view source, std::string file) {
    const Ref<Shader> shader = new Shader;
    // The name unless a "name" directive replaces it; errors still cite `file`.
    shader->SetName(file);
    Parser(*shader).Read(source, file);
    // Only after reading has succeeded, so that a shader with errors cannot be found.
    Immortal<ParsedShaders>().push_back(shader.Get());
    return shader;
}

Ref<Shader> Shader::Find(std::string_view name) {
    // The newest comes first, so a shader parsed again under the same name hides the older one.
    for (Shader* shader : Immortal<ParsedShaders>() | std::views::reverse) {
        if (shader->IsAlive() && shader->Name() == name) return shader;
    }
    return BuiltinResources::Load<Shader>(fmt::format("{}{}", kBuiltinFolder, name));
}

Ref<Shader> Shader::Placeholder(std::string name) {
    // Going through Parse, it is listed under `name` like any other, and Find can return it.
    return Parse("#pragma fragment\nvoid main() { outColor = vec4(1, 0, 1, 1); }", std::move(name));
}

Shader& Shader::Fallback() {
    // A type of its own gives it an Immortal slot that no other Ref<Shader> shares.
    struct Held : Ref<Shader> {};
    Ref<Shader>& shader = Immortal<Held>();
    if (!shader) shader = Placeholder("Hidden/Fallback");
    return *shader;
}

Shader::~Shader() {
    // A shader whose parsing failed was never listed, and then this removes nothing.
    std::erase(Immortal<ParsedShaders>(), this);
}

// The pointer leads into the shader's own list and must not outlive the shader; it is null when no
// property has that id.
const Shader::Property* Shader::FindProperty(PropertyId id) const {
    const auto found = std::ranges::find(properties_, id, &Property::id);
    return found == properties_.end() ? nullptr : &*found;
}

}  // namespace Telvar::engine
