// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing as the dialogue and the data files see it.
#include "base/console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "tests/program_runner.h"
#include "tests/scripted_console.h"

namespace {

// The place a test's file errors name.
constexpr ErrorSite kTestSite{0, 0};

using ::testing::MatchesRegex;

TEST(KeyboardReads, EmptyLinesDoNotSatisfyANumberRead) {
  double value = 0;
  const ScriptedRun run = RunScripted("\n   \n12\n", [&](Console& c) {
    WriteText(c, "N: ");
    value = ReadRealNumber(c);
    WriteText(c, "next");
  });
  EXPECT_EQ(value, 12);
  EXPECT_EQ(run.screen, "N: \n   \n12\nnext");  // the prompt is not written again
}

TEST(KeyboardReads, TheRestOfTheLineIsDiscarded) {
  double first = 0, second = 0;
  RunScripted("3.5 metros\n7 8\n9\n", [&](Console& c) {
    first = ReadRealNumber(c);
    second = ReadRealNumber(c);
  });
  EXPECT_EQ(first, 3.5);
  EXPECT_EQ(second, 7);
}

TEST(KeyboardReads, MalformedNumbersStopWithError106) {
  for (const char* line : {"3.5metros\n", "2,5\n", "+\n", "1e\n"}) {
    const ScriptedRun run = RunScripted(line, [](Console& c) { ReadRealNumber(c); });
    EXPECT_EQ(run.Status(), 106) << line;
    EXPECT_THAT(run.screen, MatchesRegex(".*\nRuntime error 106 at [0-9A-F]{4}:[0-9A-F]{4}\\.\n"));
  }
  const ScriptedRun integer = RunScripted("2147483648\n", [](Console& c) { ReadIntegerNumber(c); });
  EXPECT_EQ(integer.Status(), 106);
}

// The note of a malformed number names the prompt it answered: the text on its row, or,
// for a value typed under a heading (the series of option 1), the heading; lines skipped or
// values read since keep the prompt they had. On standard error only, after the stop's line.
TEST(KeyboardReads, AMalformedNumberIsExplainedByItsPrompt) {
  const auto explanation = [](const std::string& keys, auto&& dialogue) {
    const ScriptedRun run = RunScripted(keys, dialogue);
    EXPECT_EQ(run.Status(), 106) << keys;
    EXPECT_EQ(run.screen.find("drenagem:"), std::string::npos);
    return run.stop ? run.stop->note : "";
  };
  EXPECT_EQ(explanation("2,5\n",
                        [](Console& c) {
                          WriteText(c, "Valor de A = ");
                          ReadRealNumber(c);
                        }),
            "drenagem: resposta a \"Valor de A =\": \"2,5\" tem virgula; use o ponto.\n");
  EXPECT_EQ(explanation("\n  \n1e\n",
                        [](Console& c) {
                          WriteText(c, "    N: ");
                          ReadRealNumber(c);
                        }),
            "drenagem: resposta a \"N:\": \"1e\" nao e um numero.\n");
  EXPECT_EQ(explanation("10\n20\nx\n",
                        [](Console& c) {
                          WriteLine(c, "Entre com os valores:");
                          for (int k = 0; k < 3; ++k) ReadRealNumber(c);
                        }),
            "drenagem: resposta a \"Entre com os valores:\": \"x\" tem letras.\n");
  EXPECT_EQ(explanation("7.5\n", [](Console& c) { ReadIntegerNumber(c); }),
            "drenagem: resposta digitada: \"7.5\" nao e inteiro.\n");
  // A long prompt is cut to leave the text and the cause whole, in 80 columns.
  const std::string prompt(100, 'P');
  const std::string cut = explanation("1,5\n", [&](Console& c) {
    WriteText(c, prompt);
    ReadRealNumber(c);
  });
  EXPECT_EQ(cut.size(), 81u);
  EXPECT_TRUE(cut.ends_with("PPP...\": \"1,5\" tem virgula; use o ponto.\n")) << cut;
}

TEST(KeyboardReads, AnswersAreWholeLinesComparedExactly) {
  std::vector<std::string> answers;
  const std::string longLine(300, 'x');
  RunScripted("s\ns \n\n  S\n" + longLine + "\nnext\n", [&](Console& c) {
    for (int k = 0; k < 6; ++k) answers.push_back(ReadAnswer(c));
  });
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_EQ(answers[0], "s");
  EXPECT_EQ(answers[1], "s ");
  EXPECT_EQ(answers[2], "");
  EXPECT_EQ(answers[3], "  S");
  EXPECT_EQ(answers[4], std::string(255, 'x'));  // at most 255; the rest is discarded
  EXPECT_EQ(answers[5], "next");
}

TEST(KeyboardReads, OneCharacterIsTheFirstOfTheLine) {
  std::string got;
  RunScripted("1abc\n x\n\n2\n", [&](Console& c) {
    for (int k = 0; k < 4; ++k) got += ReadOneCharacter(c);
  });
  EXPECT_EQ(got, std::string("1 \r2"));
}

TEST(KeyboardReads, APauseTakesOneWholeLine) {
  double value = 0;
  const ScriptedRun run = RunScripted("anything at all\n5\n", [&](Console& c) {
    WaitForEnter(c);
    value = ReadRealNumber(c);
  });
  EXPECT_EQ(value, 5);
  EXPECT_EQ(run.screen, "anything at all\n5\n");
}

TEST(KeyboardReads, CarriageReturnsOfPipedLinesAreLineEnds) {
  double value = 0;
  std::string answer;
  const ScriptedRun run = RunScripted("12\r\nS\r\n", [&](Console& c) {
    value = ReadRealNumber(c);
    answer = ReadAnswer(c);
  });
  EXPECT_EQ(value, 12);
  EXPECT_EQ(answer, "S");
  EXPECT_EQ(run.screen, "12\nS\n");
}

TEST(KeyboardReads, EndOfInputStopsTheProgram) {
  for (const char* keys : {"", "\n\n", "abc"}) {
    const ScriptedRun run = RunScripted(keys, [](Console& c) {
      ReadAnswer(c);
      ReadRealNumber(c);
    });
    EXPECT_EQ(run.Status(), kExitEndOfInput) << keys;
    EXPECT_TRUE(run.screen.ends_with("\nFim das respostas na entrada: programa encerrado.\n"));
  }
}

// Piped lines come in parts; what the reads see and what the echo shows do not depend on where
// a part ends, even when it ends between a line's CR and its LF.
TEST(KeyboardReads, LongPipedLinesReadAndEchoAsWholeLines) {
  const std::string along(10000, 'a');
  const std::string justOver = std::string(kKeyboardPart - 1, 'b') + "\r";  // CR ends a part
  const std::string atBoundary(kKeyboardPart, 'c');                         // CR starts one
  std::vector<std::string> answers;
  double value = 0;
  const ScriptedRun run =
      RunScripted(along + "\n" + justOver + "\n" + atBoundary + "\r\n12\n", [&](Console& c) {
        for (int k = 0; k < 3; ++k) answers.push_back(ReadAnswer(c));
        value = ReadRealNumber(c);
      });
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0], std::string(255, 'a'));  // at most 255; the rest is skipped, not kept
  EXPECT_EQ(answers[1], std::string(255, 'b'));
  EXPECT_EQ(answers[2], std::string(255, 'c'));
  EXPECT_EQ(value, 12);
  EXPECT_EQ(run.screen,
            along + "\n" + justOver.substr(0, kKeyboardPart - 1) + "\n" + atBoundary + "\n12\n");
}

