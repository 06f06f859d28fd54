// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/network_section.h"

#include "checks/design_checks.h"
#include "network/pipe_catalog.h"
#include "record/markdown.h"
#include "record/section_parts.h"
#include "record/sha256.h"

namespace {

// Names are free text from the table, so each goes into a cell, list or sentence as a Markdown
// code span, which keeps characters such as * or _ from being read as markup.
std::string NameOf(const std::string& reach) { return CodeSpan(reach); }

// The rules of the sizing, one sentence each: the minimum time, the automatic galleries.
std::string SizingRules(const DesignCriteria& criteria) {
  // The sentence follows the same criterion that ReachSizer reads: with it on, a catchment enters
  // at the time its formula gives and the floor acts on the system's time in Join. A change to
  // that rule there has to be made in these words too.
  std::string text =
      criteria.IsOn(Criterion::kMinimumTimeInSystem)
          ? "Tempo mínimo de 5 min no tempo do sistema no início de cada trecho "
            "(`[tempo] minimo_no_sistema = true`): cada bacia entra com o seu tempo de entrada "
            "pela fórmula; Ti no início é o tempo do sistema, no mínimo 5 min, e dá a vazão de "
            "projeto; tc no fim é o tempo do sistema mais Te, sem o mínimo.\n\n"
          : "Tempo mínimo de 5 min em cada tempo de entrada, como na opção 2.\n\n";
  // Written whether or not the network has an automatic gallery, as only the criteria are
  // consulted here. Each paragraph ends in a blank line, so that the heading after it starts a
  // block of its own.
  text += criteria.IsOn(Criterion::kFullFlowSizing)
              ? "Galerias automáticas: o menor diâmetro do catálogo que leva Q a seção plena "
                "(`[galeria] secao_plena = true`: Q ≤ Qp), com a lâmina e a velocidade máxima "
                "em vigor.\n\n"
              : "Galerias automáticas: o menor diâmetro do catálogo com a lâmina e a velocidade "
                "máxima em vigor.\n\n";
  return text;
}

// Every reach's catchment: what was given, the formula of its entry time and why.
std::string CatchmentTables(const Network& network, const std::vector<SizedReach>& sized) {
  // Both tables are filled in one pass over the reaches, so their rows keep the same order, and
  // are joined only at the end.
  std::string data = "### Bacias: dados\n\n";
  data += TableRow({"Trecho", "Área (m²)", "C", "D (m)", "S (%)", "H (m)"});
  data += TableRow({"---", "--:", "--:", "--:", "--:", "--:"});
  std::string flows = "### Bacias: tempo de entrada e vazão\n\n";
  flows += TableRow({"Trecho", "Fórmula de Ti", "Motivo da escolha", "Ti pela fórmula (min)",
                     "Ti (min)", "i (mm/h)", "Q (l/s)"});
  flows += TableRow({"---", "---", "---", "--:", "--:", "--:", "--:"});
  std::string without;
  // The order gives indexes into the table's reaches, and sized is indexed the same way: r is a
  // reach's row, not its position from upstream.
  for (const int r : network.order) {
    const NetworkReach& reach = network.reaches[r];
    const std::optional<CatchmentFlow>& flow = sized[r].catchment;
    // SizeNetwork sets the flow only for a reach with a catchment. Both are tested because both
    // are dereferenced below; a reach lacking either is named in the sentence after the tables.
    if (!reach.catchment || !flow) {
      without.append(without.empty() ? "" : ", ").append(NameOf(reach.name));
      continue;
    }
    const CatchmentData& c = *reach.catchment;
    data += TableRow({NameOf(reach.name), AsTyped(c.area), AsTyped(c.C), AsTyped(c.D), AsTyped(c.S),
                      c.H ? AsTyped(*c.H) : std::string("—")});
    // i and Q belong to the adopted Ti, not to the formula's. With the minimum on the system's
    // time, a formula time of 3.2 min still shows Ti = 5.000 here, while the contribution that
    // enters the junction is worked out again for 3.2 min, so its intensity can differ from this
    // one.
    flows += TableRow({NameOf(reach.name), FormulaName(flow->formula), ReasonOfFormula(c),
                       Fixed(flow->TiFormula, 3), Fixed(flow->Ti, 3), Fixed(flow->i, 3),
                       Fixed(flow->Qls, 3)});
  }
  // The blank line between the two ends the first table; without it the next heading would follow
  // the last row directly.
  std::string text = data + "\n" + flows + "\n";
  if (!without.empty()) text += "Trechos sem bacia própria: " + without + ".\n\n";
  return text;
}

// The junction at each reach's upstream end and the times along it.
std::string FlowsTable(const Network& network, const std::vector<SizedReach>& sized) {
  std::string text = "### Vazões e tempos\n\n";
  text += TableRow({"Trecho", "Jusante", "Contribuição crítica", "Ti no início (min)",
                    "I da crítica (mm/h)", "Q de projeto (m³/s)", "Te (min)", "tc (min)",
                    "i no fim (mm/h)"});
  text += TableRow({"---", "---", "---", "--:", "--:", "--:", "--:", "--:", "--:"});
  for (const int r : network.order) {
    const NetworkReach& reach = network.reaches[r];
    const SizedReach& figures = sized[r];
    // The sizer pushes sources and contributions in step, so the index k of the critical
    // contribution also finds where it came from. With a catchment of its own and reaches 4 and 7
    // above, sources is {kOwnCatchment, 4, 7} and k = 2 names reach 7. kOwnCatchment is no index
    // of a reach, hence the test before the lookup.
    const int source = figures.sources[figures.adjusted.k];
    // Ti is the design time, after the minimum, but tc starts from the system's time before it.
    // With the minimum on the system's time, 3.2 min at the start and Te = 1.1 min give Ti = 5.000
    // and tc = 4.300, so tc may be less than Ti + Te.
    text += TableRow(std::vector<std::string>{
        NameOf(reach.name),
        reach.downstream ? NameOf(network.reaches[*reach.downstream].name) : "deságue",
        source == kOwnCatchment ? "bacia" : NameOf(network.reaches[source].name),
        Fixed(figures.adjusted.Ti, 3), Fixed(figures.I, 3), Fixed(figures.adjusted.Q, 4),
        Fixed(figures.adopted.Te, 3), Fixed(figures.tc, 3), Fixed(figures.i, 3)});
  }
  return text + "\n";
}

// Each reach's conduit: what was given (a ditch's lining and a trapezoid's side slope when the
// table has their columns), then the dimension given or chosen and the flow in it.
std::string ConduitTables(const Network& network, const std::vector<SizedReach>& sized) {
  const bool linings = network.hasColumn[static_cast<int>(InputColumn::kRevestimento)];
  const bool slopes = network.hasColumn[static_cast<int>(InputColumn::kTalude)];
  // The heading and the alignment row grow together: a Markdown table whose two first rows differ
  // in their number of cells is not read as a table. The rows below add their optional cells under
  // the same two flags and in the same order.
  std::vector<std::string> heading{"Trecho", "Seção"};
  std::vector<std::string> alignment{"---", "---"};
  if (linings) {
    heading.push_back("Revestimento");
    alignment.push_back("---");
  }
  if (slopes) {
    heading.push_back("Talude (H:V)");
    alignment.push_back("--:");
  }
  for (const char* cell : {"L (m)", "n", "S (m/m)"}) {
    heading.push_back(cell);
    alignment.push_back("--:");
  }
  std::string data = "### Condutos: dados\n\n" + TableRow(heading) + TableRow(alignment);
  std::string flow = "### Condutos: dimensão e escoamento\n\n";
  flow += TableRow(
      {"Trecho", "D ou b (m)", "Dimensão", "V (m/s)", "h (m)", "Enchimento (%)", "Htotal (m)"});
  flow += TableRow({"---", "--:", "---", "--:", "--:", "--:", "--:"});
  for (const int r : network.order) {
    const NetworkReach& reach = network.reaches[r];
    const ReachTrial& trial = sized[r].adopted;
    const bool gallery = trial.section == SectionKind::kCircularGallery;
    std::vector<std::string> cells{NameOf(reach.name), CrossSectionName(trial.section)};
    if (linings) cells.push_back(reach.lining ? CodeSpan(kDitchLinings[*reach.lining].code) : "—");
    if (slopes) {
      // z holds kSideSlope by default, so without the test on the section a gallery would show a
      // side slope that nobody gave.
      cells.push_back(trial.section == SectionKind::kTrapezoidalDitch ? AsTyped(reach.z) : "—");
    }
    // By value, since the elements of an initializer list are const: moving from a reference to
    // them would copy.
    for (std::string cell : {AsTyped(reach.L), AsTyped(reach.n), AsTyped(reach.S)}) {
      cells.push_back(std::move(cell));
    }
    data += TableRow(cells);
    // The dimension comes from the adopted trial, which has one in both cases; the reach's own is
    // empty when the catalog supplied it. A gallery has a fill and a ditch a total height, so one
    // of the last two cells is a dash.
    flow += TableRow({NameOf(reach.name), Fixed(trial.dimension, 3),
                      reach.dimension ? "dada" : "escolhida do catálogo", Fixed(trial.V, 6),
                      Fixed(trial.h, 3), gallery ? Fixed(trial.fill, 2) : std::string("—"),
                      gallery ? std::string("—") : Fixed(trial.Htotal, 3)});
  }
  return data + "\n" + flow + "\n";
}

// Each reach's design checks, with value, limit and origin, as the sized table's last column
// names those it fails; a ditch's regime under them.
std::string ChecksOfReaches(const Network& network, const std::vector<SizedReach>& sized,
                            const DesignCriteria& criteria) {
  std::vector<NamedChecks> results;
  std::string regimes;
  for (const int r : network.order) {
    const NetworkReach& reach = network.reaches[r];
    const SizedReach& figures = sized[r];
    // The checks run again on the adopted trial and the design flow that SizeNetwork gave to its
    // own checks. The criteria must be the ones used for the sizing, or this table could disagree
    // with the failed checks of the sized table.
    const TrialChecks trial =
        CheckReachTrial(figures.adopted, figures.adjusted.Q, criteria, reach.lining);
    NamedChecks named{NameOf(reach.name), trial.checks};
    // The catchment's checks join the conduit's under the one name of the reach.
    if (reach.catchment) {
      for (const DesignCheck& check : CheckCatchment(*reach.catchment, criteria)) {
        named.checks.push_back(check);
      }
    }
    results.push_back(std::move(named));
    if (trial.regime) {
      // The depths are compared before they are rounded, and equality counts as above. So h =
      // 0.4201 and yc = 0.4204 both print as 0.420 and still read "abaixo".
      regimes += "- " + NameOf(reach.name) + ": Dh = " + Fixed(trial.regime->Dh, 3) +
                 " m, yc = " + Fixed(trial.regime->yc, 3) +
                 " m, h = " + Fixed(figures.adopted.h, 3) + " m (" +
                 (figures.adopted.h >= trial.regime->yc ? "acima" : "abaixo") + " da crítica)\n";
    }
  }
  std::string text = "### Verificações\n\n" + ChecksTable(results, "Trecho");
  if (!regimes.empty()) {
    text +=
        "Regime das valas (profundidade hidráulica Dh, profundidade crítica yc, lâmina h):\n\n" +
        regimes + "\n";
  }
  return text;
}

// The catalog as the sizing used it: a file's own bytes with their digest, or a mention of the
// standard one, then the diameters read. The sentence says they ascend, an order TrySection also
// relies on when it stops at the first that meets the criteria and takes the last as the largest.
std::string CatalogBlock(const std::vector<double>& catalog,
                         const std::optional<std::string>& catalogFile) {
  std::string text = std::string(kCatalogHeading) + "\n\n";
  if (catalogFile) {
    text += std::string(kCatalogFileStart) + " (SHA-256 `" + Sha256Hex(*catalogFile) +
            "`), como estava:\n\n" + FileBlock(*catalogFile) + "\n";
  } else {
    text += std::string(kStandardCatalog) + "\n\n";
  }
  text += "Diâmetros, do menor ao maior (m):";
  for (std::size_t k = 0; k < catalog.size(); ++k) {
    text.append(k == 0 ? " " : ", ").append(ExactDigits(catalog[k]));
  }
  return text + ".\n\n";
}

// The legend is fixed text, added whatever columns the table has, so the entry on lining and side
// slope says itself when it applies. It describes the columns and the rules of the functions above
// and of ReachSizer, and has to change with them.
constexpr const char* kLegend =
    "### Legenda\n\n"
    "- Área, C, D, S (%), H: a bacia que entra no início do trecho: área, coeficiente de "
    "deflúvio, distância do ponto mais remoto à entrada, declividade desse percurso e o maior "
    "desnível ao longo dele (fórmula da Califórnia).\n"
    "- Ti pela fórmula, Ti: o tempo de entrada da bacia, pela fórmula, e adotado (no mínimo "
    "5 min); i e Q: a intensidade da chuva para Ti e a vazão da bacia pelo método racional.\n"
    "- Contribuição crítica: a de maior tempo entre a bacia do trecho e os trechos que deságuam "
    "nele; Ti no início é o seu tempo, I da crítica a sua intensidade, e Q de projeto a vazão de "
    "ajuste de todas as contribuições.\n"
    "- Te: o tempo de escoamento ao longo do trecho, L / (60 V); tc: o tempo de concentração no "
    "fim do trecho, Ti no início + Te (com o mínimo no tempo do sistema, o tempo do sistema no "
    "início, sem o mínimo, + Te); i no fim: a intensidade da chuva para tc.\n"
    "- L, n, S (m/m): o comprimento do trecho, o coeficiente de Manning e a declividade do "
    "conduto; D ou b: o diâmetro da galeria ou a base da vala, dada na tabela ou escolhida do "
    "catálogo (o menor que não é menor que o diâmetro mínimo nem que as galerias de montante e "
    "que atende às regras das galerias automáticas acima; se nenhum atende, o menor que leva a "
    "vazão com superfície livre).\n"
    "- V, h: a velocidade e a lâmina d'água da tentativa adotada; Enchimento: h / D da galeria; "
    "Htotal: a altura da vala para um enchimento de no máximo 90 %.\n"
    "- Revestimento, Talude (H:V): o revestimento da vala, cuja velocidade máxima vale no lugar "
    "da de uma vala sem revestimento, e a inclinação das paredes da vala trapezoidal, na "
    "horizontal por unidade na vertical (quando a tabela tem essas colunas).\n\n";

}  // namespace

