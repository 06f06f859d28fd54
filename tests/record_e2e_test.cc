// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation record as a reviewer meets it: sessions run with --memorial, their records
// compared with the golden records of tests/records/ (the date, time, folder and version made
// fixed), each golden record replayed with --refazer, edited copies caught and named, and the
// record refused or cut off when the disk or the folder will not take it. The screens, statuses
// and abc are those of the same session without a record.
//
// Where the golden figures come from: the catchments are the worked examples of the FAA and
// California formulas (Ti 9.222 and 23.490 min, Q 1722.482 and 2536.818 l/s) and the FAA floor
// (D = 10 m: 5.000 min, 164.556 mm/h, so 41139.000 l/s for 100 ha with C = 0.9, by hand); the
// gallery, rectangular and trapezoidal trials of D or b = 0.8 m are the sections' worked examples
// (V 1.891396, 1.599561 and 1.622965 m/s), the gallery ending at the worked example of the end
// of a reach (A = 40, B = -0.75, C = 0.25, Ti = 15 min: tc 15.881 min, i 65.827 mm/h); the
// contributions are the driver's worked example (Q 0.5269 m3/s, 526.923 l/s, Ti 15.000 min);
// the rainfall equation is the series checked in python3 by the option's own tests (A 87.3748).
// The Froude numbers were worked by hand from the screens' V and h: rectangle
// 1.599561 / sqrt(9.81 * 0.391) = 0.817 (in the unstable band); the too-small gallery's Qmax
// and Qp are the capacity of its screen. Regenerate with tools/regenerate_golden.sh only after
// checking the differences by hand.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "record/record_reader.h"
#include "record/sections.h"
#include "tests/golden.h"
#include "tests/menu_answers.h"
#include "tests/program_runner.h"
#include "tests/screen_pages.h"

namespace {

const std::string kSeries = "83.5\n112.0\n96.4\n140.2\n78.9\n105.3\n121.7\n99.0\n88.6\n131.8\n";
const std::string kKept = "  60.0000\r\n  -0.8000\r\n   0.2000\r\n";
const std::string kEndOfReachExample = "  40.0000\r\n  -0.7500\r\n   0.2500\r\n";

struct RecordedSession {
  const char* name;  // of the golden record, tests/records/NAME.md
  const char* abc;   // abc before the session, nullptr for none
  std::string answers;
};

const std::vector<RecordedSession>& Sessions() {
  static const std::vector<RecordedSession> sessions{
      // option 2, constants typed: the FAA catchment, then the California one
      {"catchments", nullptr,
       MenuChoice(Option::kCatchment) +
           "1\n60\n-0.8\n0.2\n200\n1\n0.9\n50000\ns\n1000\n3\n0.5\n10\n200000\nN\n" + Quit()},
      // option 2, constants kept: 100 ha, beyond the rational method's usual range
      {"large_catchment", kKept.c_str(),
       MenuChoice(Option::kCatchment) + "2\n10\n2\n0.9\n1000000\nN\n" + Quit()},
      // option 3, one catchment: a gallery too small, then D = 0.8 m
      {"gallery", kEndOfReachExample.c_str(),
       MenuChoice(Option::kConduit) +
           "2\nS\n0.5\n15\n100\n\n0.013\nG\n0.005\n0.3\nS\n0.8\n\n\n\nN\nN\n\n" + Quit()},
      // option 3, one catchment, rectangular ditch: Froude in the unstable band
      {"rectangular", kKept.c_str(),
       MenuChoice(Option::kConduit) + "2\nS\n0.5\n15\n150\n\n0.015\nR\n0.8\n0.005\n\n\n\nN\nN\n\n" +
           Quit()},
      // option 3, three contributions, trapezoidal ditch
      {"contributions", kKept.c_str(),
       MenuChoice(Option::kConduit) +
           "2\nN\n3\n0.30\n120\n10\n0.20\n100\n15\n0.10\n130\n8\n\n150\n\n0.015\nT\n0.8\n0.005\n"
           "\n\n\nN\nN\n\n" +
           Quit()},
      // option 1, then option 4
      {"rainfall", nullptr,
       MenuChoice(Option::kRainfallEquation) + "10\n" + kSeries + "D\n25\n\n" + Quit()},
  };
  return sessions;
}

std::string SourceFile(const std::string& name) { return ReadSourceFile(name).value_or(""); }

// The record with each complete section's end marker written again for its text as it stands
// now (a heading renumbered or re-dated by the test): what a hand that knows SHA-256 does.
std::string Remarked(std::string text) {
  for (const RecordedSection& section : ReadRecord(text).sections) {
    if (!section.complete) continue;
    const std::size_t end = text.find(section.text) + section.text.size();
    text.replace(end, text.find('\n', end) + 1 - end, SectionEnd(section.number, section.text));
  }
  return text;
}

// The record with what changes from run to run made fixed: one time for the session and every
// section, the session's id, the folder, the version; so the end markers (which cover the
// headings) are written again for it.
std::string Normalised(const std::string& record) {
  std::string text =
      std::regex_replace(record, std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}"),
                         "2026-12-24 10:00:00 +0000");
  text = std::regex_replace(text, std::regex("( · sessão |\\()[0-9a-f]{12}\\b"), "$1SESSAO");
  text = std::regex_replace(text, std::regex("\\| Pasta de trabalho \\| `[^`]*` \\|"),
                            "| Pasta de trabalho | `PASTA` |");
  text = std::regex_replace(text, std::regex("\\| Programa \\| drenagem [^ |]+ \\|"),
                            "| Programa | drenagem X.Y.Z |");
  for (const RecordedSection& section : ReadRecord(text).sections) {
    if (!section.complete) continue;
    const std::size_t end = text.find(section.text) + section.text.size();
    text.replace(end, text.find('\n', end) + 1 - end, SectionEnd(section.endNumber, section.text));
  }
  return text;
}