TEST(KeyboardReads, NumbersLongerThan4096CharactersAreMalformed) {
  double value = 0;
  RunScripted(std::string(kLongestNumber - 1, '0') + "1\n",
              [&](Console& c) { value = ReadRealNumber(c); });
  EXPECT_EQ(value, 1);
  const ScriptedRun longer = RunScripted(std::string(kLongestNumber, '0') + "1\n",
                                         [](Console& c) { ReadIntegerNumber(c); });
  EXPECT_EQ(longer.Status(), 106);
  // A number without end: only what is needed is read, but the screen shows the whole line
  // the error is about, as it was typed, then the error on a row of its own.
  const std::string nines(1 << 20, '9');
  const ScriptedRun endless = RunScripted(nines + "\n", [](Console& c) { ReadRealNumber(c); });
  EXPECT_EQ(endless.Status(), 106);
  EXPECT_TRUE(endless.screen == nines + "\n" + endless.stop->line) << endless.screen.size();
}

// A stream whose reading fails as a device or the memory would.
class FailingInput : public std::streambuf {
 public:
  explicit FailingInput(bool memory) : memory_(memory) {}

 protected:
  int_type underflow() override {
    if (memory_) throw std::bad_alloc();
    throw std::ios_base::failure("read");
  }

 private:
  bool memory_;
};

