// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The line editor at a pseudo-terminal: the keys of a typed answer and the line they give.
#include "base/line_editor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <sstream>
#include <string>
#include <thread>

#include "tests/pseudo_terminal.h"

namespace {

class TypedAnswers : public PseudoTerminal {
 protected:
  void SetUp() override {
    PseudoTerminal::SetUp();
    if (IsSkipped()) return;
    setenv("TERM", "xterm", 1);
    keys_ = fdopen(dup(slave_), "r");
    screen_ = fdopen(dup(slave_), "w");
    ASSERT_NE(keys_, nullptr);
    ASSERT_NE(screen_, nullptr);
    editor_.emplace(keys_, screen_, row_);
  }
  void TearDown() override {
    editor_.reset();
    if (keys_ != nullptr) std::fclose(keys_);
    if (screen_ != nullptr) std::fclose(screen_);
    PseudoTerminal::TearDown();
  }
  // The prompt as the program writes it, then the answer typed at it, in parts with a pause
  // between them; what reaches the screen is in shown_. The keys are typed once the editor has
  // the terminal (out of its line mode), as a user types them at the prompt.
  std::optional<std::string> Answer(const std::string& prompt, const std::string& keys,
                                    const std::string& afterAPause = "") {
    std::ostream(&row_) << prompt << std::flush;
    std::thread user([&] {
      for (int k = 0; k < 5000 && (LocalModes() & ICANON) != 0; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      Type(keys);
      if (afterAPause.empty()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
      Type(afterAPause);
    });
    std::string line;
    const bool typed = editor_->ReadLine(line);
    user.join();
    shown_ = Pending(master_, 0);  // the editor has written all it writes before it returns
    if (!typed) return std::nullopt;
    return line;
  }
  std::stringbuf program_;
  ScreenRow row_{program_};
  std::FILE* keys_ = nullptr;
  std::FILE* screen_ = nullptr;
  std::optional<LineEditor> editor_;
  std::string shown_;
};

TEST_F(TypedAnswers, KeysThatCorrectTheLine) {
  struct Case {
    const char* keys;
    const char* line;
  };
  const Case cases[] = {
      {"55\x1b"
       "100\r",
       "5500"},  // Alt and 1 (sent together) type nothing
      {"12\x1b\x7f"
       "3\r",
       "123"},  // nor does Alt and Backspace
      {"123\x15"
       "7\r",
       "7"},                                 // so does Ctrl-U
      {"0.6\x1b[D\x1b[D\x1b[D-\r", "-0.6"},  // Left
      {"12\x7f"
       "0\r",
       "10"},             // Backspace, as DEL ...
      {"12\b0\r", "10"},  // ... and as Ctrl-H
      {"0.6\x1b[H-\x1b[F"
       "5\r",
       "-0.65"},  // Home and End
      {"0.6\x1bOH-\x1bOF"
       "5\r",
       "-0.65"},  // the same in application mode
      {"0.6\x1b[1~-\x1b[4~"
       "5\r",
       "-0.65"},                                               // the same on the Linux console
      {"90.6\x1b[H\x1b[3~\r", "0.6"},                          // Delete
      {"10.6\x1b[D\x1b[D\x1b[D\x1b[D\x1b[C\x1b[3~\r", "1.6"},  // Right
      {"12\x1b[D\x04\r", "1"},                                 // Ctrl-D inside a line deletes
      {"4\x1bOP\x1b[5~\x1b[2~\x1b[15;2~"
       "2\r",
       "42"},                               // other keys' sequences are dropped
      {"5\x1b[\r", "5"},                    // a sequence cut short is dropped
      {"1\x01\x02\x0b\t2\r", "12"},         // other control keys type nothing
      {"\x1bOq\x1bOn\x1bOv\x1bOM", "1.6"},  // the keypad in application mode
      {"\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Answer("Valor de A = ", c.keys), c.line) << c.keys;
}

// In the C locale, whose character set is ASCII, the two bytes of a UTF-8 letter cannot be
// edited as one character, so they are refused (the bell) and never reach the line, which then
// holds what the screen shows.
TEST_F(TypedAnswers, InTheCLocaleBytesAbove127AreRefused) {
  const std::string before = setlocale(LC_CTYPE, nullptr);
  const char* const allBefore = getenv("LC_ALL");
  const std::string all = allBefore == nullptr ? "" : allBefore;
  setenv("LC_ALL", "C", 1);  // the editor takes its locale from the environment, as readline does
  editor_.emplace(keys_, screen_, row_);
  EXPECT_EQ(Answer("Valor de A = ", "5\xC3\xA1\r"), "5");
  EXPECT_EQ(shown_.find('\xC3'), std::string::npos);
  EXPECT_EQ(Answer("Valor de A = ", "5\xC3\xA1\x7f\r"), "");
  EXPECT_EQ(Answer("Valor de A = ",
                   "5\xC3\xA1\x7f\x7f"
                   "7\r"),
            "7");
  if (allBefore == nullptr) {
    unsetenv("LC_ALL");
  } else {
    setenv("LC_ALL", all.c_str(), 1);
  }
  setlocale(LC_CTYPE, before.c_str());
}

TEST_F(TypedAnswers, TheProgramsPromptIsNotWrittenAgain) {
  EXPECT_EQ(Answer("Valor de A = ", "7\r"), "7");
  EXPECT_EQ(shown_, "7\r\n");
  EXPECT_EQ(row_.Text(), "");  // the answer ended the row
}

TEST_F(TypedAnswers, UpAndDownRecallTheAnswersOfTheRun) {
  EXPECT_EQ(Answer("N: ", "1\r"), "1");
  EXPECT_EQ(Answer("N: ", "2\r"), "2");
  EXPECT_EQ(Answer("N: ", "\x1b[A\r"), "2");  // remembered once, not twice in a row
  EXPECT_EQ(Answer("N: ", "\x1b[A\x1b[A\x1b[B\r"), "2");
  EXPECT_EQ(Answer("N: ", "\x1b[A\x1b[A\r"), "1");
  EXPECT_EQ(Answer("N: ", "\x1bOA\x1bOA\r"), "2");  // after 1, 2, 1
}

TEST_F(TypedAnswers, CtrlDOnAnEmptyLineIsTheEndOfTheKeyboard) {
  EXPECT_EQ(Answer("N: ", "\x04"), std::nullopt);
  EXPECT_EQ(Answer("N: ", "12\x7f\x7f\x04"), std::nullopt);
}

// An Esc alone is told from the start of a key's sequence by the pause after it.
TEST_F(TypedAnswers, AnEscAloneErasesTheLine) {
  EXPECT_EQ(Answer("N: ", "55\x1b", "100\r"), "100");
  EXPECT_EQ(Answer("N: ", "55\x1b", "[D9\r"), "[D9");  // after the pause, not a Left key
}

}  // namespace