ProgramRun RunRecorded(const RecordedSession& session, const ScratchFolder& folder) {
  if (session.abc != nullptr) folder.Write("abc", session.abc);
  return RunProgram(session.answers, folder, 60, {}, {"--memorial", "memorial.md"});
}

ProgramRun Replay(const ScratchFolder& folder, const std::string& record,
                  const std::vector<std::string>& more = {}) {
  std::vector<std::string> arguments{"--refazer", record};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return RunProgram("", folder, 120, {}, arguments);
}

TEST(CalculationRecord, EachSessionWritesItsGoldenRecordAndTheSameScreens) {
  const bool write = RegeneratingGolden();
  for (const RecordedSession& session : Sessions()) {
    SCOPED_TRACE(session.name);
    ScratchFolder plain;
    if (session.abc != nullptr) plain.Write("abc", session.abc);
    const ProgramRun without = RunProgram(session.answers, plain);
    ScratchFolder folder;
    const ProgramRun with = RunRecorded(session, folder);
    EXPECT_EQ(with.status, without.status);
    EXPECT_EQ(with.output, without.output);
    EXPECT_EQ(folder.Read("abc"), plain.Read("abc"));
    const std::string golden = std::string("tests/records/") + session.name + ".md";
    const std::string record = Normalised(folder.Read("memorial.md"));
    if (write) WriteSourceFile(golden, record);
    EXPECT_EQ(record, SourceFile(golden));
  }
}

// The figure beside the record: "obra-secao-N.svg" for "obra.md", "obra.secao-N.svg" for
// "obra", so that the two records never share a figure.
TEST(CalculationRecord, TheRainfallSectionHasItsFigureBeside) {
  const struct {
    const char* record;
    const char* figure;
  } cases[] = {{"memorial.md", "memorial-secao-1.svg"}, {"memorial", "memorial.secao-1.svg"}};
  ScratchFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    ASSERT_EQ(
        RunProgram(Sessions().back().answers, folder, 60, {}, {"--memorial", c.record}).status, 0);
    const std::string svg = folder.Read(c.figure);
    EXPECT_THAT(svg, ::testing::StartsWith("<?xml"));
    EXPECT_THAT(svg, ::testing::HasSubstr("Duração t (min)"));
    EXPECT_THAT(svg, ::testing::HasSubstr("Intensidade i (mm/h)"));
    EXPECT_THAT(svg, ::testing::HasSubstr("202.36 mm/h"));  // i6 of the screen, a fitted point
    EXPECT_THAT(folder.Read(c.record), ::testing::HasSubstr(std::string("](") + c.figure + ")"));
  }
  EXPECT_EQ(folder.Names().size(), 8u);  // the three data tables, abc, two records, two figures
}

// Files planted at the record's and at the figure's names in a shared folder: a link to a file of
// the user's (the record's link owned by another user) and a FIFO. Each is refused with its line
// and nothing is written through it: the link's target stays as it was, nothing waits on the
// FIFO, and no section is written.
TEST(CalculationRecord, AFilePlantedAtTheRecordsOrTheFiguresNameIsNeverWrittenThrough) {
  const struct {
    const char* what;
    const char* name;
    bool fifo;
    int status;
    const char* line;
  } cases[] = {
      {"a link at the record's name", "memorial.md", false, 212,
       "drenagem: o memorial memorial.md nao pode ser aberto: e um link simbolico de\n"
       "  outro usuario.\n"},
      {"a FIFO at the record's name", "memorial.md", true, 212,
       "drenagem: o memorial memorial.md nao pode ser aberto: nao e um arquivo comum.\n"},
      {"a link at the figure's name", "memorial-secao-1.svg", false, 213,
       "drenagem: a figura memorial-secao-1.svg nao pode ser escrita: ha nesse nome um\n"
       "  link ou um arquivo especial; nada foi escrito.\n"},
      {"a FIFO at the figure's name", "memorial-secao-1.svg", true, 213,
       "drenagem: a figura memorial-secao-1.svg nao pode ser escrita: ha nesse nome um\n"
       "  link ou um arquivo especial; nada foi escrito.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    folder.Write("alvo.txt", "intacto\n");
    if (c.fifo) {
      ASSERT_EQ(mkfifo(folder.File(c.name).c_str(), 0666), 0);
    } else {
      ASSERT_EQ(symlink("alvo.txt", folder.File(c.name).c_str()), 0);
      // Another user's link: only root can give it one.
      if (c.status == 212 &&
          (geteuid() != 0 || lchown(folder.File(c.name).c_str(), 65534, 65534) != 0)) {
        continue;
      }
    }
    const ProgramRun run = RunRecorded(Sessions().back(), folder);
    EXPECT_EQ(run.status, c.status);
    EXPECT_THAT(run.output, ::testing::EndsWith(c.line));
    EXPECT_EQ(folder.Read("alvo.txt"), "intacto\n");
    struct stat planted {};
    ASSERT_EQ(lstat(folder.File(c.name).c_str(), &planted), 0);
    EXPECT_TRUE(c.fifo ? S_ISFIFO(planted.st_mode) : S_ISLNK(planted.st_mode));
    if (c.status == 213) {
      EXPECT_EQ(folder.Read("memorial.md").find("## Seção"), std::string::npos);
    }
  }
}

// Each golden record replays equal where its session ran (the rainfall curve's figure beside
// it), and leaves the folder as it was.
TEST(CalculationRecord, EveryGoldenRecordReplaysEqual) {
  for (const RecordedSession& session : Sessions()) {
    SCOPED_TRACE(session.name);
    ScratchFolder folder;
    ASSERT_EQ(RunRecorded(session, folder).status, 0);
    folder.Write("memorial.md", SourceFile(std::string("tests/records/") + session.name + ".md"));
    const std::vector<std::string> before = folder.Names();
    const ProgramRun run = Replay(folder, "memorial.md");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> lines = TextLines(run.output);
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines) EXPECT_THAT(line, ::testing::EndsWith(": igual"));
    EXPECT_EQ(folder.Names(), before);
  }
}

