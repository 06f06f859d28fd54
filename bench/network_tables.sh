#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a generated network table of N reaches on standard output, for the benchmarks of
# drenagem --rede: network_tables.sh KIND N, KIND one of
#   tree    a binary tree written from the outlet up (every reach before those that flow into
#           it, the order that asks most of the sort): a catchment of 2000 m2 at every reach, an
#           automatic gallery where at most 15 reaches drain through, a rectangular ditch wide
#           enough for the rest;
#   pairs   N / 2 lines of two reaches, each a catchment of 2000 m2 and an automatic gallery:
#           ordinary reaches;
#   forced  the same pairs with catchments of 50 m2, the upper gallery 2.00 m, so that the one
#           below is forced to 2.00 m by the rule that a pipe never narrows (about 28 times its
#           minimum diameter: successive approximations that never settle);
#   chain   one line of N automatic galleries 2 m long, a catchment of 100 m2 at its head only:
#           every pipe of the chain (0.30 m) oversized for its flow but the first few.
set -euo pipefail
kind=$1 count=$2
header="trecho,jusante,area_m2,c,distancia_m,declividade_pct,desnivel_m,comprimento_m,n,sistema,declividade_m_m,dimensao_m"
case "$kind" in
  tree)
    awk -v N="$count" -v header="$header" 'BEGIN {
      for (i = N - 1; i >= 0; --i) { size[i] += 1; if (i > 0) size[int((i - 1) / 2)] += size[i] }
      print header
      for (i = 0; i < N; ++i) {
        down = i == 0 ? "" : "R" int((i - 1) / 2)
        conduit = size[i] <= 15 ? "G,0.005," : sprintf("R,0.005,%.2f", sqrt(0.0008 * size[i]))
        printf "R%d,%s,2000,0.8,100,1,,50,0.013,%s\n", i, down, conduit
      }
    }' ;;
  pairs | forced)
    awk -v N="$count" -v header="$header" -v forced="$([ "$kind" = forced ] && echo 1 || echo 0)" 'BEGIN {
      print header
      area = forced ? 50 : 2000
      upper = forced ? "2.00" : ""
      for (i = 0; i < N / 2; ++i) {
        printf "A%d,B%d,%d,0.8,100,1,,50,0.013,G,0.005,%s\n", i, i, area, upper
        printf "B%d,,%d,0.8,100,1,,50,0.013,G,0.005,\n", i, area
      }
    }' ;;
  chain)
    awk -v N="$count" -v header="$header" 'BEGIN {
      print header
      for (i = 0; i < N; ++i) {
        down = i == N - 1 ? "" : "C" (i + 1)
        catchment = i == 0 ? "100,0.8,100,1," : ",,,,"
        printf "C%d,%s,%s,2,0.013,G,0.005,\n", i, down, catchment
      }
    }' ;;
  *) echo "network_tables.sh: unknown kind $kind" >&2; exit 2 ;;
esac
