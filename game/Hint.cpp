/*
 * Counts the hidden rows still consistent with every row scored this round, and shows that count
 * and one of those rows picked at random. Each of the 32768 possible rows is tried, keeping those
 * that pass the Easy rule of different bricks and reproduce every stored result. Hint caches that
 * list and works it out again only when the difficulty or the scored rows change. show then draws
 * its example with Hint's own generator.
 */
#include "Hint.h"

#include "Form1.h"

#include <random>

namespace tessaro {
namespace {

// One row number per possible row: eight brick kinds over five positions gives 8^5 = 32768.
constexpr int kAllRows = kBrickKinds * kBrickKinds * kBrickKinds * kBrickKinds * kBrickKinds;

// Row number n of all 32768, its bricks the base-8 digits of n, the first
// position the most significant.
Code rowNumbered(int n)
{
    Code row{};
    // Filling from the last position takes the lowest digit first: n = 83 = 1*64 + 2*8 + 3 gives
    // the row 0 0 1 2 3.
    for (int p = kCodeLength - 1; p >= 0; --p) {
        row[p] = static_cast<Byte>(n % kBrickKinds);
        n /= kBrickKinds;
    }
    return row;
}

bool allDifferent(const Code& row)
{
    // Each pair of positions is compared once, so the row 1 2 1 0 0 fails at p = 2, q = 0.
    for (int p = 0; p < kCodeLength; ++p)
        for (int q = 0; q < p; ++q)
            if (row[p] == row[q])
                return false;
    return true;
}

bool fits(const Code& candidate, const std::vector<ScoredRow>& scored)
{
    // With no rows scored yet, every candidate fits. The candidate stands in as the hidden row,
    // and the scored guess is scored against it.
    for (const ScoredRow& row : scored)
        if (!(score(candidate, row.guess) == row.result))
            return false;
    return true;
}

std::string digitsAndNames(const Code& row)
{
    std::string digits;
    std::string names;
    for (int p = 0; p < kCodeLength; ++p) {
        const char* separator = p == 0 ? "" : " ";
        digits += separator + Runtime::decimalText(row[p]);
        names += std::string(p == 0 ? "" : ", ") + kBrickNames[row[p]];
    }
    return digits + " (" + names + ")";
}

} // namespace

std::vector<Code> fittingRows(bool easy, const std::vector<ScoredRow>& scored)
{
    std::vector<Code> rows;
    for (int n = 0; n < kAllRows; ++n) {
        const Code candidate = rowNumbered(n);
        // On Hard the allDifferent test is skipped entirely.
        if ((!easy || allDifferent(candidate)) && fits(candidate, scored))
            rows.push_back(candidate);
    }
    return rows;
}

std::string hintText(std::size_t count, const Code& example)
{
    const std::string number = std::to_string(count);
    std::string text = count == 1 ? "1 hidden row fits every result of this round."
                                  : number + " hidden rows fit every result of this round.";
    // The hidden row itself always fits, so there is always one to name.
    if (count > 0)
        text += "\r\nOne of them: " + digitsAndNames(example);
    return text;
}

Hint::Hint(const Form1& form, Runtime& runtime) : form_(form), rt_(runtime) {}

Hint::Hint(const Form1& form, Runtime& runtime, std::uint64_t seed) : form_(form), rt_(runtime), random_(seed)
{
}

const std::vector<Code>& Hint::fitting()
{
    const bool easy = form_.roundIsEasy();
    const std::vector<ScoredRow>& scored = form_.rowsScoredThisRound();
    // The whole list of scored rows is compared, so scoring a new row or starting a new round both
    // force a recount.
    if (!fittingKnown_ || easy != fittingEasy_ || scored != fittingScored_) {
        fitting_ = fittingRows(easy, scored);
        fittingEasy_ = easy;
        // Kept as a copy, because the form's own list changes after this call.
        fittingScored_ = scored;
        fittingKnown_ = true;
    }
    return fitting_;
}

void Hint::show()
{
    const std::vector<Code>& rows = fitting();
    Code example{};
    // With no fitting rows, the all-zero example is never shown. This check also keeps rows.size()
    // - 1 from wrapping round to a huge upper bound.
    if (!rows.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, rows.size() - 1);
        example = rows[pick(random_)];
    }
    rt_.messageBox(hintText(rows.size(), example), BoxStyle::OkOnly, "Hint");
}

} // namespace tessaro