struct Edit {
  const char* what;
  const char* from;
  const char* to;
  const char* said;  // in the section's line
};

TEST(CalculationRecord, AnEditedRecordIsCaughtAndTheFieldNamed) {
  const std::string golden = SourceFile("tests/records/catchments.md");
  const Edit edits[] = {
      {"a result", "| Vazão Q | 1722.482 | l/s |", "| Vazão Q | 1722.000 | l/s |",
       "difere em «Vazão Q (l/s)»: registrado 1722.000, refeito 1722.482"},
      {"an answer", "```text\n2\n1\n60\n-0.8\n0.2\n200\n", "```text\n2\n1\n60\n-0.8\n0.2\n201\n",
       "difere em «Distância D do ponto mais remoto à entrada (m)»: registrado 200, refeito 201"},
      {"a check", "| 5.0000 ha | ≤ 80.00 ha | padrão do programa | atende |",
       "| 5.0000 ha | ≤ 80.00 ha | padrão do programa | NÃO ATENDE |",
       "registrado NÃO ATENDE, refeito atende"},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.what);
    const std::size_t at = golden.find(edit.from);
    ASSERT_NE(at, std::string::npos);
    std::string edited = golden;
    edited.replace(at, std::string(edit.from).size(), edit.to);
    ScratchFolder folder;
    folder.Write("editado.md", edited);
    const ProgramRun run = Replay(folder, "editado.md");
    EXPECT_EQ(run.status, 214);
    const std::vector<std::string> lines = TextLines(run.output);
    ASSERT_EQ(lines.size(), 2u) << run.output;
    EXPECT_THAT(lines[0], ::testing::StartsWith("Seção 1 (Bacia, linha 48): editada à mão"));
    EXPECT_THAT(lines[0], ::testing::HasSubstr(edit.said));
    EXPECT_EQ(lines[1], "Seção 2 (Bacia, linha 108): igual");
  }
}

// What the replay of a record finds after one change to it or to what lies beside it, each
// record edit made with its end markers written again (so the marker alone does not tell), and
// what it finds when the files a session ran under are gone from the folder: the recorded
// criteria and catalog are used, so the record still replays equal.
struct ReplayCase {
  const char* what;
  std::string answers;                                 // of the session recorded in memorial.md
  std::vector<std::string> arguments;                  // besides --memorial memorial.md
  std::map<std::string, std::string> before;           // files written before the session
  std::function<std::string(std::string)> editRecord;  // nothing: the record as written
  std::function<void(const ScratchFolder&)> editFolder;
  int status;
  std::string section;  // the start of the line that names it
  std::string said;     // in that line
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) return "(" + from + " não está no memorial)";
  return text.replace(at, from.size(), to);
}

// The text of section number n, from its heading to its end marker's line end.
std::string SectionOf(const std::string& record, int n) {
  const std::size_t from = record.find("## Seção " + std::to_string(n) + " ");
  const std::size_t marker = record.find("<!-- fim da seção " + std::to_string(n) + " ", from);
  return record.substr(from, record.find('\n', marker) + 1 - from);
}

