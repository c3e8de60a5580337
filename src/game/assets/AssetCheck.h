#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "platform/ui/UIHandlers.h"

namespace platform {
class GameObject;
class Resources;
}

namespace game {

// Finds every resource that the game data refers to, the way the game itself would load it:
// every template under Prefabs/ (built by the template loader, following the fields that the
// component registry marks as resource paths and every nested template), every animator and
// its pictures, every behaviour tree (parsed), the level and background templates the battle
// asks for by name, every clip of the audio clip table, the configuration documents (each read
// through the reader the game uses, ranges and all) and the autopilots' plans (read for every
// autopilot). Every behaviour tree of a template is bound to that template's components, as when
// a unit is made from it, so a task that no component offers fails here and not in a battle; every
// button of a screen template is bound to its controller's handlers, so that a button that would
// do nothing when pressed fails here and not on the screen.
class AssetCheck final {
public:
    // One resource that is missing or cannot be loaded.
    struct Problem {
        std::string kind;  // "template", "picture", "tree", "animator", "font", "clip", "config"
        std::string path;
        // Who refers to a missing resource ("Animators/Sword, state Idle"), in the order found.
        std::vector<std::string> referrers;
        // The loader's message for a resource that exists but cannot be loaded; empty when missing.
        std::string error;

        bool missing() const { return error.empty(); }
        // "missing picture Textures/Units/Sword/idle_9 (Animators/Sword, state Idle)" or
        // "cannot load tree Trees/Soldier: Trees/Soldier.bt:3: ...".
        std::string Line() const;
    };

    struct Result {
        // In the order the resources were first met.
        std::vector<Problem> problems;
        // Buttons whose handler no controller above them offers, template by template.
        std::vector<platform::UIHandlers::Binding> unboundButtons;
        // Distinct resources looked for, found or not.
        std::size_t checked = 0;

        bool ok() const { return problems.empty() && unboundButtons.empty(); }
        // "unbound button Prefabs/Dialog/Pause, Panel/Resume: \"Resume\", which PauseDialog does not offer"
        static std::string Line(const platform::UIHandlers::Binding& button);
        // "all N resources found", or how many of them have a problem, and how many buttons are unbound.
        std::string Summary() const;
        // Writes each problem's line, then the summary, to stdout; returns the process exit
        // status: 0 when everything was found, 1 otherwise.
        int Print() const;
    };

    // The level templates and the background layers the battle loads by name.
    static std::vector<std::string> LevelTemplates();
    static std::vector<std::string> BackgroundTemplates();

    // Checks what the running engine's resources find (its assets folder, then its folders of
    // generated assets). Registers every component class that battle and level templates name
    // first, so that templates can be built. Needs a running engine; never throws for bad or missing data.
    static Result Run();

private:
    enum class Kind { Template, Tree, Animator, Picture, Font, Clip, Config };

    struct Entry {
        Kind kind = Kind::Template;
        std::string path;
        bool found = false;
        std::vector<std::string> referrers;
        std::string error;
    };

    explicit AssetCheck(platform::Resources& resources);
    static std::string_view NameOf(Kind kind);

    void Collect();
    // Records that `referrer` needs `path`; looks for it the first time it is named, and queues
    // what it finds to have its own contents checked. Returns whether it exists.
    bool Reference(Kind kind, std::string_view path, std::string referrer);
    bool Exists(Kind kind, std::string_view path) const;
    void Fail(Kind kind, std::string_view path, std::string error);

    void CheckTemplate(const std::string& path);
    void WalkNode(const std::string& templatePath, const rapidjson::Value& node, const std::string& object);
    void WalkEntry(const std::string& templatePath, const rapidjson::Value& entry, const std::string& object);
    void CheckAnimator(const std::string& path);
    void CheckTree(const std::string& path);
    void CheckConfig(const std::string& key);
    static void ReadConfig(std::string_view key, std::string_view text);
    static void BindTrees(platform::GameObject& object);
    void CheckButtons(const std::string& path);
    void CheckPlans();
    Result Finish() const;

    platform::Resources* resources_;
    std::map<std::pair<Kind, std::string>, std::size_t, std::less<>> index_;
    std::vector<Entry> entries_;
    // Found templates, animators and trees whose contents are still to be checked.
    std::vector<std::pair<Kind, std::string>> pending_;
    std::vector<platform::UIHandlers::Binding> unboundButtons_;
    // Whether the template being walked names a missing template or animator.
    bool missingLoadedReference_ = false;
};

}  // namespace game
