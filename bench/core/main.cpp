// core_bench: the game's own work, without the window: a new round
// (NytSpil), scoring one guess against the code, a whole round of 16
// guesses made the way a player makes them (palette, board cell, five times;
// then O.K.), and the hint.

#include "Form1.h"
#include "Hint.h"
#include "Scoring.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace tessaro;

// Boxes are answered at once, the beep is silent, and the random numbers come
// from a fixed seed so every run plays the same rounds.
class BenchRuntime : public Runtime {
public:
    Answer messageBox(const std::string&, BoxStyle style, const std::string&) override
    {
        ++boxes;
        return style == BoxStyle::YesNo ? Answer::Yes : Answer::Ok;
    }
    void beep() override {}
    void reseed() override {}
    double nextRandom() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

    int boxes = 0;

private:
    std::mt19937_64 engine_{20261211};
};

class Game : public Form1 {
public:
    explicit Game(Runtime& rt) : Form1(rt, AboutInfo{"Tessaro", "bench", "", ""}) {}
    using Form1::NytSpil;
};

void setLevel(Game& game, int level)
{
    game.mnuLevel[0].checked = level == 0;
    game.mnuLevel[1].checked = level == 1;
}

// Guesses of five bricks each, drawn once from a fixed seed.
std::vector<Code> guesses(std::size_t count)
{
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> brick(0, kBrickKinds - 1);
    std::vector<Code> all(count);
    for (auto& g : all)
        for (Byte& b : g)
            b = static_cast<Byte>(brick(gen));
    return all;
}

bool isCaption(const std::string& s)
{
    // "Np Mc" with N + M at most five.
    return s.size() == 5 && s[0] >= '0' && s[0] <= '5' && s[1] == 'p' && s[2] == ' ' && s[3] >= '0' &&
           s[3] <= '5' && s[4] == 'c' && (s[0] - '0') + (s[3] - '0') <= 5;
}

void BM_NytSpil(benchmark::State& state)
{
    BenchRuntime rt;
    Game game(rt);
    game.Form_Load();
    setLevel(game, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game.NytSpil();
        benchmark::DoNotOptimize(game.Secret.data());
        benchmark::ClobberMemory();
    }
    if (game.Tries != 1 || game.CurRow != kRows - 1 || game.lblBr[kRows - 1].caption != "Next")
        state.SkipWithError("NytSpil did not leave a fresh round");
    if (state.range(0) == 0)
        for (int p = 0; p < kCodeLength; ++p)
            for (int q = 0; q < p; ++q)
                if (game.Secret[p] == game.Secret[q])
                    state.SkipWithError("an Easy code repeats a brick");
}
BENCHMARK(BM_NytSpil)->ArgName("hard")->Arg(0)->Arg(1);

void BM_Score(benchmark::State& state)
{
    BenchRuntime rt;
    Game game(rt);
    game.Form_Load();
    Code hidden{};
    for (int p = 0; p < kCodeLength; ++p)
        hidden[p] = game.Secret[p];
    const auto rows = guesses(256);
    std::size_t k = 0;
    Score result;
    for (auto _ : state) {
        result = score(hidden, rows[k++ & 255]);
        benchmark::DoNotOptimize(result);
    }
    if (result.black + result.white > kCodeLength)
        state.SkipWithError("the score counts more bricks than a guess holds");
}
BENCHMARK(BM_Score);

void BM_RoundOf16Guesses(benchmark::State& state)
{
    BenchRuntime rt;
    Game game(rt);
    game.Form_Load();
    setLevel(game, static_cast<int>(state.range(0)));
    const auto rows = guesses(16 * 64);
    std::size_t k = 0;
    for (auto _ : state) {
        game.mnuNytSpil_Click();
        for (int guess = 0; guess < kRows; ++guess) {
            const auto& g = rows[k++ % rows.size()];
            for (int c = 0; c < kCellsPerRow; ++c) {
                game.ImgBriker_Click(g[c]);
                game.imgBrix_Click(cellIndex(game.CurRow, c));
            }
            game.cmdOK_Click();
        }
        benchmark::DoNotOptimize(game.lblBr.data());
        benchmark::ClobberMemory();
    }
    // Sixteen guesses go all the way round the board to the bottom row again.
    if (game.Tries != 1 + kRows || game.CurRow != kRows - 1)
        state.SkipWithError("the round did not take sixteen guesses");
    for (int r = 0; r < kRows; ++r)
        if (r != game.CurRow && !isCaption(game.lblBr[r].caption))
            state.SkipWithError("a guessed row has no result caption");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RoundOf16Guesses)->ArgName("hard")->Arg(0)->Arg(1);

// The hint key. The first press after a row is scored checks every candidate
// row against the rows scored so far; presses after it pick again from the
// rows already found. Both show the box (answered at once). Nothing scored is
// the case where every row fits and all of them are listed.
void playRows(Game& game, int level, int count)
{
    setLevel(game, level);
    game.NytSpil();
    for (const Code& g : guesses(static_cast<std::size_t>(count))) {
        for (int c = 0; c < kCellsPerRow; ++c) {
            game.ImgBriker_Click(g[c]);
            game.imgBrix_Click(cellIndex(game.CurRow, c));
        }
        game.cmdOK_Click();
    }
}

void BM_HintFirstPress(benchmark::State& state)
{
    BenchRuntime rt;
    Game game(rt);
    game.Form_Load();
    playRows(game, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::size_t fitting = 0;
    for (auto _ : state) {
        fitting = fittingRows(game.roundIsEasy(), game.rowsScoredThisRound()).size();
        benchmark::DoNotOptimize(fitting);
    }
    if (fitting == 0)
        state.SkipWithError("not even the hidden row fits");
    state.counters["fitting"] = static_cast<double>(fitting);
}
BENCHMARK(BM_HintFirstPress)
    ->ArgNames({"hard", "scored"})
    ->ArgsProduct({{0, 1}, {0, 1, 4}})
    ->Unit(benchmark::kMicrosecond);

void BM_HintNextPress(benchmark::State& state)
{
    BenchRuntime rt;
    Game game(rt);
    game.Form_Load();
    playRows(game, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Hint hint(game, rt, 1);
    hint.show();
    const int boxes = rt.boxes;
    for (auto _ : state)
        hint.show();
    if (rt.boxes - boxes != static_cast<int>(state.iterations()))
        state.SkipWithError("a hint showed no box");
}
BENCHMARK(BM_HintNextPress)->ArgNames({"hard", "scored"})->ArgsProduct({{0, 1}, {0, 1, 4}});

} // namespace

BENCHMARK_MAIN();