TEST(CalculationRecord, EachChangeToARecordOrItsFiguresIsNamedAndItsOwnFilesAreNotNeeded) {
  const std::string rainfall = Sessions().back().answers;
  const std::string catchments = Sessions().front().answers;
  const auto remove = [](const std::string& name) {
    return
        [name](const ScratchFolder& folder) { std::remove((folder.Path() + "/" + name).c_str()); };
  };
  const std::string revisor = " Equação adotada pelo revisor: i = 99.9999";
  const std::vector<ReplayCase> cases{
      {"figure edited",
       rainfall,
       {},
       {},
       nullptr,
       [](const ScratchFolder& folder) {
         folder.Write("memorial-secao-1.svg",
                      Replaced(folder.Read("memorial-secao-1.svg"), "i = 87.3748", "i = 99.9999"));
       },
       214,
       "Seção 1 (Equação das chuvas",
       "«figura memorial-secao-1.svg»: alterada (SHA-256"},
      {"figure missing",
       rainfall,
       {},
       {},
       nullptr,
       remove("memorial-secao-1.svg"),
       214,
       "Seção 1 (Equação das chuvas",
       "«figura memorial-secao-1.svg»: não existe ao lado"},
      {"text on the figure's line",
       rainfall,
       {},
       {},
       [&](std::string record) {
         return Replaced(record, "(memorial-secao-1.svg)\n",
                         "(memorial-secao-1.svg)" + revisor + "\n");
       },
       nullptr,
       214,
       "Seção 1 (Equação das chuvas",
       "difere em linha «![Curva intensidade–duração]"},
      {"text in the figure's link, a copy of the figure at that name",
       rainfall,
       {},
       {},
       [&](std::string record) {
         return Replaced(record, "(memorial-secao-1.svg)\n",
                         "(memorial-secao-1.svg) —" + revisor + " (ver)\n");
       },
       [&](const ScratchFolder& folder) {
         folder.Write("memorial-secao-1.svg) —" + revisor + " (ver",
                      folder.Read("memorial-secao-1.svg"));
       },
       214,
       "Seção 1 (Equação das chuvas",
       "não é o nome de uma figura de «memorial.md»"},
      {"text after a row's last bar",
       catchments,
       {},
       {},
       [&](std::string record) {
         return Replaced(record, "| Vazão Q | 1722.482 | l/s |\n",
                         "| Vazão Q | 1722.482 | l/s |" + revisor + "\n");
       },
       nullptr,
       214,
       "Seção 1 (Bacia",
       "difere em linha «| Vazão Q | 1722.482 | l/s |" + revisor},
      {"heading re-dated",
       catchments,
       {},
       {},
       [](std::string record) {
         const std::string second = SectionOf(record, 2);
         const std::string heading = second.substr(0, second.find('\n'));
         const std::string redated = std::regex_replace(
             heading, std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}"),
             "2019-05-02 09:00:00 +0000");
         return Replaced(record, heading, redated);
       },
       nullptr,
       214,
       "Seção 2 (Bacia",
       "«título — hora»: 2019-05-02 09:00:00 +0000, antes"},
      {"text after the heading's session",
       catchments,
       {},
       {},
       [&](std::string record) {
         const std::string first = SectionOf(record, 1);
         const std::string heading = first.substr(0, first.find('\n'));
         return Replaced(record, heading, heading + revisor);
       },
       nullptr,
       214,
       "Seção 1 (Bacia",
       "«título — sessão»"},
      {"a heading's lookalike typed in a block",  // its marker written for it: typed, not a cut
       rainfall,
       {},
       {},
       [&](std::string record) {
         const std::string first = SectionOf(record, 1);
         std::string text = first.substr(0, first.find(kSectionEndStart));
         text = Replaced(text, "\n```\n\n### `abc`",
                         "\n## Seção 7 —" + revisor + "\n```\n\n### `abc`");
         return Replaced(record, first, text + SectionEnd(1, text));
       },
       nullptr,
       214,
       "Seção 1 (Equação das chuvas",
       "difere em linha «## Seção 7 —"},
      {"section removed",
       catchments,
       {},
       {},
       [](std::string record) { return Replaced(record, SectionOf(record, 1), ""); },
       nullptr,
       214,
       "Seção 2 (Bacia",
       "«título — número»: falta a seção 1 antes desta"},
      {"section removed, the next renumbered",
       catchments,
       {},
       {},
       [](std::string record) {
         const std::string second = SectionOf(record, 2);
         std::string renumbered = Replaced(second, "## Seção 2 ", "## Seção 1 ");
         renumbered = Replaced(renumbered, "<!-- fim da seção 2 ", "<!-- fim da seção 1 ");
         return Replaced(Replaced(record, SectionOf(record, 1), ""), second, renumbered);
       },
       nullptr,
       214,
       "Seção 1 (Bacia",
       "as suas respostas escrevem antes dela uma seção que o memorial não tem"},
      {"section repeated",
       catchments,
       {},
       {},
       [](std::string record) { return record + SectionOf(record, 2); },
       nullptr,
       214,
       "Seção 2 (Bacia",
       "«título — número»: a seção 2 se repete"},
      {"text between sections",
       catchments,
       {},
       {},
       [&](std::string record) {
         return Replaced(record, "\n## Seção 2 ",
                         "\nNota do revisor:" + revisor + "\n\n## Seção 2 ");
       },
       nullptr,
       214,
       "Linha ",
       "texto fora das seções, que nenhum cálculo escreveu: «Nota do"},
      {"network sized with DIAMETROS.TXT, the file gone",
       "",
       {"--rede", "rede.csv"},
       {{"rede.csv",
         "trecho,jusante,area_m2,c,distancia_m,declividade_pct,desnivel_m,comprimento_m,n,"
         "sistema,declividade_m_m,dimensao_m\nT1,,50000,0.9,200,1,,100,0.013,G,0.005,\n"},
        {"abc", kKept},
        {"DIAMETROS.TXT", "1.2\n0.45\n"}},  // T1 takes 1.2 m here, 1.0 m from the standard ones
       nullptr,
       remove("DIAMETROS.TXT"),
       0,
       "Seção 1 (Rede",
       "igual"},
      {"session under CRITERIOS.toml, the file gone",
       catchments,
       {},
       {{"CRITERIOS.toml", "[bacia]\narea_maxima = 4\n"}},  // the first catchment fails it
       nullptr,
       remove("CRITERIOS.toml"),
       0,
       "Seção 1 (Bacia",
       "igual"},
  };
  for (const ReplayCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    for (const auto& [name, content] : c.before) folder.Write(name, content);
    std::vector<std::string> arguments{"--memorial", "memorial.md"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProgramRun run = RunProgram(c.answers, folder, 60, {}, arguments);
    ASSERT_TRUE(run.status == 0 || run.status == 10) << run.output;
    if (c.editRecord)
      folder.Write("memorial.md", Remarked(c.editRecord(folder.Read("memorial.md"))));
    if (c.editFolder) c.editFolder(folder);
    const ProgramRun replay = Replay(folder, "memorial.md");
    EXPECT_EQ(replay.status, c.status) << replay.output;
    const std::vector<std::string> lines = TextLines(replay.output);
    const auto line = std::find_if(lines.begin(), lines.end(), [&c](const std::string& l) {
      return l.starts_with(c.section) && l.find(c.said) != std::string::npos;
    });
    EXPECT_NE(line, lines.end()) << replay.output;
  }
}

