/*
 * Checks the game's resources by treating them as a graph. Collect starts from the files on disk
 * and from names fixed in code; Reference records each distinct kind and path once and queues the
 * templates, animators and trees it finds; opening a queued item can record and queue more. Load
 * faults are stored on the entry through Fail, unbound buttons go into a list of their own, and
 * Finish turns the faulty entries into the Result. Components must be registered before Collect,
 * since the registry decides which template fields are resource paths.
 */
#include "game/assets/AssetCheck.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include <fmt/core.h>

#include "game/battle/BattleSceneComponents.h"
#include "game/hud/HudComponents.h"
#include "game/battle/PlayerBot.h"
#include "engine/strategy/BoosterConfig.h"
#include "engine/strategy/CreatorConfig.h"
#include "engine/strategy/EnemyConfig.h"
#include "engine/strategy/LevelModeConfig.h"
#include "engine/strategy/SkillConfig.h"
#include "services/IAPConfig.h"
#include "services/RateConfig.h"
#include "game/monetisation/AdComponents.h"
#include "game/startup/StartUpComponents.h"
#include "game/dialogs/DialogComponents.h"
#include "game/menu/MenuComponents.h"
#include "services/Audio.h"
#include "services/AudioClipNames.h"
#include "services/ConfigDocument.h"
#include "services/ConfigError.h"
#include "services/ConfigKey.h"
#include "platform/audio/AudioClip.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/BehaviorTreeAsset.h"
#include "platform/core/Engine.h"
#include "platform/render/AnimatorController.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/ResourceKind.h"
#include "platform/resources/Resources.h"
#include "platform/ui/FontLibrary.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// A missing resource named by many others lists this many of them and counts the rest.
constexpr std::size_t kReferrersShown = 3;

// The value must be a string. The view points into the JSON document, so it is good only while
// that document lives.
std::string_view StringOf(const rapidjson::Value& value) { return {value.GetString(), value.GetStringLength()}; }

const rapidjson::Value* Member(const rapidjson::Value& node, const char* key) {
    auto it = node.FindMember(key);
    return it == node.MemberEnd() ? nullptr : &it->value;
}

