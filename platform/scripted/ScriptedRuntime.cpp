/*
 * Implements the test runtime: each call adds to the public event log and counters, boxes take
 * answers from a queue, and draws take scripted values before falling back to a fixed-seed
 * generator.
 */
#include "ScriptedRuntime.h"

#include "ClockRandom.h"

#include <ostream>
#include <stdexcept>
#include <string>

namespace tessaro {

void PrintTo(BoxStyle style, std::ostream* out)
{
    // A value outside the three styles matches no case and prints only its code in parentheses.
    switch (style) {
    case BoxStyle::OkOnly:
        *out << "OkOnly";
        break;
    case BoxStyle::YesNo:
        *out << "YesNo";
        break;
    case BoxStyle::Information:
        *out << "Information";
        break;
    }
    *out << " (" << static_cast<int>(style) << ")";
}

void PrintTo(Answer answer, std::ostream* out)
{
    switch (answer) {
    case Answer::None:
        *out << "None";
        break;
    case Answer::Ok:
        *out << "Ok";
        break;
    case Answer::Yes:
        *out << "Yes";
        break;
    case Answer::No:
        *out << "No";
        break;
    }
    *out << " (" << static_cast<int>(answer) << ")";
}

Answer ScriptedRuntime::messageBox(const std::string& text, BoxStyle style, const std::string& title)
{
    if (!isBoxStyle(style))
        throw std::invalid_argument("no message box style: " + std::to_string(static_cast<int>(style)));
    // The default is overwritten by any queued answer without checking it against the buttons, so
    // Yes can answer an OkOnly box.
    Answer answer = style == BoxStyle::YesNo ? Answer::No : Answer::Ok;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    // The box is recorded and logged before onBox runs, so the hook already sees it in boxes and
    // events.
    boxes.push_back({text, style, title, answer});
    events.push_back(Event::Box);
    if (onBox)
        onBox(boxes.back());
    return answer;
}

void ScriptedRuntime::beep()
{
    ++beeps;
    events.push_back(Event::Beep);
    if (onBeep)
        onBeep();
}

void ScriptedRuntime::reseed()
{
    ++reseeds;
    events.push_back(Event::Reseed);
}

double ScriptedRuntime::nextRandom()
{
    ++draws;
    events.push_back(Event::Draw);
    // The fallback advances only on unscripted draws, so its sequence after the queue empties does
    // not depend on how many values were scripted.
    if (randoms_.empty())
        return ClockRandom::unitFromBits(fallback_());
    const double value = randoms_.front();
    randoms_.pop_front();
    return value;
}

void ScriptedRuntime::answerNext(std::initializer_list<Answer> answers)
{
    answers_.insert(answers_.end(), answers);
}

void ScriptedRuntime::scriptRandoms(std::initializer_list<double> values)
{
    for (double value : values) {
        // Written as a negated range test so that NaN also throws.
        if (!(value >= 0.0 && value < 1.0))
            throw std::invalid_argument("a random number must lie in [0, 1)");
        randoms_.push_back(value);
    }
}

void ScriptedRuntime::scriptDraws(std::initializer_list<int> bricks)
{
    // The game draws a brick as eight times a random number, rounded down.
    constexpr int kBrickKinds = 8;
    for (int brick : bricks) {
        if (brick < 0 || brick >= kBrickKinds)
            throw std::invalid_argument("a brick index lies in 0..7");
        // The middle of the brick's eighth of [0, 1).
        randoms_.push_back((brick + 0.5) / kBrickKinds);
    }
}

} // namespace tessaro
