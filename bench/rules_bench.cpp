// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the save rules alone (no Qt): one read-and-write of a slot as
// the window's readers and writers do it, the slot checksum, and loading a
// file image. Prints Google Benchmark's own report on stderr and one
// "RESULT|figure|wall median|wall p95|cpu median|target|met" line per figure
// on stdout; a target is judged on the CPU time, which other programs
// running on the machine disturb least.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "naming/namecodes.h"
#include "party/charrecord.h"
#include "savefile/saveimage.h"
#include "settings/enemylevels.h"
#include "settings/events.h"
#include "settings/inventory.h"
#include "settings/placeflags.h"
#include "settings/slotvalues.h"
#include "techniques/tecflags.h"

using namespace quorvane;

namespace {

std::vector<std::uint8_t> sampleFileBytes()
{
    std::ifstream in(QV_SAMPLE_FILE, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != kPlainFileSize) {
        std::fprintf(stderr, "rules_bench: cannot read %s\n", QV_SAMPLE_FILE);
        std::exit(2);
    }
    return bytes;
}

SaveImage sampleImage()
{
    SaveImage image{};
    const auto bytes = sampleFileBytes();
    loadImageFromFileBytes(image, bytes);
    return image;
}

// Everything the window shows of one slot: the party size, the shown member,
// the slot-wide values, the name codes, inventory, enemy levels, place flags
// and the checklist of the current technique mode.
struct ShownSlot {
    int partyEntry;
    CharaView chara;
    SlotValuesView values;
    NameCodes name;
    InventoryView inventory;
    EnemyLevelsView enemies;
    PlaceChecks places;
    std::vector<bool> tecChecks;
};

ShownSlot readSlot(ConstSlotBytes slot, int member, int tecMode)
{
    return ShownSlot{partyEntryOf(slot[slotlayout::partySize.offset]),
                     decodeCharaRecord(charaRecordAt(slot, member)),
                     decodeSlotValues(slot),
                     decodeNameCodes(slot),
                     decodeInventory(slot),
                     decodeEnemyLevels(slot),
                     decodePlaceFlags(slot),
                     decodeTecChecks(slot, tecMode)};
}

// The save's order: technique checks, the shown record, the slot-wide
// values, the event changes with the party tables, the checksum.
void writeSlot(const ShownSlot &v, SaveImage &image, std::size_t base, int member, int tecMode,
               const EventRecord &events)
{
    const SlotBytes slot = slotAt(image, base);
    encodeTecChecks(v.tecChecks, tecMode, slot);
    encodeCharaRecord(v.chara, charaRecordAt(slot, member));
    slot[slotlayout::partySize.offset] = encodePartySize(slot[slotlayout::partySize.offset], v.partyEntry);
    encodeSlotValues(v.values, slot);
    encodeNameCodes(v.name, slot);
    encodeInventory(v.inventory, slot);
    encodeEnemyLevels(v.enemies, slot);
    encodePlaceFlags(v.places, slot);
    applyEventFlags(slot, events);
    slotChecksum(image, base);
}

// (a) Read and write one slot; the argument is the technique mode. Every
// event box is checked, the most work a save can do.
void BM_SlotReadWrite(benchmark::State &state)
{
    const int tecMode = static_cast<int>(state.range(0));
    SaveImage image = sampleImage();
    const std::size_t base = slotBaseOf(1);
    EventRecord events;
    events.fill(1);
    const int member = 2;
    for (auto _ : state) {
        ShownSlot v = readSlot(slotAt(image, base), member, tecMode);
        benchmark::DoNotOptimize(v);
        writeSlot(v, image, base, member, tecMode, events);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SlotReadWrite)->Arg(1)->Arg(2)->Arg(3);

// (b) The slot checksum alone.
void BM_SlotChecksum(benchmark::State &state)
{
    SaveImage image = sampleImage();
    for (auto _ : state) {
        slotChecksum(image, slotBaseOf(2));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SlotChecksum);

// (c) An 8192-byte file into the image, and the slot test.
void BM_LoadAndValidate(benchmark::State &state)
{
    const auto bytes = sampleFileBytes();
    SaveImage image{};
    for (auto _ : state) {
        loadImageFromFileBytes(image, bytes);
        auto valid = findValidSlots(image);
        benchmark::DoNotOptimize(valid);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadAndValidate);

struct Figure {
    const char *name;   // the benchmark's name
    const char *label;
    const char *target; // "<= 5 us", or "-" for a figure without one
    double targetNs;    // 0 without a target
};

// In the order of the table.
constexpr std::array<Figure, 5> kFigures{{
    {"BM_SlotReadWrite/1", "rules: read+write one slot (technique mode 1)", "<= 5 us", 5000},
    {"BM_SlotReadWrite/2", "rules: read+write one slot (technique mode 2)", "<= 5 us", 5000},
    {"BM_SlotReadWrite/3", "rules: read+write one slot (technique mode 3)", "<= 5 us", 5000},
    {"BM_SlotChecksum", "rules: slotChecksum", "<= 1 us", 1000},
    {"BM_LoadAndValidate", "rules: load 8192-byte image + findValidSlots", "-", 0},
}};

// Keeps the per-repetition times of each benchmark and prints their medians
// and the 95th percentile once the run ends; the usual report goes to stderr.
class ResultReporter : public benchmark::ConsoleReporter {
public:
    ResultReporter() { SetOutputStream(&std::cerr); SetErrorStream(&std::cerr); }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                m_wall[nameOf(run)].push_back(run.GetAdjustedRealTime() * toNanoseconds(run.time_unit));
                m_cpu[nameOf(run)].push_back(run.GetAdjustedCPUTime() * toNanoseconds(run.time_unit));
            }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Figure &f : kFigures) {
            const auto wall = m_wall.find(f.name);
            if (wall == m_wall.end())
                continue; // filtered out
            const double cpu = quantile(m_cpu[f.name], 0.5);
            const char *met = f.targetNs == 0 ? "-" : (cpu <= f.targetNs ? "met" : "MISSED");
            std::printf("RESULT|%s|%.3f us|%.3f us|%.3f us|%s|%s\n", f.label, quantile(wall->second, 0.5) / 1000,
                        quantile(wall->second, 0.95) / 1000, cpu / 1000, f.target, met);
        }
    }

private:
    static std::string nameOf(const Run &run)
    {
        const auto &n = run.run_name;
        return n.args.empty() ? n.function_name : n.function_name + "/" + n.args;
    }
    static double toNanoseconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond: return 1e9;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kMicrosecond: return 1e3;
        default: return 1;
        }
    }
    // Nearest-rank quantile.
    static double quantile(std::vector<double> values, double q)
    {
        std::sort(values.begin(), values.end());
        const std::size_t rank = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
        return values[std::min(rank, values.size() - 1)];
    }

    std::map<std::string, std::vector<double>> m_wall;
    std::map<std::string, std::vector<double>> m_cpu;
};

} // namespace

int main(int argc, char **argv)
{
    // Repetitions give the spread that the median and p95 are taken over.
    std::vector<char *> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=20";
    std::string minTime = "--benchmark_min_time=0.05";
    args.insert(args.begin() + 1, {reps.data(), minTime.data()});
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data()))
        return 1;
    ResultReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
