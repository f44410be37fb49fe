/*
 * Times finding an asset by name across many packs, and loading a pack from the disk cache. The
 * two lookup benchmarks search the same 20 packs of 500 assets for the same four names, one by a
 * bare walk and one through AssetBundleModel, so their times can be set side by side. The load
 * benchmark first writes a pack file at the path PackCache gives for it, then requests it over and
 * over.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/support/Checks.h"
#include "common/assets/AssetBundleModel.h"
#include "platform/assets/PackCache.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/log/Log.h"

namespace {

using namespace quorva::assets;

// Names carry both numbers and so are unique across packs: 20 packs of 500 end at pack19/asset499.
// The contents are a mere 16 bytes, as the lookups go by name.
std::vector<std::shared_ptr<AssetPack>> makePacks(int packs, int assets) {
    std::vector<std::shared_ptr<AssetPack>> out;
    for (int p = 0; p < packs; ++p) {
        PackWriter w;
        for (int a = 0; a < assets; ++a) {
            const std::string name = "pack" + std::to_string(p) + "/asset" + std::to_string(a);
            w.add(name, AssetKind::Text, Bytes(16, 'x'));
        }
        std::string error;
        out.push_back(AssetPack::load(w.finish(), &error));
    }
    return out;
}

// First registered pack holding the name wins: a linear walk over the packs.
const AssetPack* find(const std::vector<std::shared_ptr<AssetPack>>& packs,
                      const std::string& name) {
    for (const auto& p : packs) {
        if (p->contains(name)) {
            return p.get();
        }
    }
    return nullptr;
}

void LookupAcrossPacks(benchmark::State& state) {
    const auto packs = makePacks(20, 500);
    // Argument 0 is found in the first pack walked, 1 in the eleventh and 2 in the twentieth; 3
    // asks all 20 in vain.
    const std::string names[] = {"pack0/asset0", "pack10/asset250", "pack19/asset499",
                                 "missing/asset"};
    const std::string& name = names[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(find(packs, name));
    }
}
BENCHMARK(LookupAcrossPacks)->DenseRange(0, 3)->ArgNames({"first|middle|last|missing"});

// The same search through the registry, which builds its log lines even
// while the log output is off.
void RegistryLookupAcrossPacks(benchmark::State& state) {
    quorva::log::setEnabled(false);
    quorva::common::AssetBundleModel model;
    const auto packs = makePacks(20, 500);
    for (std::size_t i = 0; i < packs.size(); ++i) {
        auto item = std::make_shared<quorva::common::AssetBundleItem>();
        item->BundleName = "pack" + std::to_string(i);
        item->AssetBundle = packs[i];
        model.ADD("https://cdn/Android/" + item->BundleName + "1", item);
    }
    const std::string names[] = {"pack0/asset0", "pack10/asset250", "pack19/asset499",
                                 "missing/asset"};
    const std::string& name = names[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.FindBundleByAssetName(name));
    }
    // The log switch outlives this function, so it is set back for whatever runs next.
    quorva::log::setEnabled(true);
}
BENCHMARK(RegistryLookupAcrossPacks)->DenseRange(0, 3)->ArgNames({"first|middle|last|missing"});

void LoadTwoMegabytePackFromDiskCache(benchmark::State& state) {
    // The random number keeps runs from sharing a directory and meeting each other's files.
    const auto root = std::filesystem::temp_directory_path() /
                      ("quorva-bench-" + std::to_string(std::random_device{}()));
    quorva::http::FakeHttpClient http;
    PackCache cache(root, http);
    const std::string url = "http://127.0.0.1/assets/bundles/Android/big";

    // 64 clips of 32 KiB make 2 MiB of contents. The fixed seed gives the same bytes at each run.
    PackWriter w;
    std::mt19937 rng(7);
    for (int i = 0; i < 64; ++i) {
        Bytes bytes(32 * 1024);
        for (auto& b : bytes) {
            b = static_cast<std::uint8_t>(rng());
        }
        w.add("clip" + std::to_string(i), AssetKind::Audio, std::move(bytes), "ogg");
    }
    const Bytes pack = w.finish();
    // Must use the same URL and number as the requests below, or they would look for another file.
    const auto file = cache.fileFor(url, 1);
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the first request reads it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(pack.data()),
               static_cast<std::streamsize>(pack.size()));

    for (auto _ : state) {
        auto request = cache.request(url, 1);
        // A pack from anywhere but the cache would time something else. Leaving by break still
        // reaches the clean-up below.
        if (!request->pack() || !request->fromCache()) {
            quorva::bench::failCheck(state, "pack not served from the cache");
            break;
        }
        request->pack()->unload();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(pack.size()));
    // With an error code, a failed removal is ignored instead of throwing out of the benchmark.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}
BENCHMARK(LoadTwoMegabytePackFromDiskCache)->Unit(benchmark::kMillisecond);

}  // namespace