TEST(KeyboardReads, AFailedReadIsNotTheEndOfTheAnswers) {
  FailingInput device(false), memory(true);
  std::istream fromDevice(&device), fromMemory(&memory);
  std::ostringstream screen;
  Console console(fromDevice, screen, ConsoleSetup{false, false});
  // The keyboard is a failing stream, which RunScripted's typed lines cannot be: StopOf takes
  // the stop.
  const std::optional<ProgramStop> stop = StopOf([&] { ReadAnswer(console); });
  ASSERT_TRUE(stop.has_value()) << "a failed read gave an answer";
  EXPECT_EQ(stop->status, kErrDiskRead);
  Console short_of_memory(fromMemory, screen, ConsoleSetup{false, false});
  EXPECT_THROW(ReadAnswer(short_of_memory), std::bad_alloc);  // the entry point's error 203
}

TEST(ScreenWrites, ClearIsAFormFeedOffATerminalAndAnAnsiSequenceOnOne) {
  std::istringstream in;
  std::ostringstream piped, terminal;
  Console off(in, piped, ConsoleSetup{false, false});
  Console on(in, terminal, ConsoleSetup{true, true});
  for (Console* c : {&off, &on}) {
    WriteText(*c, "a");
    ClearScreen(*c);
    WriteFixed(*c, 2.5, 6, 2);
    EndLine(*c);
    WriteInteger(*c, -12);
  }
  EXPECT_EQ(piped.str(), "a\f  2.50\n-12");
  EXPECT_EQ(terminal.str(), "a\x1b[2J\x1b[H  2.50\n-12");
}

// A line editor in place of the keyboard's stream: its lines are read as typed lines, the
// stream is not touched, nothing is echoed again, and its end is the end of the keyboard input.
// The tap hears every line the keyboard takes, as typed, piped or from the line editor; a
// piped line taken in parts ends with its last part.
TEST(KeyboardReads, TheAnswerTapHearsEachLineTaken) {
  struct Heard : AnswerTap {
    void LineTaken(std::string_view text, bool lineEnds) override {
      lines.push_back(std::string(text) + (lineEnds ? "|" : "+"));
    }
    std::vector<std::string> lines;
  } heard;
  const std::string along(kKeyboardPart + 5, 'a');
  std::istringstream in("\n12 x\r\n" + along + "\ns\n");
  std::ostringstream out;
  ConsoleSetup setup{false, false};
  setup.answerTap = &heard;
  Console console(in, out, setup);
  EXPECT_EQ(ReadIntegerNumber(console), 12);  // the empty line first, skipped
  ReadAnswer(console);
  EXPECT_EQ(ReadAnswer(console), "s");
  EXPECT_EQ(heard.lines,
            std::vector<std::string>(
                {"|", "12 x|", std::string(kKeyboardPart, 'a') + "+", "aaaaa|", "s|"}));

  struct Typed : LineSource {
    bool ReadLine(std::string& line) override {
      line = "3.5 m";
      return true;
    }
  } typed;
  Heard atTerminal;
  ConsoleSetup terminal{true, true};
  terminal.typedLines = &typed;
  terminal.answerTap = &atTerminal;
  Console typedConsole(in, out, terminal);
  EXPECT_EQ(ReadRealNumber(typedConsole), 3.5);
  EXPECT_EQ(atTerminal.lines, std::vector<std::string>({"3.5 m|"}));
}

