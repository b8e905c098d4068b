/*
 * Times an encrypted preferences store on disk in three ways: single reads, a frame's few writes
 * with their flush, and opening. Each benchmark fills its own store first and then opens the file
 * afresh.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/base/folders.h"
#include "platform/preferences.h"

namespace {

using platform::Preferences;

constexpr int kKeyCount = 5000;
constexpr int kWritesInAFrame = 3;

/// An encrypted store of 5,000 keys, on disk.
struct FilledStore {
    // The store used for filling is local, so it is gone before a benchmark opens the file again.
    FilledStore() {
        Preferences store = Open();
        for (int i = 0; i < kKeyCount; ++i) store.SetInt(keys.emplace_back(fmt::format("LocationPurchased{}", i)), i);
        store.Flush();
    }
    // Benchmarks declare their store after the FilledStore, so it is destroyed first and the file
    // is removed last.
    ~FilledStore() { std::filesystem::remove(file); }

    Preferences Open() const { return {file, Preferences::Protection::Encrypted}; }

    std::filesystem::path file = engine::Folders::saves() / "bench.db";
    std::vector<std::string> keys;
};

void PreferencesRead(benchmark::State& state) {
    const FilledStore filled;
    const Preferences store = filled.Open();
    size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(filled.keys[next++ % kKeyCount]));
}
BENCHMARK(PreferencesRead);

void PreferencesFrameOfWrites(benchmark::State& state) {
    const FilledStore filled;
    Preferences store = filled.Open();
    int next = 0;
    for (auto _ : state) {
        // Negative values differ from the stored ones, save for the very first, which is 0, so the
        // writes bring real changes.
        for (int i = 0; i < kWritesInAFrame; ++i, ++next) store.SetInt(filled.keys[next % kKeyCount], -next);
        store.Flush();
    }
}
BENCHMARK(PreferencesFrameOfWrites)->Unit(benchmark::kMillisecond);

void PreferencesOpen(benchmark::State& state) {
    const FilledStore filled;
    // The lookup is timed along with the opening.
    for (auto _ : state) benchmark::DoNotOptimize(filled.Open().HasKey(filled.keys.back()));
}
BENCHMARK(PreferencesOpen)->Unit(benchmark::kMillisecond);

}  // namespace
