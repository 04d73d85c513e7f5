#pragma once

class Asset;
class JsonReader;
class Type;

/// The part of `Resources` that only the loader needs.
namespace AssetStore {

/// Makes and keeps an asset whose fields are written where a link to it would be. `expected` may be null when the
/// record names its "type".
Asset& ReadInPlace(const Type* expected, const JsonReader& record);

}  // namespace AssetStore