TEST(KeyboardReads, AtATerminalTheLinesComeFromTheLineEditor) {
  struct Typed : LineSource {
    bool ReadLine(std::string& line) override {
      if (next == std::size(lines)) return false;
      line = lines[next++];
      return true;
    }
    const char* lines[4] = {"12 x", "s", "  ", "3.5"};
    std::size_t next = 0;
  } typed;
  std::istringstream in("99\n");
  std::ostringstream out;
  ConsoleSetup setup{true, true};
  setup.typedLines = &typed;
  Console console(in, out, setup);
  // A terminal's console with a line editor, and its keyboard stream looked at afterwards:
  // RunScripted's piped console gives neither, so StopOf takes the stop.
  const std::optional<ProgramStop> stop = StopOf([&] {
    WriteText(console, "N: ");
    EXPECT_EQ(ReadIntegerNumber(console), 12);
    EXPECT_EQ(ReadAnswer(console), "s");
    EXPECT_EQ(ReadRealNumber(console), 3.5);
    WaitForEnter(console);
  });
  ASSERT_TRUE(stop.has_value());
  EXPECT_EQ(stop->status, kExitEndOfInput);
  EXPECT_EQ(stop->line, "\nFim das respostas na entrada: programa encerrado.\n");
  EXPECT_EQ(out.str(), "N: ");
  EXPECT_EQ(in.tellg(), 0);
}

// Typed at a terminal, a malformed number is refused with its note on the screen and the row
// it was typed on written again: the value typed next is taken, the values taken before stay,
// and the line refused is no answer for the tap (a record replays its answers piped). Under a
// heading the row is empty: nothing is written but the note.
TEST(KeyboardReads, AtATerminalAMalformedNumberIsAskedAgain) {
  std::istringstream in;
  std::ostringstream out;
  ScreenRow row(*out.rdbuf());
  std::ostream screen(&row);
  // the line editor's lines, each ending its row as readline does
  struct Typed : LineSource {
    explicit Typed(ScreenRow& row) : row(row) {}
    bool ReadLine(std::string& line) override {
      if (next == lines.size()) return false;
      line = lines[next++];
      row.StartRow();
      return true;
    }
    ScreenRow& row;
    std::vector<std::string> lines = {"60", "-0,8", "-0.8", "97", "9a", "97.1", "1x", "2"};
    std::size_t next = 0;
  } typed(row);
  struct Heard : AnswerTap {
    void LineTaken(std::string_view text, bool) override { lines.emplace_back(text); }
    void LineRefused() override { lines.pop_back(); }
    std::vector<std::string> lines;
  } heard;
  ConsoleSetup setup{true, true};
  setup.typedLines = &typed;
  setup.answerTap = &heard;
  setup.row = &row;
  Console console(in, screen, setup);
  std::vector<double> values;
  std::int32_t option = 0;
  const std::optional<ProgramStop> stop = StopOf([&] {
    WriteText(console, "Valor de A = ");
    values.push_back(ReadRealNumber(console));
    WriteText(console, "Valor de B = ");
    values.push_back(ReadRealNumber(console));
    WriteLine(console, "Entre com os valores:");
    values.push_back(ReadRealNumber(console));
    values.push_back(ReadRealNumber(console));
    WriteText(console, "OPCAO: ");
    option = ReadIntegerNumber(console);
  });
  EXPECT_FALSE(stop.has_value());
  EXPECT_EQ(values, (std::vector<double>{60, -0.8, 97, 97.1}));
  EXPECT_EQ(option, 2);
  EXPECT_EQ(out.str(),
            "Valor de A = Valor de B = "
            "drenagem: resposta a \"Valor de B =\": \"-0,8\" tem virgula; use o ponto.\n"
            "Valor de B = Entre com os valores:\n"
            "drenagem: resposta a \"Entre com os valores:\": \"9a\" tem letras.\n"
            "OPCAO: drenagem: resposta a \"OPCAO:\": \"1x\" tem letras.\n"
            "OPCAO: ");
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"60", "-0.8", "97", "97.1", "2"}));
}