TEST(CalculationRecord, ASectionCutShortOrATableChangedIsSaid) {
  const std::string golden = SourceFile("tests/records/catchments.md");
  ScratchFolder folder;
  folder.Write("cortado.md", golden.substr(0, golden.rfind("<!-- fim da seção 2")));
  const ProgramRun cut = Replay(folder, "cortado.md");
  EXPECT_EQ(cut.status, 214);
  EXPECT_THAT(TextLines(cut.output),
              ::testing::ElementsAre("Seção 1 (Bacia, linha 48): igual",
                                     "Seção 2 (Bacia, linha 108): incompleta: falta a marca de fim "
                                     "da seção"));
  folder.Write("PORC1H.TXT", folder.Read("PORC1H.TXT") + "\n");
  folder.Write("todo.md", golden);
  const ProgramRun changed = Replay(folder, "todo.md");
  EXPECT_EQ(changed.status, 214);
  EXPECT_THAT(changed.output, ::testing::HasSubstr("a tabela PORC1H.TXT difere da registrada"));
}

// The criteria file overrides a limit, and says where the limit came from.
TEST(CalculationRecord, CriteriaFileOverridesALimitAndNamesItsLine) {
  ScratchFolder folder;
  folder.Write("CRITERIOS.toml", "# areas\n[bacia]\narea_maxima = 4\n");
  const ProgramRun run = RunRecorded(Sessions().front(), folder);
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(folder.Read("memorial.md"),
              ::testing::HasSubstr("| Área da bacia (método racional) | 5.0000 ha | ≤ 4.00 ha | "
                                   "`CRITERIOS.toml`, linha 3 | **NÃO ATENDE** (fora do campo "
                                   "usual do método racional) |"));
}

TEST(CalculationRecord, AWrongCriteriaFileStopsBeforeAnythingRuns) {
  struct Case {
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"[velocidade]\nminima = 0.6\nmaxim = 3\n",
       "drenagem: CRITERIOS.toml, linha 3, coluna 1: chave desconhecida \"velocidade.maxim\".\n"},
      {"[galeria]\nenchimento_maximo = \"85\"\n",
       "drenagem: CRITERIOS.toml, linha 2, coluna 21: \"galeria.enchimento_maximo\" deve ser um "
       "numero maior que zero.\n"},
      {"[galeria]\nenchimento_maximo = 120\n",
       "drenagem: CRITERIOS.toml, linha 2, coluna 21: \"galeria.enchimento_maximo\" deve estar "
       "entre 0 e 100 (% do diametro).\n"},
      {"[vala]\nfroude_instavel_de = 1.3\n",
       "drenagem: CRITERIOS.toml, linha 2, coluna 1: \"vala.froude_instavel_de\" deve ser menor "
       "que \"vala.froude_instavel_ate\".\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScratchFolder folder;
    folder.Write("CRITERIOS.toml", c.text);
    const ProgramRun run =
        RunProgram(MenuChoice(Option::kCatchment), folder, 30, {}, {"--memorial", "memorial.md"});
    EXPECT_EQ(run.status, 211);
    EXPECT_EQ(run.output, c.line);
    EXPECT_FALSE(folder.Exists("memorial.md"));
  }
}