// Resource paths ("Prefabs/Entities/Sword") of the files with `extension` under <root>/<folder>,
// sorted, so that the report reads the same on every run.
std::vector<std::string> FilesUnder(const fs::path& root, const std::string& folder, const std::string& extension) {
    std::vector<std::string> paths;
    std::error_code ec;
    const fs::path base = root / folder;
    // With an error code instead of an exception, a folder that does not exist simply gives an
    // empty list.
    if (!fs::is_directory(base, ec)) return paths;
    for (fs::recursive_directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != extension) continue;
        // Taken relative to the root and not to the folder, so the folder stays in the name:
        // <root>/Prefabs/Entities/Sword.json becomes "Prefabs/Entities/Sword". generic_string
        // keeps the slashes forward on every platform.
        fs::path relative = it->path().lexically_relative(root);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The file a picture or font path names: written without an extension, it has the usual one.
std::string WithDefaultExtension(std::string_view path, const char* extension) {
    std::string lookup(path);
    // "Textures/a" becomes "Textures/a.png", while "Textures/a.jpg" is left alone. Anything after
    // a dot in the last segment counts as an extension.
    if (!fs::path(lookup).has_extension()) lookup += extension;
    return lookup;
}

// The last segment of a resource path, which the loader uses as a nested template's name
// when the instance gives none.
std::string LastSegment(std::string_view path) {
    // "Prefabs/Entities/Sword" gives "Sword"; a path without a slash is returned whole.
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::string AssetCheck::Problem::Line() const {
    if (!missing()) return fmt::format("cannot load {} {}: {}", kind, path, error);
    std::string who;
    for (std::size_t i = 0; i < referrers.size() && i < kReferrersShown; ++i) who += (i ? "; " : "") + referrers[i];
    // With five referrers, the first three are listed and "; and 2 more" follows.
    if (referrers.size() > kReferrersShown) who += fmt::format("; and {} more", referrers.size() - kReferrersShown);
    return who.empty() ? fmt::format("missing {} {}", kind, path) : fmt::format("missing {} {} ({})", kind, path, who);
}

std::string AssetCheck::Result::Line(const platform::UIHandlers::Binding& button) {
    // An empty button path means the button sits on the template's root object.
    const std::string where = button.buttonPath.empty() ? "its root" : button.buttonPath;
    if (button.controller.empty()) {
        return fmt::format("unbound button {}, {}: \"{}\", and no controller above it offers handlers",
                           button.templatePath, where, button.handler);
    }
    return fmt::format("unbound button {}, {}: \"{}\", which {} does not offer", button.templatePath, where,
                       button.handler, button.controller);
}

std::string AssetCheck::Result::Summary() const {
    if (ok()) return fmt::format("all {} resources found", checked);
    // An empty error marks a missing resource, so the remaining problems are the ones that exist
    // but fail to load. With 10 checked and 3 problems, 2 of them missing, the text reads "2 of 10
    // resources missing, 1 cannot be loaded". The size is cast so that the subtraction stays
    // signed like the count.
    const auto missing = std::count_if(problems.begin(), problems.end(), [](const Problem& p) { return p.missing(); });
    std::string summary = fmt::format("{} of {} resources missing, {} cannot be loaded", missing, checked,
                                      static_cast<std::ptrdiff_t>(problems.size()) - missing);
    // ok() also fails on unbound buttons alone, so the line can report 0 missing and 0 unloadable
    // and still end with a button count.
    if (!unboundButtons.empty()) summary += fmt::format(", {} buttons unbound", unboundButtons.size());
    return summary;
}

int AssetCheck::Result::Print() const {
    for (const Problem& problem : problems) fmt::print("{}\n", problem.Line());
    for (const auto& button : unboundButtons) fmt::print("{}\n", Line(button));
    fmt::print("{}\n", Summary());
    std::fflush(stdout);
    return ok() ? 0 : 1;
}

// The folder scan in Collect can only find files that exist. Naming these templates here is what
// makes an absent one show up as missing.
std::vector<std::string> AssetCheck::LevelTemplates() {
    return {"Prefabs/Levels/Level", "Prefabs/Levels/LevelDefense", "Prefabs/Levels/LevelBoss", "Prefabs/Levels/LevelTime"};
}

// Gives 4 layers times 6 backgrounds, 24 paths, from "Prefabs/Background/Layer1/near1" to
// "Prefabs/Background/Layer4/farfaraway6". Like the level templates, they are named so that an
// absent one is noticed.
std::vector<std::string> AssetCheck::BackgroundTemplates() {
    static constexpr std::pair<const char*, const char*> kLayers[] = {
        {"Layer1", "near"}, {"Layer2", "far"}, {"Layer3", "faraway"}, {"Layer4", "farfaraway"}};
    std::vector<std::string> paths;
    for (const auto& [layer, stem] : kLayers) {
        for (int background = 1; background <= 6; ++background) {
            paths.push_back(fmt::format("Prefabs/Background/{}/{}{}", layer, stem, background));
        }
    }
    return paths;
}

// Keeps a plain pointer and does not own the resources, which must outlive the check.
AssetCheck::AssetCheck(platform::Resources& resources) : resources_(&resources) {}

std::string_view AssetCheck::NameOf(Kind kind) {
    switch (kind) {
        case Kind::Template: return "template";
        case Kind::Tree: return "tree";
        case Kind::Animator: return "animator";
        case Kind::Picture: return "picture";
        case Kind::Font: return "font";
        case Kind::Clip: return "clip";
        case Kind::Config: return "config";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers that warn
    // about unhandled enum values can point out a new kind.
    return "resource";
}

AssetCheck::Result AssetCheck::Run() {
    // Registration comes before the check because WalkEntry skips component types the registry
    // does not know, and the resources named in their fields would then go unrecorded.
    RegisterBattleSceneComponents();
    RegisterStartUpComponents();
    RegisterAdComponents();
    RegisterHudComponents();
    RegisterDialogComponents();
    RegisterMenuComponents();
    AssetCheck check(platform::Engine::Current().resources());
    check.Collect();
    return check.Finish();
}

void AssetCheck::Collect() {
    const fs::path& root = resources_->root();
    // Files found by scanning have no referrer, so an empty one is passed, which Reference does
    // not record.
    for (const std::string& path : FilesUnder(root, "Prefabs", ".json")) Reference(Kind::Template, path, {});
    for (const std::string& path : LevelTemplates()) Reference(Kind::Template, path, "level templates");
    for (const std::string& path : BackgroundTemplates()) Reference(Kind::Template, path, "background templates");
    for (const std::string& path : FilesUnder(root, "Animators", ".json")) Reference(Kind::Animator, path, {});
    for (const std::string& path : FilesUnder(root, "Trees", ".bt")) Reference(Kind::Tree, path, {});
    for (const AudioClipNames::Cue& cue : AudioClipNames::All()) {
        for (const std::string& name : cue.names) {
            // A clip shared by two cues stays one entry with two referrers.
            Reference(Kind::Clip, "Audio/" + name, fmt::format("clip table, cue {}", ToString(cue.audio)));
        }
    }
    for (std::string_view key : ConfigKey::ResourceDocuments) {
        // Reference does not queue configuration documents, so their contents are checked here at
        // once, and only if the document was found.
        if (Reference(Kind::Config, fmt::format("Configs/{}", key), "configuration documents")) CheckConfig(std::string(key));
    }
    if (Reference(Kind::Config, PlayerBot::PlansPath, "autopilot plans")) CheckPlans();
    // Checking one resource can name new ones, so this runs until nothing new turns up.
    for (std::size_t next = 0; next < pending_.size(); ++next) {
        // Copied, because checking it may queue more and move the list.
        const auto [kind, path] = pending_[next];
        if (kind == Kind::Template) CheckTemplate(path);
        if (kind == Kind::Animator) CheckAnimator(path);
        if (kind == Kind::Tree) CheckTree(path);
    }
}

bool AssetCheck::Reference(Kind kind, std::string_view path, std::string referrer) {
    // The kind is part of the key, so the same path used as a template and as a tree makes two
    // entries. Paths are compared as written: a picture named with and without ".png" also counts
    // twice.
    auto key = std::make_pair(kind, std::string(path));
    auto it = index_.find(key);
    if (it == index_.end()) {
        const bool found = Exists(kind, path);
        // The index is taken before the push_back below, so it is the position the new entry will
        // get. Entries are never removed, which keeps these positions valid.
        it = index_.emplace(key, entries_.size()).first;
        entries_.push_back(Entry{kind, std::string(path), found, {}, {}});
        // Pictures, fonts and clips have no contents to follow, and a missing resource has nothing
        // to open.
        if (found && (kind == Kind::Template || kind == Kind::Animator || kind == Kind::Tree)) pending_.push_back(key);
    }
    // Looked up only after the push_back above, which may move the entries and would leave an
    // earlier reference dangling.
    Entry& entry = entries_[it->second];
    // Repeated referrers are dropped by a search of the list, not by a set, so the order in which
    // they were found is kept.
    if (!referrer.empty() && std::find(entry.referrers.begin(), entry.referrers.end(), referrer) == entry.referrers.end()) {
        entry.referrers.push_back(std::move(referrer));
    }
    return entry.found;
}

bool AssetCheck::Exists(Kind kind, std::string_view path) const {
    switch (kind) {
        // Each kind is looked up by its own rule: a picture gets ".png" if it has no extension, a
        // font is asked of the font library, a clip may have any of the audio extensions, and the
        // rest are resolved as written.
        case Kind::Picture: return resources_->Resolve(WithDefaultExtension(path, ".png")).has_value();
        case Kind::Font: return platform::FontLibrary::Instance().Find(path).has_value();
        case Kind::Clip: return resources_->ResolveWithExtension(path, platform::AudioClip::kExtensions).has_value();
        case Kind::Template:
        case Kind::Tree:
        case Kind::Animator:
        case Kind::Config: return resources_->Resolve(path).has_value();
    }
    return false;
}

void AssetCheck::Fail(Kind kind, std::string_view path, std::string error) {
    // The path must be spelled exactly as it was given to Reference; a key that was not recorded
    // is ignored.
    auto it = index_.find(std::make_pair(kind, std::string(path)));
    if (it == index_.end()) return;
    Entry& entry = entries_[it->second];
    // The first error is kept. An empty message is replaced because an empty error means "no
    // fault" to Finish and "missing" to Problem, so the failure would otherwise vanish from the
    // report.
    if (entry.error.empty()) entry.error = error.empty() ? "unknown error" : std::move(error);
}

void AssetCheck::CheckTemplate(const std::string& path) {
    std::shared_ptr<const platform::Prefab> prefab;
    try {
        prefab = resources_->LoadPrefab(path);
    } catch (const std::exception& e) {
        Fail(Kind::Template, path, e.what());
        return;
    }
    // Cleared for each template, then set by WalkNode or WalkEntry during the walk below.
    missingLoadedReference_ = false;
    WalkNode(path, prefab->json(), prefab->name());
    // The loader stops at a missing template or animator with a message about just that, which
    // the missing resource's own line already says; other faults show once it is there.
    if (missingLoadedReference_) return;
    try {
        // A task that cannot be bound throws out of BindTrees, so it is reported as a fault of
        // this template, not of the tree.
        BindTrees(resources_->LoadTemplate(path));
    } catch (const std::exception& e) {
        Fail(Kind::Template, path, e.what());
        return;
    }
    CheckButtons(path);
}

void AssetCheck::CheckButtons(const std::string& path) {
    for (auto& button : platform::UIHandlers::Instance().UnresolvedBindings(*resources_, path)) {
        unboundButtons_.push_back(std::move(button));
    }
}

void AssetCheck::BindTrees(platform::GameObject& object) {
    // A unit made from the template binds its tree's tasks to its components the same way; the
    // template goes back to unbound so that nothing it keeps differs from a template never checked.
    for (platform::BehaviorTree* tree : object.GetComponentsInChildren<platform::BehaviorTree>(true)) {
        // A tree that is already bound is left as it is, and one without a path has nothing to
        // bind.
        if (tree->isBound() || tree->treePath().empty()) continue;
        const std::string treePath = tree->treePath();
        // A tree that is missing or does not parse has its own line already.
        try {
            // Loading first separates the two faults: a failure here belongs to the tree, and
            // CheckTree reports it, while a failure in Bind belongs to the template.
            platform::BehaviorTreeAsset::Load(treePath);
        } catch (const std::exception&) {
            continue;
        }
        try {
            tree->Bind();
        } catch (...) {
            // The tree is put back before the exception goes on to CheckTemplate. The template's
            // remaining trees are then not tried, so one bad binding is reported at a time.
            tree->SetTree(treePath);
            throw;
        }
        tree->SetTree(treePath);
    }
}

void AssetCheck::WalkNode(const std::string& templatePath, const rapidjson::Value& node, const std::string& object) {
    // The template's shape was checked when it was parsed, so members have the expected types.
    if (const auto* nested = Member(node, "prefab")) {
        const std::string nestedPath(StringOf(*nested));
        // Only the reference is recorded here. The nested template's own contents are walked when
        // its turn comes in the queue, so its resources are reported under its own name.
        if (!Reference(Kind::Template, nestedPath, fmt::format("{}, object {}, nested template", templatePath, object))) {
            missingLoadedReference_ = true;
        }
        if (const auto* overrides = Member(node, "overrides")) {
            // Overrides are component entries too, and the resources they name belong to the outer
            // template. The return below means that components and children beside a "prefab" are
            // not read.
            for (const auto& entry : overrides->GetArray()) WalkEntry(templatePath, entry, object);
        }
        return;
    }
    if (const auto* components = Member(node, "components")) {
        for (const auto& entry : components->GetArray()) WalkEntry(templatePath, entry, object);
    }
    if (const auto* children = Member(node, "children")) {
        for (const auto& child : children->GetArray()) {
            // The object path is built from the given name, else the nested template's last
            // segment, else "GameObject". Under "Level", an unnamed child made from
            // "Prefabs/Entities/Sword" appears as "Level/Sword".
            std::string name = "GameObject";
            if (const auto* given = Member(child, "name")) {
                name = std::string(StringOf(*given));
            } else if (const auto* nested = Member(child, "prefab")) {
                name = LastSegment(StringOf(*nested));
            }
            WalkNode(templatePath, child, object + "/" + name);
        }
    }
}

void AssetCheck::WalkEntry(const std::string& templatePath, const rapidjson::Value& entry, const std::string& object) {
    const std::string_view typeName = StringOf(entry["type"]);
    // An unknown type is the loader's to report, with its own message.
    const platform::ComponentType* type = platform::ComponentRegistry::Instance().Find(typeName);
    if (!type) return;
    for (auto it = entry.MemberBegin(); it != entry.MemberEnd(); ++it) {
        const std::string_view field = StringOf(it->name);
        // "type" names the component class and is not one of its fields.
        if (field == "type") continue;
        Kind kind = Kind::Template;
        switch (type->ResourceOf(field)) {
            // This continue belongs to the loop over the members, so a field that is no resource
            // path is skipped altogether.
            case platform::ResourceKind::None: continue;
            case platform::ResourceKind::Template: kind = Kind::Template; break;
            case platform::ResourceKind::Tree: kind = Kind::Tree; break;
            case platform::ResourceKind::Animator: kind = Kind::Animator; break;
            case platform::ResourceKind::Picture: kind = Kind::Picture; break;
            case platform::ResourceKind::Font: kind = Kind::Font; break;
            case platform::ResourceKind::AudioClip: kind = Kind::Clip; break;
        }
        const std::string where = fmt::format("{}, object {}, {}.{}", templatePath, object, typeName, field);
        // An empty path or null means "none"; any other non-text value is the loader's to report.
        auto follow = [&](const rapidjson::Value& value, const std::string& referrer) {
            if (!value.IsString() || value.GetStringLength() == 0) return;
            const bool found = Reference(kind, StringOf(value), referrer);
            // Only a missing template or animator makes CheckTemplate skip building. A missing
            // tree, picture, font or clip gets its line, and the template is still built and
            // checked.
            if (!found && (kind == Kind::Template || kind == Kind::Animator)) missingLoadedReference_ = true;
        };
        if (it->value.IsArray()) {
            // Elements count from 0, so the third path of an array is reported as field[2].
            for (rapidjson::SizeType i = 0; i < it->value.Size(); ++i) follow(it->value[i], fmt::format("{}[{}]", where, i));
        } else {
            follow(it->value, where);
        }
    }
}

void AssetCheck::CheckAnimator(const std::string& path) {
    std::shared_ptr<const platform::AnimatorController> controller;
    try {
        controller = platform::AnimatorController::Load(path);
    } catch (const std::exception& e) {
        Fail(Kind::Animator, path, e.what());
        return;
    }
    for (const std::string& state : controller->stateNames()) {
        for (const std::string& frame : controller->GetState(state).frames) {
            // A picture used by two states gets two referrers; one repeated within a state gets a
            // single one.
            Reference(Kind::Picture, frame, fmt::format("{}, state {}", path, state));
        }
    }
}

void AssetCheck::CheckTree(const std::string& path) {
    try {
        // Shows only that the tree parses. Whether its tasks can be bound depends on a template's
        // components, which BindTrees checks.
        platform::BehaviorTreeAsset::Load(path);
    } catch (const std::exception& e) {
        Fail(Kind::Tree, path, e.what());
    }
}

// The parsed values are thrown away; what matters is whether the reader throws. CheckConfig
// catches that and records the message.
void AssetCheck::ReadConfig(std::string_view key, std::string_view text) {
    // Each document through the reader that the game reads it with, so that a value out of its
    // range fails here rather than in a battle.
    if (key == ConfigKey::EnemyStratergy) {
        engine::EnemyConfig::Parse(ConfigDocument(std::string(key), text));
    } else if (key == ConfigKey::EntityBooster) {
        engine::BoosterConfig::Parse(text);
    } else if (key == ConfigKey::EntityCreator) {
        engine::CreatorConfig::Parse(ConfigDocument(std::string(key), text));
    } else if (key == ConfigKey::EntitySkills) {
        engine::SkillConfig::Parse(text);
    } else if (key == ConfigKey::IapConfig) {
        IAPConfig::Parse(ConfigDocument(std::string(key), text));
    } else if (key == ConfigKey::LevelMode) {
        engine::LevelModeConfig::Parse(ConfigDocument(std::string(key), text));
    } else if (key == ConfigKey::RateConfig) {
        RateConfig::Parse(ConfigDocument(std::string(key), text));
    } else {
        // A key added to ConfigKey::ResourceDocuments needs a branch above, or its document is
        // reported as one that cannot be loaded.
        throw ConfigError(fmt::format("Configuration document \"{}\" has no reader", key));
    }
}

void AssetCheck::CheckConfig(const std::string& key) {
    // Must match the path Collect builds for the same key, or Fail would not find the entry.
    const std::string path = "Configs/" + key;
    try {
        ReadConfig(key, resources_->LoadText(path));
    } catch (const std::exception& e) {
        Fail(Kind::Config, path, e.what());
    }
}

void AssetCheck::CheckPlans() {
    for (PlayerBot::Autopilot autopilot : PlayerBot::Autopilots) {
        try {
            PlayerBot::LoadPlan(autopilot, *resources_);
        } catch (const std::exception& e) {
            Fail(Kind::Config, PlayerBot::PlansPath, e.what());
            // The plans share one entry and Fail keeps only the first message, so trying the other
            // autopilots would add nothing.
            return;
        }
    }
}

AssetCheck::Result AssetCheck::Finish() const {
    Result result;
    result.checked = entries_.size();
    result.unboundButtons = unboundButtons_;
    for (const Entry& entry : entries_) {
        // Sound entries are left out of the problems but are still counted in checked.
        if (entry.found && entry.error.empty()) continue;
        Problem problem;
        problem.kind = std::string(NameOf(entry.kind));
        problem.path = entry.path;
        // Either the error or the referrers are filled in, not both: Problem::missing() goes by
        // the empty error. Referrers of a resource that exists but fails to load are left out.
        if (entry.found) {
            problem.error = entry.error;
        } else {
            problem.referrers = entry.referrers;
        }
        result.problems.push_back(std::move(problem));
    }
    return result;
}

}  // namespace game
