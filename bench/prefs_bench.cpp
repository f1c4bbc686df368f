/*
 * Measures what one integer write to the preferences store costs, with a real store on disk. Three
 * cases are compared: new keys, one key overwritten, and one key overwritten with a save after
 * each write. Each benchmark opens its own temporary store, gives up with an error if that did not
 * open, and ends by turning its total of writes into a time per write.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/prefs/Preferences.h"

namespace {

using Orvane::Platform::Preferences;

constexpr int WRITES = 10000;

// A store in a fresh temporary directory, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        // mkdtemp replaces the X's in place, so the string must be writable and afterwards holds
        // the real name. If it fails, _directory stays empty, the store is never opened and the
        // destructor removes nothing.
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-prefs-bench-XXXXXX").string();
        Orvane::Platform::Log::SetMinimumLevel(Orvane::Platform::LogLevel::Warning);
        if (mkdtemp(pattern.data()) != nullptr) {
            _directory = pattern;
            _store.Open(_directory);
        }
    }
    ~BenchStore() {
        // Closed first, so that the files are no longer in use when the directory goes. The
        // error_code overload reports a failed removal without throwing out of the destructor.
        _store.Close();
        std::error_code ec;
        if (!_directory.empty()) std::filesystem::remove_all(_directory, ec);
    }
    Preferences& store() { return _store; }

private:
    std::filesystem::path _directory;
    Preferences _store;
};

// Shown as time per write (an inverted rate is printed in seconds with an SI prefix, e.g. "45us").
void ReportPerWrite(benchmark::State& state) {
    // Call this after the timing loop, when the iteration count is final. Three iterations make
    // 30000 writes; if they took 1.35 s, the counter shows 45us.
    const auto writes = static_cast<double>(state.iterations() * WRITES);
    state.SetItemsProcessed(state.iterations() * WRITES);
    state.counters["per_write"] = benchmark::Counter(writes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SetIntDistinctKeys(benchmark::State& state) {
    BenchStore bench;
    if (!bench.store().IsOpen()) {
        state.SkipWithError("no preferences database could be opened");
        return;
    }
    std::vector<std::string> keys;
    // Built ahead of the loop, so that making strings is not timed. The number in the middle keeps
    // the keys distinct: KEY01, KEY11, KEY21.
    for (int i = 0; i < WRITES; ++i) keys.push_back("KEY" + std::to_string(i) + "1");
    for (auto _ : state) {
        for (int i = 0; i < WRITES; ++i) bench.store().SetInt(keys[i], i);
        // The store is emptied off the clock. Without this the second iteration would overwrite
        // existing keys instead of adding new ones.
        state.PauseTiming();
        bench.store().DeleteAll();
        state.ResumeTiming();
    }
    ReportPerWrite(state);
}
// Real time, because waiting for the disk does not show in CPU time.
BENCHMARK(BM_SetIntDistinctKeys)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_SetIntSameKey(benchmark::State& state) {
    BenchStore bench;
    if (!bench.store().IsOpen()) {
        state.SkipWithError("no preferences database could be opened");
        return;
    }
    // Only the very first write adds the key; the rest replace its value, and each writes a number
    // different from the one before.
    for (auto _ : state)
        for (int i = 0; i < WRITES; ++i) bench.store().SetInt("LEVEL1", i);
    ReportPerWrite(state);
}
BENCHMARK(BM_SetIntSameKey)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A progress commit as the progress store makes it on every win: the write, then its move into the main file.
void BM_SetIntAndSaveSameKey(benchmark::State& state) {
    BenchStore bench;
    if (!bench.store().IsOpen()) {
        state.SkipWithError("no preferences database could be opened");
        return;
    }
    for (auto _ : state)
        for (int i = 0; i < WRITES; ++i) {
            bench.store().SetInt("LEVEL1", i);
            bench.store().Save();
        }
    ReportPerWrite(state);
}
// A single iteration already makes 10000 writes and as many saves.
BENCHMARK(BM_SetIntAndSaveSameKey)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
