// The fuzz targets' own driver where libFuzzer is not available (the game's usual GCC build): replays every input of
// the corpus, then mutates them with a seeded generator for the given time. Not coverage-guided, but it runs the
// same targets over the same corpus in the test suite, and under the sanitizers when the build has them.
//
//   fuzz_<name> [--seconds S] [--seed N] CORPUS_DIR...
//
// An input that crashes the target is written to crash-<name>-<hash> in the working directory first.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Each fuzz program links this driver with one target that defines this function. Its return value
// is not looked at: a target reports failure by dying on a signal, which OnCrash catches.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Weak, so a target without an initializer still links. The symbol's address is then null, which
// main tests before calling it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

using Input = std::vector<uint8_t>;

// The input being run, for the crash handler; written with async-signal-safe calls only.
const Input* g_running = nullptr;
// A fixed buffer that main fills before it installs the handlers, so OnCrash needs no allocation
// to know the file name. A longer program name is cut to fit.
char g_crashFile[64] = "crash-input";

// Saves the bytes of the running input, then lets the signal end the process. With g_running null,
// as during initialization or while an input is being mutated, there is nothing to save and only
// the last two calls matter.
void OnCrash(int signal) {
    if (g_running != nullptr) {
        const int fd = ::open(g_crashFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            if (::write(fd, g_running->data(), g_running->size()) < 0) {}
            ::close(fd);
        }
        const char message[] = "fuzz: the target crashed; the input is saved in the working directory\n";
        // The size leaves out the terminating null. A failed write cannot be helped here, so the
        // empty branch merely consumes the result.
        if (::write(2, message, sizeof message - 1) < 0) {}
    }
    // With the default action restored, raising the same signal ends the process by that signal,
    // so the caller sees a crash and not a normal exit.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Only a pointer to the input is kept, so the input must outlive the call. The temporary from
// Mutate does, since it lives until the end of the full expression.
void Run(const Input& input) {
    g_running = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    g_running = nullptr;
}

// Values that break hand-written readers: bounds of int and float, non-finite, wrong JSON types.
const char* const INTERESTING[] = {"0",    "-1",  "1e30", "-1e30", "1e300", "2147483648", "-2147483649", "1e-30",
                                   "1e400", "3.5", "null", "true",  "\"x\"", "[]",         "{}",          "[1,2,3]"};

// Draws everything from one seeded generator, so the same build, seed and corpus order give the
// same sequence of inputs. The time limit only decides how far that sequence gets.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : _random(seed) {}

    // Applies one to four changes to a copy of a random corpus entry. The corpus must not be
    // empty, which main checks first.
    Input Mutate(const std::vector<Input>& corpus) {
        Input input = corpus[Below(corpus.size())];
        const size_t steps = 1 + Below(4);
        for (size_t step = 0; step < steps; ++step) MutateOnce(input, corpus);
        return input;
    }

private:
    // Uniform over 0 to bound - 1. Zero is handled apart because bound - 1 would wrap round to the
    // largest size_t.
    size_t Below(size_t bound) { return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(_random); }

    void MutateOnce(Input& input, const std::vector<Input>& corpus) {
        switch (Below(7)) {
            case 0:  // flip a bit
                if (!input.empty()) input[Below(input.size())] ^= static_cast<uint8_t>(1u << Below(8));
                break;
            case 1:  // any byte
                if (!input.empty()) input[Below(input.size())] = static_cast<uint8_t>(Below(256));
                break;
            case 2:  // insert a byte
                // The + 1 allows the position after the last byte, so this also works on an empty
                // input.
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(Below(input.size() + 1)),
                             static_cast<uint8_t>(Below(256)));
                break;
            case 3: {  // drop a stretch
                if (input.empty()) break;
                const size_t from = Below(input.size());
                // The stretch stays inside the input. With 10 bytes and from = 7, min(16, 3) is 3,
                // so count is 1 to 3 and the erase ends at 10 at the latest.
                const size_t count = 1 + Below(std::min<size_t>(16, input.size() - from));
                input.erase(input.begin() + static_cast<std::ptrdiff_t>(from),
                            input.begin() + static_cast<std::ptrdiff_t>(from + count));
                break;
            }
            case 4: {  // repeat a stretch
                // Inputs already above 65536 bytes are not made longer by this step.
                if (input.empty() || input.size() > 1 << 16) break;
                const size_t from = Below(input.size());
                const size_t count = 1 + Below(std::min<size_t>(64, input.size() - from));
                // Copied out first, because a vector's insert must not be given iterators into
                // that same vector.
                const Input piece(input.begin() + static_cast<std::ptrdiff_t>(from),
                                  input.begin() + static_cast<std::ptrdiff_t>(from + count));
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(Below(input.size() + 1)), piece.begin(),
                             piece.end());
                break;
            }
            case 5: {  // splice another input's tail
                const Input& other = corpus[Below(corpus.size())];
                if (other.empty()) break;
                const size_t cut = Below(input.size() + 1);
                input.resize(cut);
                input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(Below(other.size())),
                             other.end());
                break;
            }
            default: {  // replace a number (or a value after ':') with an interesting one
                std::vector<size_t> starts;
                for (size_t i = 0; i < input.size(); ++i) {
                    const bool digit = (input[i] >= '0' && input[i] <= '9') || input[i] == '-';
                    // A number starts at a digit or minus sign that does not follow a digit. "-12"
                    // gives two starts, the sign and the 1, so a replacement may keep the sign.
                    if (digit && (i == 0 || !(input[i - 1] >= '0' && input[i - 1] <= '9'))) starts.push_back(i);
                }
                if (starts.empty()) break;
                const size_t from = starts[Below(starts.size())];
                size_t to = from + 1;
                while (to < input.size() && std::strchr("0123456789.eE+-", input[to]) != nullptr) ++to;
                const char* value = INTERESTING[Below(std::size(INTERESTING))];
                input.erase(input.begin() + static_cast<std::ptrdiff_t>(from),
                            input.begin() + static_cast<std::ptrdiff_t>(to));
                // For example, {"a":12} has its only start at 5 and the scan stops at 7; with
                // "null" drawn it becomes {"a":null}.
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(from), value, value + std::strlen(value));
                break;
            }
        }
    }

    std::mt19937_64 _random;
};