TEST(CalculationRecord, ARecordThatCannotBeOpenedIsRefusedBeforeTheMenu) {
  ScratchFolder folder;
  mkdir(folder.File("pasta").c_str(), 0755);
  const ProgramRun directory = RunProgram(Quit(), folder, 30, {}, {"--memorial", "pasta"});
  EXPECT_EQ(directory.status, 212);
  EXPECT_EQ(directory.output,
            "drenagem: o memorial pasta nao pode ser aberto: e uma pasta (erro 21 do\n"
            "  sistema).\n");

  chmod(folder.Path().c_str(), 0555);
  std::vector<std::string> unprivileged;
  if (geteuid() == 0) {
    unprivileged = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
  }
  const ProgramRun readOnly =
      RunProgram(Quit(), folder, 30, unprivileged, {"--memorial", "memorial.md"});
  chmod(folder.Path().c_str(), 0755);
  EXPECT_EQ(readOnly.status, 212);
  EXPECT_EQ(readOnly.output,
            "drenagem: o memorial memorial.md nao pode ser aberto: sem permissao (erro 13 do\n"
            "  sistema).\n");
  EXPECT_FALSE(folder.Exists("memorial.md"));
}

// A record created is a new name in its folder: the folder is flushed too, once, when the record
// is made; a record that is there already is only opened.
TEST(CalculationRecord, ANewRecordHasItsFolderFlushed) {
  if (!HaveStrace()) GTEST_SKIP() << "strace is missing";
  ScratchFolder folder;
  const std::regex folderOpened("openat\\(AT_FDCWD, \"\\.\", [^)]*O_DIRECTORY[^)]*\\) = ([0-9]+)");
  for (const bool created : {true, false}) {
    SCOPED_TRACE(created ? "a new record" : "a record already there");
    const ProgramRun run =
        RunProgram(Quit(), folder, 30, UnderStrace({"-o", "trace.txt", "-e", "trace=openat,fsync"}),
                   {"--memorial", "memorial.md"});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string trace = folder.Read("trace.txt");
    std::smatch opened;
    const bool folderFlushed =
        std::regex_search(trace, opened, folderOpened) &&
        std::regex_search(opened.suffix().str(),
                          std::regex("fsync\\(" + opened[1].str() + "\\) +="));
    EXPECT_EQ(folderFlushed, created) << trace;
  }
}

TEST(CalculationRecord, AWriteThatFailsMidSessionEndsItAndLeavesNoSectionLookingComplete) {
  // No room for the header itself: nothing runs.
  ScratchFolder full;
  const ProgramRun header =
      RunProgram(Quit(), full, 30, {"prlimit", "--fsize=100", "--"}, {"--memorial", "memorial.md"});
  EXPECT_EQ(header.status, 213);
  EXPECT_EQ(header.output,
            "drenagem: o memorial memorial.md nao pode ser escrito: limite de tamanho de\n"
            "  arquivo atingido (erro 27 do sistema).\n");

  // A limit on file sizes that lets the header through and cuts the first section.
  ScratchFolder folder;
  const ProgramRun run =
      RunProgram(Sessions().front().answers, folder, 30, {"prlimit", "--fsize=3000", "--"},
                 {"--memorial", "memorial.md"});
  EXPECT_EQ(run.status, 213);
  EXPECT_THAT(run.output, ::testing::EndsWith(
                              "drenagem: o memorial memorial.md nao pode ser escrito: limite de "
                              "tamanho de\n  arquivo atingido (erro 27 do sistema).\n"));
  const std::string record = folder.Read("memorial.md");
  EXPECT_EQ(record.size(), 3000u);
  EXPECT_EQ(record.find("<!-- fim da seção"), std::string::npos);
  const ProgramRun replay = Replay(folder, "memorial.md");
  EXPECT_EQ(replay.status, 214);
  EXPECT_THAT(replay.output, ::testing::HasSubstr("incompleta: falta a marca de fim da seção"));
}

