// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/design_criteria.h"

// Looks rows up by the number of their Criterion, so the table must keep the enum's order; the
// defaults come from the same rows.
const CriterionRow& RowOf(Criterion criterion) {
  return kCriterionTable[static_cast<int>(criterion)];
}

DesignCriteria DefaultCriteria() {
  DesignCriteria criteria;
  for (const CriterionRow& row : kCriterionTable) criteria.Set(row.criterion, {row.byDefault, {}});
  return criteria;
}