std::vector<Input> ReadCorpus(const std::vector<std::string>& directories) {
    std::vector<std::filesystem::path> files;
    for (const std::string& directory : directories)
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no specified order. The mutator picks entries by index, so without
    // the sort a seed would not repeat its run.
    std::sort(files.begin(), files.end());
    std::vector<Input> corpus;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return corpus;
}

}  // namespace

// Returns 2 for a missing directory argument or an empty corpus and 0 after a full run; a crash
// ends the process by its signal instead.
int main(int argc, char** argv) {
    double seconds = 2;
    uint64_t seed = 1;
    std::vector<std::string> directories;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (argument == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else directories.push_back(argument);
    }
    if (directories.empty()) {
        std::fprintf(stderr, "usage: %s [--seconds S] [--seed N] CORPUS_DIR...\n", argv[0]);
        return 2;
    }
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    std::snprintf(g_crashFile, sizeof g_crashFile, "crash-%s", name.c_str());
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, OnCrash);
    if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);

    const std::vector<Input> corpus = ReadCorpus(directories);
    if (corpus.empty()) {
        std::fprintf(stderr, "%s: the corpus is empty\n", name.c_str());
        return 2;
    }
    // The clock starts before the replay, so the replay uses up the same time. The corpus is still
    // replayed whole: if that takes 3 s of a 2 s limit, no mutated input runs.
    const auto start = std::chrono::steady_clock::now();
    uint64_t executions = 0;
    for (const Input& input : corpus) {
        Run(input);
        ++executions;
    }
    Mutator mutator(seed);
    const auto deadline = start + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // The clock is read once per 16 inputs, so a run can pass its deadline by up to one batch.
        for (int batch = 0; batch < 16; ++batch, ++executions) Run(mutator.Mutate(corpus));
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%s: %llu executions in %.1f s (%zu corpus inputs, seed %llu), no crash\n", name.c_str(),
                static_cast<unsigned long long>(executions), took.count(), corpus.size(),
                static_cast<unsigned long long>(seed));
    return 0;
}