TEST(CalculationRecord, ASignalLeavesEveryCompletedSectionIntact) {
  ScratchFolder folder;
  int keys[2];
  ASSERT_EQ(pipe(keys), 0);
  const pid_t child = fork();
  if (child == 0) {
    dup2(keys[0], STDIN_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    close(keys[1]);
    if (chdir(folder.Path().c_str()) != 0) _exit(126);
    execl(DRENAGEM_BINARY, DRENAGEM_BINARY, "--memorial", "memorial.md", nullptr);
    _exit(127);
  }
  close(keys[0]);
  // One catchment completed; the program then waits at the next question, the keyboard open.
  const std::string answers =
      MenuChoice(Option::kCatchment) + "1\n60\n-0.8\n0.2\n200\n1\n0.9\n50000\n";
  ASSERT_EQ(write(keys[1], answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
  for (int k = 0;
       k < 1000 && folder.Read("memorial.md").find("<!-- fim da seção 1") == std::string::npos;
       ++k) {
    usleep(10000);
  }
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  close(keys[1]);
  EXPECT_TRUE(WIFEXITED(status) ? WEXITSTATUS(status) == 143 : WTERMSIG(status) == SIGTERM);
  const ProgramRun replay = Replay(folder, "memorial.md");
  EXPECT_EQ(replay.status, 0) << replay.output;
  EXPECT_EQ(replay.output, "Seção 1 (Bacia, linha 48): igual\n");
}

// A replay stopped as it starts the process that runs its calculations again (the signal sent
// by strace as the replay forks) removes its scratch folder; one killed outright leaves it, and
// the next replay removes it, its process being gone.
TEST(CalculationRecord, AStoppedReplayLeavesNoScratchFolder) {
  if (!HaveStrace()) GTEST_SKIP() << "strace is missing";
  ScratchFolder folder;
  folder.Write("memorial.md", SourceFile("tests/records/catchments.md"));
  const ScratchFolder temporary(false);
  const auto scratchFolders = [&temporary] {
    std::size_t count = 0;
    for (const std::string& name : temporary.Names())
      count += name.starts_with("drenagem-refazer-");
    return count;
  };
  const std::vector<std::string> inTemporary{"env", "TMPDIR=" + temporary.Path()};
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(signal);
    std::vector<std::string> wrapper = inTemporary;
    for (std::string& word :
         UnderStrace({"-o", "/dev/null", "-e", "trace=clone,clone3", "-e",
                      "inject=clone,clone3:signal=" + std::to_string(signal) + ":when=1"})) {
      wrapper.push_back(std::move(word));
    }
    const ProgramRun run = RunProgram("", folder, 60, wrapper, {"--refazer", "memorial.md"});
    EXPECT_EQ(run.status, 128 + signal) << run.output;
    EXPECT_EQ(scratchFolders(), signal == SIGKILL ? 1u : 0u);
  }
  const ProgramRun next = RunProgram("", folder, 60, inTemporary, {"--refazer", "memorial.md"});
  EXPECT_EQ(next.status, 0) << next.output;
  EXPECT_EQ(scratchFolders(), 0u);
}

// Two sessions that ran at the same time on one record, their headers and sections interleaved:
// each section's heading names its session, and each session replays whole.
TEST(CalculationRecord, InterleavedSessionsReplayEachByItsOwn) {
  ScratchFolder folder;
  const auto piecesOf = [&folder](const RecordedSession& session, const std::string& name) {
    if (session.abc != nullptr) folder.Write("abc", session.abc);
    EXPECT_EQ(RunProgram(session.answers, folder, 60, {}, {"--memorial", name}).status, 0);
    const std::string record = folder.Read(name);
    std::vector<std::string> pieces;  // the header, then each section
    std::size_t from = 0;
    for (std::size_t at = record.find("## Seção"); at != std::string::npos;
         at = record.find("## Seção", at + 1)) {
      pieces.push_back(record.substr(from, at - from));
      from = at;
    }
    pieces.push_back(record.substr(from));
    return pieces;
  };
  const std::vector<std::string> a = piecesOf(Sessions()[0], "a.md");  // two catchments
  const std::vector<std::string> b = piecesOf(Sessions()[1], "b.md");  // one
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_NE(a[1].substr(0, a[1].find('\n')), b[1].substr(0, b[1].find('\n')));
  // Numbered as the sessions' turns at the record number them when they run at once.
  const auto renumbered = [](std::string piece, int number) {
    const std::string heading = "## Seção ";
    piece.replace(piece.find(heading) + heading.size(), 1, std::to_string(number));
    return piece;
  };
  folder.Write("juntos.md",
               Remarked(a[0] + b[0] + a[1] + renumbered(b[1], 2) + renumbered(a[2], 3)));
  const ProgramRun replay = Replay(folder, "juntos.md");
  EXPECT_EQ(replay.status, 0) << replay.output;
  const std::vector<std::string> lines = TextLines(replay.output);
  ASSERT_EQ(lines.size(), 3u) << replay.output;
  for (const std::string& line : lines) EXPECT_THAT(line, ::testing::EndsWith(": igual"));
}

// Sessions that run at the same time on one record take their turns at it: each section gets a
// number of its own and its own figure, and the record replays equal. Six rainfall sessions at
// once, then one that stays open across another's whole run.
TEST(CalculationRecord, SessionsAtTheSameTimeGetDistinctNumbersAndFigures) {
  ScratchFolder folder;
  folder.Write("respostas", Sessions().back().answers);
  const ProgramRun run =
      RunProgram("", folder, 120,
                 {"sh", "-c",
                  "for k in 1 2 3 4 5 6; do \"$0\" \"$@\" <respostas >/dev/null 2>&1 & done; wait"},
                 {"--memorial", "memorial.md"});
  ASSERT_EQ(run.status, 0);
  const Record record = ReadRecord(folder.Read("memorial.md"));
  ASSERT_EQ(record.sessions.size(), 6u);
  std::vector<int> numbers;
  for (const RecordedSection& section : record.sections) numbers.push_back(section.number);
  EXPECT_THAT(numbers, ::testing::ElementsAre(1, 2, 3, 4, 5, 6));
  for (int k = 1; k <= 6; ++k) {
    EXPECT_TRUE(folder.Exists("memorial-secao-" + std::to_string(k) + ".svg")) << k;
  }
  const ProgramRun replay = Replay(folder, "memorial.md");
  EXPECT_EQ(replay.status, 0) << replay.output;

  // A session whose first section is written, then another's whole run, then its second one.
  ScratchFolder turns;
  const std::string option1 =
      MenuChoice(Option::kRainfallEquation) + "10\n" + kSeries + "D\n25\n\n";
  turns.Write("primeira", option1);
  turns.Write("segunda", option1 + Quit());
  turns.Write("terceira", option1 + Quit());
  const ProgramRun open = RunProgram(
      "", turns, 120,
      {"sh", "-c",
       "(cat primeira; while [ ! -e memorial-secao-1.svg ]; do sleep 0.05; done; "
       "\"$0\" \"$@\" <segunda >/dev/null 2>&1; cat terceira) | \"$0\" \"$@\" >/dev/null"},
      {"--memorial", "memorial.md"});
  ASSERT_EQ(open.status, 0);
  const std::string text = turns.Read("memorial.md");
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NE(text.find("## Seção " + std::to_string(k) + " "), std::string::npos) << k;
    EXPECT_TRUE(turns.Exists("memorial-secao-" + std::to_string(k) + ".svg")) << k;
  }
  EXPECT_EQ(Replay(turns, "memorial.md").status, 0);
}

TEST(CalculationRecord, TheRecordGrowsAndIsNeverTruncated) {
  ScratchFolder folder;
  folder.Write("memorial.md", "Projeto do aeroporto.\n");
  const RecordedSession& session = Sessions()[1];
  ASSERT_EQ(RunRecorded(session, folder).status, 0);
  ASSERT_EQ(RunRecorded(session, folder).status, 0);
  const std::string record = folder.Read("memorial.md");
  EXPECT_THAT(record, ::testing::StartsWith("Projeto do aeroporto.\n# Memorial de cálculo"));
  EXPECT_THAT(record, ::testing::HasSubstr("## Seção 2 — Bacia"));  // numbered on
  const ProgramRun replay = Replay(folder, "memorial.md");
  EXPECT_EQ(replay.status, 0) << replay.output;
}

// An answer typed in Latin-1 (é, the byte 0xE9, after the area's number, which the reading
// ignores): the record stays UTF-8, the byte shown as U+FFFD, and the section still replays.
TEST(CalculationRecord, AnAnswerInAnotherEncodingIsRecordedAsUtf8AndStillReplays) {
  ScratchFolder folder;
  folder.Write("abc", kKept);
  const ProgramRun run =
      RunProgram(MenuChoice(Option::kCatchment) + "2\n10\n2\n0.9\n1000000 \xE9 ha\nN\n" + Quit(),
                 folder, 60, {}, {"--memorial", "memorial.md"});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string record = folder.Read("memorial.md");
  EXPECT_THAT(record, ::testing::HasSubstr("\n1000000 \uFFFD ha\n"));
  EXPECT_EQ(record.find("\xE9 ha"), std::string::npos);
  const ProgramRun replay = Replay(folder, "memorial.md");
  EXPECT_EQ(replay.status, 0) << replay.output;
  EXPECT_EQ(replay.output, "Seção 1 (Bacia, linha 48): igual\n");
}

// Answers that look like the record's own lines (a session's heading, a section's, an end
// marker), typed at the zone's prompt, which asks again: they are read back as answers, and
// the section replays. Cut inside that block, with a session appended after the cut, the cut
// section is incomplete and the next one is read whole.
TEST(CalculationRecord, AnswersThatLookLikeTheRecordsOwnLinesAreReadAsAnswers) {
  ScratchFolder folder;
  const std::string lookalikes =
      "# Memorial de cálculo — sessão de ontem\n## Seção 9 — Bacia\n"
      "<!-- fim da seção 9 · sha256 00 -->\n";
  const ProgramRun run = RunProgram(
      MenuChoice(Option::kRainfallEquation) + "10\n" + kSeries + lookalikes + "D\n25\n\n" + Quit(),
      folder, 60, {}, {"--memorial", "memorial.md"});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string record = folder.Read("memorial.md");
  ASSERT_THAT(record, ::testing::HasSubstr("\n" + lookalikes + "D\n"));
  const ProgramRun replay = Replay(folder, "memorial.md");
  EXPECT_EQ(replay.status, 0) << replay.output;
  EXPECT_EQ(replay.output, "Seção 1 (Equação das chuvas, linha 48): igual\n");

  folder.Write("memorial.md", record.substr(0, record.find("## Seção 9")));
  folder.Write("abc", kKept);
  ASSERT_EQ(RunRecorded(Sessions()[1], folder).status, 0);
  const ProgramRun cut = Replay(folder, "memorial.md");
  EXPECT_EQ(cut.status, 214);
  const std::vector<std::string> lines = TextLines(cut.output);
  ASSERT_EQ(lines.size(), 2u) << cut.output;
  EXPECT_EQ(lines[0],
            "Seção 1 (Equação das chuvas, linha 48): incompleta: falta a marca de fim da seção");
  EXPECT_THAT(lines[1], ::testing::MatchesRegex("Seção 2 \\(Bacia, linha [0-9]+\\): igual"));
}

TEST(CalculationRecord, OptionsWithoutTheirFileAreRefused) {
  ScratchFolder folder;
  for (const char* option : {"--memorial", "--criterios", "--refazer"}) {
    const ProgramRun run = RunProgram(Quit(), folder, 30, {}, {option});
    EXPECT_EQ(run.status, 210);
    EXPECT_EQ(run.output,
              std::string("drenagem: falta o nome do arquivo depois de ") + option + ".\n");
  }
}

}  // namespace