// Puts the parts together in reading order. sized must be what SizeNetwork returned for this same
// network, one element per reach at the same index. The sources are held by reference and need to
// live only as long as the call.
std::string NetworkSection(const SectionFrame& frame, const Network& network,
                           const std::vector<SizedReach>& sized, const RainfallConstants& constants,
                           const NetworkSources& sources) {
  std::string text = SectionTitle(frame, "Rede");
  text += ConstantsTable({constants, ConstantsSource::kStored}, frame);
  text += "### Trechos, de montante para jusante\n\n";
  text += std::to_string(network.reaches.size()) +
          " trechos, cada um calculado uma vez com as contas das opções 2 e 3; a tabela de "
          "entrada, linha a linha, está nas respostas abaixo.\n\n";
  text += SizingRules(sources.criteria);
  text += CatchmentTables(network, sized);
  text += FlowsTable(network, sized);
  text += ConduitTables(network, sized);
  text += ChecksOfReaches(network, sized, sources.criteria);
  // The catalog matters only if some reach left its dimension empty; with every dimension given,
  // the section leaves it out.
  bool chosen = false;
  for (const NetworkReach& reach : network.reaches) chosen = chosen || !reach.dimension;
  if (chosen) text += CatalogBlock(sources.catalog, sources.catalogFile);
  text += kLegend;
  // The answers come last, as the sentence under the reaches' heading sends the reader to them
  // below.
  return text + AnswersAndStart(frame);
}

std::vector<std::string> TableLines(const std::string& text) {
  std::vector<std::string> lines = LinesOf(text);
  for (std::string& line : lines) {
    // Takes off a single CR at the end, so "a;b" and CR becomes "a;b"; a CR inside the line stays,
    // as part of what was written.
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}
