#pragma once

// A started game on a scripted runtime, with the game procedures opened up
// for tests, and one check of everything that must hold between two clicks.

#include "Form1.h"
#include "Rows.h"
#include "ScriptedRuntime.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tessaro::testing {

class Form1Probe : public Form1 {
public:
    using Form1::Form1;
    using Form1::NytSpil;
    using Form1::Tjeck;
    using Form1::ValgFarver;
};

// Every rule that holds whenever no handler is running, once Load has run.
::testing::AssertionResult invariantsHold(const Form1& form);

// Reads "Np Mc" back as its two numbers; false when the text is no result caption.
bool parseResult(const std::string& caption, int& black, int& white);

class StartedGame : public ::testing::Test {
protected:
    // Starts the game; `code` scripts the draws of the first round's hidden code.
    void start(std::initializer_list<int> code = {})
    {
        rt.scriptDraws(code);
        form.Form_Load();
    }

    // Fills the row in play through the palette and the board, as a player does.
    void fillRow(const Row& bricks)
    {
        testing::fillRow(
            form, bricks, [this](int k) { form.ImgBriker_Click(k); },
            [this](int i) { form.imgBrix_Click(i); });
    }

    // Fills the row in play and submits it; returns the caption it scored.
    std::string submit(const Row& bricks)
    {
        const int row = form.CurRow;
        fillRow(bricks);
        form.cmdOK_Click();
        return form.lblBr[row].caption;
    }

    Row secret() const { return secretOf(form); }

    ScriptedRuntime rt;
    Form1Probe form{rt, AboutInfo{"Tessaro 1.0", "Made by the Tessaro developers", "tessaro@example.org",
                                  "https://tessaro.example.org"}};
};

} // namespace tessaro::testing
