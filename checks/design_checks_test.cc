// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/design_checks.h"

#include <gtest/gtest.h>

#include "checks/criteria_file.h"

namespace {

// A ditch's trial as its screens show it (the worked examples of the rectangular and
// trapezoidal ditches, Q = 0.5 m3/s, b = 0.8 m, and the triangular one, b = 0).
ReachTrial Ditch(SectionKind section, double b, double V, double h, double z = kSideSlope) {
  ReachTrial trial;
  trial.section = section;
  trial.z = z;
  trial.dimension = b;
  trial.S = 0.005;
  trial.verdict = TrialVerdict::kSettled;
  trial.V = V;
  trial.h = h;
  return trial;
}

// Expected regimes by an independent computation in python3: Fr = V / sqrt(9.81 Dh) with Dh the
// area over the surface width; yc in closed form for the rectangle, (q^2 / g)^(1/3), and the
// triangle, (2 Q^2 / (g z^2))^(1/5), and by bisection of Q^2 T / (g A^3) = 1 for the trapezoid.
TEST(DitchRegime, FroudeNumberAndCriticalDepthOfEachDitch) {
  struct Case {
    ReachTrial trial;
    double Dh, Fr, yc;
  };
  const Case cases[] = {
      {Ditch(SectionKind::kRectangularDitch, 0.8, 1.599561, 0.391), 0.391, 0.816729, 0.341479},
      {Ditch(SectionKind::kTrapezoidalDitch, 0.8, 1.622965, 0.314), 0.265036, 1.006520, 0.315232},
      {Ditch(SectionKind::kTrapezoidalDitch, 0, 1.543112, 0.749), 0.3745, 0.805076, 0.686886},
      // walls of side slope 3, the trapezoid's worked example otherwise (normal depth by
      // bisection on Manning's formula, python3): Fr 1.087, supercritical
      {Ditch(SectionKind::kTrapezoidalDitch, 0.8, 1.3731945, 0.2396938, 3), 0.1626845, 1.086987,
       0.250483},
  };
  for (const Case& c : cases) {
    const std::optional<DitchRegime> regime = RegimeOfDitch(c.trial, 0.5);
    ASSERT_TRUE(regime);
    EXPECT_NEAR(regime->Dh, c.Dh, 1e-6);
    EXPECT_NEAR(regime->Fr, c.Fr, 1e-6);
    EXPECT_NEAR(regime->yc, c.yc, 1e-6);
  }
  ReachTrial gallery = Ditch(SectionKind::kCircularGallery, 0.8, 1.891396, 0.416);
  EXPECT_FALSE(RegimeOfDitch(gallery, 0.5));
  ReachTrial none = Ditch(SectionKind::kRectangularDitch, 0.8, 0, 0);
  none.verdict = TrialVerdict::kUnsettled;
  EXPECT_FALSE(RegimeOfDitch(none, 0.5));
  EXPECT_FALSE(RegimeOfDitch(Ditch(SectionKind::kRectangularDitch, 0, 1, 0.3), 0.5));
}

TEST(DesignChecks, EachCriterionAtItsDefaultLimit) {
  const DesignCriteria criteria = DefaultCriteria();
  ReachTrial gallery = Ditch(SectionKind::kCircularGallery, 0.8, 5.2, 0.7);
  // Ditch does not set the fill, so it is given by hand: 0.7 / 0.8 = 87.5 %.
  gallery.fill = 87.5;
  const TrialChecks g = CheckReachTrial(gallery, 0.5, criteria);
  // The size is asserted before the checks are read by position: least velocity, greatest
  // velocity, fill.
  ASSERT_EQ(g.checks.size(), 3u);
  EXPECT_TRUE(g.checks[0].met);   // 5.2 >= 0.60
  EXPECT_FALSE(g.checks[1].met);  // 5.2 > 5.0 in a gallery
  EXPECT_EQ(g.checks[1].criterion, Criterion::kMaximumGalleryVelocity);
  EXPECT_FALSE(g.checks[2].met);  // 87.5 % > 85 %
  EXPECT_FALSE(g.regime);

  const TrialChecks rect =
      CheckReachTrial(Ditch(SectionKind::kRectangularDitch, 0.8, 1.599561, 0.391), 0.5, criteria);
  // A ditch with a regime has four checks: the two velocities, then the critical Froude number and
  // the unstable band, both on the same Fr.
  ASSERT_EQ(rect.checks.size(), 4u);
  EXPECT_EQ(rect.checks[1].criterion, Criterion::kMaximumDitchVelocity);
  EXPECT_TRUE(rect.checks[2].met);   // Fr 0.817 <= 1: subcritical
  EXPECT_FALSE(rect.checks[3].met);  // but within 0.8 to 1.2: unstable
  EXPECT_EQ(rect.checks[3].kind, LimitKind::kOutsideBand);

  const TrialChecks slow =
      CheckReachTrial(Ditch(SectionKind::kRectangularDitch, 2.0, 0.387, 0.65), 0.5, criteria);
  EXPECT_FALSE(slow.checks[0].met);  // 0.387 m/s < 0.60 m/s

  CatchmentData area;
  area.area = 800000;  // m2: 80 ha, on the limit
  EXPECT_TRUE(CheckCatchment(area, criteria)[0].met);
  // One square metre more is 80.0001 ha, which fails: the comparison has no tolerance.
  area.area = 800001;
  EXPECT_FALSE(CheckCatchment(area, criteria)[0].met);
  EXPECT_TRUE(CheckCatchment(area, criteria)[0].origin.IsDefault());
}

TEST(CriteriaFile, KeysOverrideTheirLimitsAndSayTheirLine) {
  const CriteriaReading reading = ParseCriteria(
      "[velocidade]\nminima = 0.75\nmaxima_vala = 4\n\n[vala]\nfroude_instavel_ate = 1.5\n",
      "meus.toml");
  // The message is evaluated only when the assertion fails, that is, when criteria is empty and
  // error is set.
  ASSERT_TRUE(reading.criteria) << reading.error->what;
  const DesignCriteria& criteria = *reading.criteria;
  EXPECT_EQ(criteria.Value(Criterion::kMinimumVelocity), 0.75);
  EXPECT_EQ(criteria.Of(Criterion::kMinimumVelocity).origin.line, 2);
  EXPECT_EQ(criteria.Of(Criterion::kMinimumVelocity).origin.file, "meus.toml");
  EXPECT_EQ(criteria.Value(Criterion::kMaximumDitchVelocity), 4.0);  // an integer is a number
  EXPECT_EQ(criteria.Of(Criterion::kUnstableFroudeTo).origin.line, 6);
  EXPECT_EQ(criteria.Value(Criterion::kMaximumGalleryVelocity), 5.0);  // left at its default
  EXPECT_TRUE(criteria.Of(Criterion::kMaximumGalleryVelocity).origin.IsDefault());
}

// The rules are true or false; a lining's maximum velocity is a key of [revestimento], its
// default the lower end of its row on the screen (0.9 m/s for an erosive soil half grassed).
TEST(CriteriaFile, RulesAndLiningVelocitiesAreKeysToo) {
  const DesignCriteria defaults = DefaultCriteria();
  EXPECT_FALSE(defaults.IsOn(Criterion::kFullFlowSizing));
  EXPECT_FALSE(defaults.IsOn(Criterion::kMinimumTimeInSystem));
  EXPECT_EQ(defaults.Value(LiningCriterion(*LiningOfCode("grama_media_erosivel"))), 0.9);
  EXPECT_EQ(defaults.Value(LiningCriterion(*LiningOfCode("concreto"))), 6.0);
  const CriteriaReading reading = ParseCriteria(
      "[galeria]\nsecao_plena = true\n[tempo]\nminimo_no_sistema = true\n"
      "[revestimento]\nconcreto = 5.5\n",
      "meus.toml");
  ASSERT_TRUE(reading.criteria) << reading.error->what;
  EXPECT_TRUE(reading.criteria->IsOn(Criterion::kFullFlowSizing));
  EXPECT_TRUE(reading.criteria->IsOn(Criterion::kMinimumTimeInSystem));
  const Criterion concrete = LiningCriterion(*LiningOfCode("concreto"));
  EXPECT_EQ(reading.criteria->Value(concrete), 5.5);
  EXPECT_EQ(reading.criteria->Of(concrete).origin.line, 6);
  EXPECT_EQ(RowOf(concrete).table, "revestimento");
  EXPECT_EQ(RowOf(concrete).unit, "m/s");
  EXPECT_FALSE(ParseCriteria("[galeria]\nsecao_plena = false\n", "x")
                   .criteria->IsOn(Criterion::kFullFlowSizing));
}

TEST(CriteriaFile, WrongKeysAndValuesAreNamedWithTheirPlace) {
  struct Case {
    const char* text;
    int line, column;
    const char* what;
  };
  const Case cases[] = {
      {"[velocidades]\nminima = 1\n", 1, 2, "chave desconhecida \"velocidades\""},
      {"[bacia]\narea = 10\n", 2, 1, "chave desconhecida \"bacia.area\""},
      {"velocidade = 3\n", 1, 1, "chave desconhecida \"velocidade\""},
      {"[velocidade]\nminima = -1\n", 2, 10,
       "\"velocidade.minima\" deve ser um numero maior que zero"},
      {"[velocidade]\nminima = nan\n", 2, 10,
       "\"velocidade.minima\" deve ser um numero maior que zero"},
      {"[velocidade]\nminima = true\n", 2, 10,
       "\"velocidade.minima\" deve ser um numero maior que zero"},
      {"[galeria]\nsecao_plena = 1\n", 2, 15, "\"galeria.secao_plena\" deve ser true ou false"},
      {"[tempo]\nminimo_no_sistema = \"sim\"\n", 2, 21,
       "\"tempo.minimo_no_sistema\" deve ser true ou false"},
      {"[revestimento]\ngrama = 1\n", 2, 1, "chave desconhecida \"revestimento.grama\""},
      {"[revestimento]\nasfalto = 0\n", 2, 11,
       "\"revestimento.asfalto\" deve ser um numero maior que zero"},
      {"[galeria]\nenchimento_maximo = 0.8\n", 2, 21,
       "\"galeria.enchimento_maximo\" e em % do diametro: um valor ate 1 parece ser uma fracao "
       "(escreva 85 para 85 %, nao 0.85)"},
      {"[galeria]\nenchimento_maximo = 1\n", 2, 21,
       "\"galeria.enchimento_maximo\" e em % do diametro: um valor ate 1 parece ser uma fracao "
       "(escreva 85 para 85 %, nao 0.85)"},
      {"[vala]\nfroude_instavel_de = 0.9\nfroude_instavel_ate = 0.9\n", 3, 23,
       "\"vala.froude_instavel_ate\" deve ser maior que \"vala.froude_instavel_de\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CriteriaReading reading = ParseCriteria(c.text, "CRITERIOS.toml");
    ASSERT_TRUE(reading.error);
    EXPECT_FALSE(reading.criteria);
    EXPECT_EQ(reading.error->line, c.line);
    EXPECT_EQ(reading.error->column, c.column);
    EXPECT_EQ(reading.error->what, c.what);
  }
  const CriteriaReading syntax = ParseCriteria("[velocidade]\nminima = = 1\n", "x.toml");
  ASSERT_TRUE(syntax.error);
  EXPECT_EQ(syntax.error->line, 2);
  EXPECT_EQ(CriteriaErrorLine(*syntax.error).rfind("drenagem: x.toml, linha 2, coluna ", 0), 0u);
  // a file that cannot be read is named at its start
  const CriteriaReading missing = ReadCriteriaFile("/nonexistent/CRITERIOS.toml");
  ASSERT_TRUE(missing.error);
  EXPECT_EQ(CriteriaErrorLine(*missing.error),
            "drenagem: /nonexistent/CRITERIOS.toml, linha 1, coluna 1: o arquivo de criterios "
            "nao pode ser lido (erro 2 do sistema).\n");
}

}  // namespace
