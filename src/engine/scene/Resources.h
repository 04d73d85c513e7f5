#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Asset.h"

class SceneObject;

/// The content, loaded by path on first use and kept. A broken file raises a `ContentError`.
namespace Resources {

Asset* LoadAsset(const std::type_info& type, std::string_view path);
std::unique_ptr<Asset> CopyAsset(const Asset& original);

/// The asset at a path below its type's folder, or nothing when there is no such file. A file may name a subclass of
/// `T` as its "type".
template <class T>
Ref<T> Load(std::string_view path) {
    return static_cast<T*>(LoadAsset(typeid(T), path));
}

/// A private copy of an asset's described fields.
template <class T>
std::unique_ptr<T> Copy(const T& original) {
    return std::unique_ptr<T>(static_cast<T*>(CopyAsset(original).release()));
}

Asset& KeepAsset(std::unique_ptr<Asset> asset);

/// Takes over an asset made in code, which then lives until it is unloaded or the engine shuts down.
template <class T>
T& Keep(std::unique_ptr<T> asset) {
    return static_cast<T&>(KeepAsset(std::move(asset)));
}

/// Frees a loaded or kept asset. Links to it test false, and the next `Load` reads it again.
void Unload(Asset& asset);

/// A template, such as "templates/effects/Splash". It lives outside the scene and never wakes.
SceneObject& Template(std::string_view path);

/// A text file in content/ or content/settings/. The first folder's case is ignored and ".tsv" may be left off, so
/// "Localisation/Loc_Menu" is localisation/Loc_Menu.tsv.
std::optional<std::string> Text(std::string_view path);

/// The JSON files below a folder of content/, as sorted paths from that folder without their extension.
std::vector<std::string> List(std::string_view folder);

/// Serves `text` in place of a file of content/, such as "templates/Probe.json". Tests author small fixtures this way.
void Override(std::string_view file, std::string text);

/// Unloads the kept assets, the last first.
void UnloadKept();

/// Frees every other asset, and the templates.
void Clear();

}  // namespace Resources
