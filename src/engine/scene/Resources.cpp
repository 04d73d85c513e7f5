/*
 * Finds content by path, loads it on first use and keeps it. LoadAsset answers from its cache or
 * else calls the type's own loader or reads a JSON file; what comes from JSON is made by CreateFor
 * and filled by ReadAsset, which ends with OnLoaded. Assets and templates are both registered
 * before they are read, so that circular links find the unfinished one, and are taken out again if
 * reading throws. Assets made in code live in a separate list, which Clear leaves alone and
 * UnloadKept empties.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Application.h"
#include "engine/scene/AssetStore.h"
#include "engine/scene/ContentContext.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/ObjectLoader.h"
#include "engine/scene/SceneGraph.h"

namespace {

// By folder or, for those with a loader of their own, by type; then by path.
StringMap<StringMap<std::unique_ptr<Asset>>> loadedAssets;
// Assets written inside another record. They are not entered under a path and stay until Clear.
std::vector<std::unique_ptr<Asset>> assetsInPlace;
// In the order they were handed over, which UnloadKept follows backwards.
std::vector<std::unique_ptr<Asset>> keptAssets;
// Links only; the objects hang below SceneGraph's template root.
StringMap<Ref<SceneObject>> templates;

// The cast is unchecked, so the caller must know that the object is an Asset. Null stays null.
std::unique_ptr<Asset> AsAsset(std::unique_ptr<Object> object) {
    return std::unique_ptr<Asset>(static_cast<Asset*>(object.release()));
}

// A "type" in the record wins over the expected one, which may be null if the record names its
// own. Only being an Asset is checked here; LoadAsset compares the result with the requested type.
std::unique_ptr<Asset> CreateFor(const Type* expected, const JsonReader& record) {
    const auto named = record.FindMember("type");
    const Type* type = named ? Types::Find(named->AsText()) : expected;
    if (!type || !type->Is(typeid(Asset))) record.Fail("needs the \"type\" of an asset");
    return AsAsset(type->Create());
}

void ReadAsset(Asset& asset, const JsonReader& record) {
    Object* owner = &asset;
    if (record.FindMember("type")) {
        // "type" picks the class and is not one of its fields, so it is removed from a copy before
        // reading.
        Json fields = record.Value();
        fields.erase("type");
        Types::Of(asset).Read(owner, JsonReader(fields, record.Context()));
    } else {
        Types::Of(asset).Read(owner, record);
    }
    try {
        asset.OnLoaded();
    } catch (const Error& error) {
        record.Fail(fmt::format("is unusable: {}", error.what()));
    }
}

}  // namespace

Asset& AssetStore::ReadInPlace(const Type* expected, const JsonReader& record) {
    // Reading may add further assets to this list. The reference leads to the asset and not to its
    // slot, so it survives the vector's growth.
    Asset& asset = *assetsInPlace.emplace_back(CreateFor(expected, record));
    ReadAsset(asset, record);
    return asset;
}

namespace Resources {

Asset* LoadAsset(const std::type_info& id, std::string_view path) {
    const Type* type = Types::Find(id);
    if (!type) throw Error("{} is missing from the list of types", Type(id).Name());
    const auto ofThatType = [&](Asset& asset) { return Types::Of(asset).Is(id) ? &asset : nullptr; };

    // Types that share a folder share one cache, so a path there stands for one asset whichever
    // type asks first. A type with its own loader is cached under its name.
    auto& assets = loadedAssets[std::string(type->AssetLoader() ? type->Name() : type->AssetFolder())];
    if (const auto found = assets.find(path); found != assets.end()) return ofThatType(*found->second);
    const auto keep = [&](std::unique_ptr<Asset> asset) -> Asset& {
        // Unload looks the asset up by this path, so it must match the key.
        asset->SetResourcePath(path);
        return *assets.emplace(path, std::move(asset)).first->second;
    };

    if (type->AssetLoader()) {
        // A null result is not cached, so the next call asks the loader again.
        std::unique_ptr<Asset> asset = AsAsset(type->AssetLoader()(path));
        return asset ? &keep(std::move(asset)) : nullptr;
    }

    const std::vector files{fmt::format("{}/{}", type->AssetFolder(), path)};
    const Json* json = ContentFiles::FindJson(files[0]);
    if (!json) return nullptr;
    const ContentContext context(files);
    const JsonReader record(*json, context);

    // It is kept before it is read, so that what it links to may link back.
    Asset& asset = keep(CreateFor(type, record));
    try {
        ReadAsset(asset, record);
    } catch (...) {
        // Otherwise the next call would find the half-read asset in the cache.
        Unload(asset);
        throw;
    }
    // Null if the file's "type" is not the requested one; the asset stays cached for those who ask
    // for the right type.
    return ofThatType(asset);
}

std::unique_ptr<Asset> CopyAsset(const Asset& original) {
    const Type& type = Types::Of(original);
    // Made from the original's actual type, so a subclass is copied whole. The copy belongs to the
    // caller and does not enter the cache.
    std::unique_ptr<Asset> copy = AsAsset(type.Create());
    type.Copy(static_cast<Object*>(copy.get()), static_cast<const Object*>(&original), {});
    copy->SetResourcePath(original.ResourcePath());
    return copy;
}

Asset& KeepAsset(std::unique_ptr<Asset> asset) {
    return *keptAssets.emplace_back(std::move(asset));
}

void Unload(Asset& asset) {
    const auto isIt = [&](const std::unique_ptr<Asset>& kept) { return kept.get() == &asset; };
    if (std::ranges::any_of(keptAssets, isIt)) {
        Log::Guard(&asset, [&] { asset.OnUnload(); });
        // Searched again, since the hook may have changed the list.
        std::erase_if(keptAssets, isIt);
        return;
    }
    for (auto& [folder, assets] : loadedAssets) {
        const auto found = assets.find(asset.ResourcePath());
        // The same path can exist in several folders, and a copy carries its original's path, so
        // only the address decides.
        if (found == assets.end() || found->second.get() != &asset) continue;
        assets.erase(found);
        return;
    }
}

SceneObject& Template(std::string_view path) {
    Ref<SceneObject>& kept = templates[std::string(path)];
    // The link tests false once the template was destroyed, and it is then built anew.
    if (kept) return *kept;

    // "templates/effects/Splash" is named "Splash". Without a slash, npos + 1 wraps to 0 and the
    // whole path is the name.
    SceneObject& object = SceneGraph::AddChild(SceneGraph::TemplateRoot(), path.substr(path.rfind('/') + 1));
    kept = object;
    try {
        ObjectLoader loader;
        loader.Build(path, object);
        loader.ReadFields();
    } catch (...) {
        object.DestroyNow();
        throw;
    }
    return object;
}

std::optional<std::string> Text(std::string_view path) {
    // Without a slash the whole path counts as the folder. "Localisation/Loc_Menu" is tried as
    // localisation/Loc_Menu.tsv, then localisation/Loc_Menu, then settings/Localisation/Loc_Menu
    // with its case kept.
    const std::size_t folderEnd = std::min(path.find('/'), path.size());
    const std::string direct = Strings::ToLower(path.substr(0, folderEnd)).append(path.substr(folderEnd));
    for (const std::string& file : {direct + ".tsv", direct, fmt::format("settings/{}", path)}) {
        if (auto text = ContentFiles::ReadText(file)) return text;
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
    const auto root = std::filesystem::path(Application::Settings().contentFolder) / folder;
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        // Listing "templates" turns templates/effects/Splash.json into "effects/Splash".
        paths.push_back(entry.path().lexically_relative(root).replace_extension().string());
    }
    // Directory iteration has no specified order.
    std::ranges::sort(paths);
    return paths;
}

void Override(std::string_view file, std::string text) {
    ContentFiles::Override(file, std::move(text));
}

void UnloadKept() {
    while (!keptAssets.empty()) Unload(*keptAssets.back());
}

void Clear() {
    // This drops the links; the template objects go with SceneGraph::Clear.
    templates.clear();
    assetsInPlace.clear();
    loadedAssets.clear();
    ContentFiles::ForgetParsed();
    ContentFiles::ForgetOverrides();
}

}  // namespace Resources