TEST(ScreenWrites, ATerminalKeyboardIsNotEchoedAgain) {
  std::istringstream in("7\n");
  std::ostringstream out;
  Console console(in, out, ConsoleSetup{true, true});
  WriteText(console, "? ");
  EXPECT_EQ(ReadRealNumber(console), 7);
  EXPECT_EQ(out.str(), "? ");
}

// Files are read by their bare names in a scratch folder of their own.
class FileReads : public ::testing::Test {
 protected:
  static std::vector<double> ReadValues(const std::string& name, int count) {
    TextFile file(name, kTestSite);
    std::vector<double> values;
    for (int k = 0; k < count; ++k) {
      values.push_back(ReadReal(file));
      SkipLine(file);
    }
    file.Close();
    return values;
  }
  ScratchWorkingFolder folder_{false};
};

TEST_F(FileReads, LinesSeparatorsAndEndOfData) {
  const struct {
    const char* content;
    std::vector<double> values;
  } cases[] = {
      {"1\r\n2\r\n3\r\n", {1, 2, 3}},
      {"\r\n  1\r\n\r\n2 text\r\n3\r\n4\r\n", {1, 2, 3}},  // empty lines, text after a value
      {"1\n2\n3\n", {1, 2, 3}},                            // line feeds alone
      {"1\r\n2", {1, 2, 0}},                               // the end of the file gives 0
      {"", {0, 0, 0}},
      {"1\r\n2\x1a\r\n3\r\n", {1, 2, 0}},  // code 26 ends the data; the number before it counts
      {"\t1\f\r\n\v2\r\n3", {1, 2, 3}},
  };
  for (const auto& c : cases) {
    folder_.Write("data", c.content);
    EXPECT_EQ(ReadValues("data", 3), c.values) << c.content;
  }
}

TEST_F(FileReads, NumbersAcrossLinesWithoutSkipping) {
  folder_.Write("data", "1 2\r\n\r\n 3\t4\x1a 5");
  TextFile file("data", kTestSite);
  std::vector<double> values;
  for (int k = 0; k < 6; ++k) values.push_back(ReadReal(file));
  EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 4, 0, 0}));
}

TEST_F(FileReads, FailuresAreRunTimeErrors) {
  const auto codeOf = [](auto&& action) {
    return RunScripted("", [&](Console&) { action(); }).Status();
  };
  const ScriptedRun missing = RunScripted("", [](Console&) {
    TextFile missing("missing", ErrorSite{0x1234, 0x0056});
  });
  EXPECT_EQ(missing.Status(), 2);
  EXPECT_THAT(missing.screen, MatchesRegex("Runtime error 002 at 1234:0056\\.\n"));
  std::filesystem::create_directory("folder");
  EXPECT_EQ(codeOf([] { TextFile folder("folder", kTestSite); }), 5);
  EXPECT_EQ(codeOf([] { TextFile path("nowhere/file", kTestSite); }), 2);
  folder_.Write("bad", "1\r\n\r\n 2,5\r\n");
  const ScriptedRun bad = RunScripted("", [](Console&) { ReadValues("bad", 2); });
  EXPECT_EQ(bad.Status(), 106);
  ASSERT_TRUE(bad.stop);
  EXPECT_EQ(bad.stop->note, "drenagem: bad, linha 3: \"2,5\" tem virgula; use o ponto.\n");
}

}  // namespace
