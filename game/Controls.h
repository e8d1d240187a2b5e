#pragma once

// The properties of the window's controls that belong to the game's state.
// Each keeps the last value written to it and reads back exactly that value;
// the window only shows them.

#include "Runtime.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <optional>
#include <string>

namespace tessaro {

// A fixed-size array indexed the way the game counts: by an int from 0, as
// the window reports a clicked control and as rows, cells, positions and
// bricks are worked out. An index outside it is a programming error.
template <typename T, std::size_t N>
struct IndexedArray : std::array<T, N> {
    constexpr T& operator[](int index) { return std::array<T, N>::operator[](slot(index)); }
    constexpr const T& operator[](int index) const { return std::array<T, N>::operator[](slot(index)); }

private:
    static constexpr std::size_t slot(int index)
    {
        assert(index >= 0 && static_cast<std::size_t>(index) < N && "index outside the array");
        return static_cast<std::size_t>(index);
    }
};

// The bricks, by brick index.
inline constexpr Byte kEmptyTile = 0;
inline constexpr Byte kRed = 1;
inline constexpr Byte kBlue = 2;
inline constexpr Byte kGreen = 3;
inline constexpr Byte kYellow = 4;
inline constexpr Byte kBlack = 5;
inline constexpr Byte kWhite = 6;
inline constexpr Byte kMagenta = 7;
inline constexpr int kBrickKinds = 8;

// What each brick is called when named to the player.
inline constexpr IndexedArray<const char*, kBrickKinds> kBrickNames{
    {"empty tile", "red", "blue", "green", "yellow", "black", "white", "magenta"}};

// The board: 16 rows of 5 cells; cell (row r, cell c) is control r * 5 + c.
inline constexpr int kRows = 16;
inline constexpr int kCellsPerRow = 5;
inline constexpr int kBoardCells = kRows * kCellsPerRow;
inline constexpr int kCodeLength = 5;

// The difficulty levels: 0 Easy, 1 Hard.
inline constexpr int kLevels = 2;

constexpr int rowOf(int index)
{
    return index / kCellsPerRow;
}
constexpr int cellOf(int index)
{
    return index % kCellsPerRow;
}
constexpr int cellIndex(int row, int cell)
{
    return row * kCellsPerRow + cell;
}
// A row as the player counts it: row 1 at the bottom, where play starts.
constexpr int playerRow(int row)
{
    return kRows - row;
}

// An image control: the brick whose picture it shows (none before the game
// gives it one) and whether it is visible.
struct Image {
    std::optional<Byte> picture;
    bool visible = true;
};

// A label: its caption, its text colour and its font size in points; an
// empty colour or size is the platform's standard one.
struct Label {
    std::string caption;
    std::optional<Rgb> foreColor;
    std::optional<int> fontSize;
};

struct Button {
    bool enabled = true;
};

struct MenuItem {
    bool checked = false;
};

} // namespace tessaro
