// The sanitizer build stops at an index past one of Form1's arrays, even one
// that lands inside the object, where AddressSanitizer sees nothing wrong.

#include "GameFixture.h"

#include <cstddef>

namespace tessaro::testing {
namespace {

#ifdef TESSARO_CHECKED_BUILD
// An index the compiler cannot see through.
template <typename Index>
Index past(std::size_t size)
{
    volatile Index index = static_cast<Index>(size);
    return index;
}

TEST(CheckedBuildDeathTest, AnIndexPastABoardColumnStops)
{
    ScriptedRuntime rt;
    Form1 form(rt);
    // Row 32 of cell 0 would be row 0 of cell 1, still inside Form1.
    EXPECT_DEATH(form.Board[0][past<int>(form.Board[0].size())] = 1, "");
    EXPECT_DEATH(form.Secret[past<int>(form.Secret.size())] = 1, "");
    EXPECT_DEATH(form.Secret[-past<int>(1)] = 1, "");
    // The standard library's own check of the array underneath, too.
    auto& column = static_cast<std::array<Byte, Form1::kBoardRowSlots>&>(form.Board[0]);
    EXPECT_DEATH(column[past<std::size_t>(column.size())] = 1, "");
}
#endif

} // namespace
} // namespace tessaro::testing
