// The sanitizer build stops at an index past one of Form1's arrays, even one
// that lands inside the object, where AddressSanitizer sees nothing wrong.

#include "GameFixture.h"

#include <cstddef>

namespace tessaro::testing {
namespace {

#ifdef TESSARO_CHECKED_BUILD
// An index the compiler cannot see through.
std::size_t past(std::size_t size)
{
    volatile std::size_t index = size;
    return index;
}

TEST(CheckedBuildDeathTest, AnIndexPastABoardColumnStops)
{
    ScriptedRuntime rt;
    Form1 form(rt);
    // Row 32 of cell 0 would be row 0 of cell 1, still inside Form1.
    EXPECT_DEATH(form.Board[0][past(form.Board[0].size())] = 1, "");
    EXPECT_DEATH(form.Secret[past(form.Secret.size())] = 1, "");
}
#endif

} // namespace
} // namespace tessaro::testing
