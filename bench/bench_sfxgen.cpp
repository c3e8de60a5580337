/*
 * Times clip rendering in two ways: all clips in one pass per iteration, and a single music clip
 * picked by the benchmark's argument. The clip list is fetched before the timed loop, so the loop
 * measures rendering alone.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "ClipGenerator.h"

namespace {

// The build runs the whole generation every time the tool changes; it should stay a matter of seconds.
void BM_RenderEveryClip(benchmark::State& state) {
    const auto clips = sfxgen::ClipGenerator::Clips();
    for (auto _ : state) {
        for (const auto& clip : clips) benchmark::DoNotOptimize(sfxgen::ClipGenerator::Render(clip).samples().data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(clips.size()));
}
BENCHMARK(BM_RenderEveryClip)->Unit(benchmark::kMillisecond);

void BM_RenderOneMusicLoop(benchmark::State& state) {
    std::vector<sfxgen::Clip> music;
    for (const auto& clip : sfxgen::ClipGenerator::Clips()) {
        if (clip.music) music.push_back(clip);
    }
    // at() throws when the argument passes the end of the list, so DenseRange(0, 4) below needs at
    // least five music clips.
    const sfxgen::Clip& clip = music.at(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(sfxgen::ClipGenerator::Render(clip).samples().data());
    state.SetLabel(clip.name);
}
BENCHMARK(BM_RenderOneMusicLoop)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
