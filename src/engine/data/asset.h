#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/fields.h"

namespace engine {

namespace detail {
Record& LoadAsset(std::string_view path, const std::type_info& expected, bool (*fits)(const Record&));
std::unique_ptr<Record> LoadAssetCopy(std::string_view path, const std::type_info& expected,
                                      bool (*fits)(const Record&));
std::string LoadAssetPath(const DataNode& data, const std::type_info& expected, bool (*fits)(const Record&));
}  // namespace detail

/// The one shared instance of the Record in data/catalogues/<path>.yaml, loaded on first use and kept for good.
/// The file names its class with `type`, and may extend another with `use: <path>`. Main thread only.
template <class T>
T& LoadAsset(std::string_view path) {
    return static_cast<T&>(detail::LoadAsset(path, typeid(T), &IsRecordOf<T>));
}

/// An instance of its own, read afresh, for a catalogue that the game changes as it runs.
template <class T>
std::unique_ptr<T> LoadAssetCopy(std::string_view path) {
    return std::unique_ptr<T>(static_cast<T*>(detail::LoadAssetCopy(path, typeid(T), &IsRecordOf<T>).release()));
}

/// A field that names a catalogue by its path. The catalogue loads on first use, so links may form cycles.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string path) : _path(std::move(path)) {}

    explicit operator bool() const { return !_path.empty(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) ThrowBadReference(typeid(T), false);
        return _loaded ? _loaded : _loaded = &LoadAsset<T>(_path);
    }

    const std::string& path() const { return _path; }
    bool operator==(const Asset& other) const { return _path == other._path; }

private:
    std::string _path;
    mutable T* _loaded = nullptr;
};

template <class T>
struct Codec<Asset<T>> {
    static void Load(Asset<T>& asset, const DataNode& data, const LoadContext&) {
        asset = Asset<T>(detail::LoadAssetPath(data, typeid(T), &IsRecordOf<T>));
    }
};

}  // namespace engine
