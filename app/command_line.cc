// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two options of the command line; the version and the folder of the installed data files
// are the build's (set by CMake).
#include "app/command_line.h"

#include <string_view>

#include "app/session_options.h"
#include "base/folded_lines.h"
#include "base/program_stop.h"

namespace {

constexpr std::string_view kUsage =
    "Uso: drenagem [--memorial ARQ] [--criterios ARQ]  abre o menu de opcoes\n"
    "     drenagem ... < respostas.txt  le as respostas de um arquivo, uma por linha\n"
    "     drenagem --refazer ARQ       refaz os calculos do memorial ARQ e compara\n"
    "     drenagem --rede ARQ          dimensiona a rede de trechos da tabela CSV ARQ\n"
    "     drenagem --help | --version  mostra este texto ou a versao\n"
    "\n"
    "Drenagem superficial de aeroportos, numa tela de 80 x 25: 1. a equacao das\n"
    "chuvas, 2. a vazao de uma bacia, 3. o dimensionamento de um conduto livre.\n"
    "Trabalha na pasta atual: as constantes A, B e C ficam no arquivo abc, e a\n"
    "opcao 1 le os arquivos de dados GUMBEL.TXT, PORC1H.TXT e PORC6MIN.TXT, que se\n"
    "copiam de " DRENAGEM_DATA_FOLDER
    " para a pasta de cada projeto.\n"
    "Com as respostas na entrada padrao, cada linha lida e repetida e cada limpeza\n"
    "de tela e um form feed. --memorial acrescenta a ARQ (Markdown) cada calculo\n"
    "concluido, com verificacoes de projeto de limites padrao ou de --criterios ARQ\n"
    "(ou CRITERIOS.toml). No --rede, o minimo de 5 min vale para cada tempo de\n"
    "entrada, ou para o tempo do sistema com [tempo] minimo_no_sistema = true.\n"
    "\n"
    "Status de saida: 0 fim pela opcao 4 (ou --refazer: tudo igual); 1 sem modo\n"
    "grafico para a tela de abertura (TERM ausente ou \"dumb\", ou terminal pequeno);\n"
    "99 fim das respostas na entrada; 2 a 207 erro de execucao, com a linha \"Runtime\n"
    "error NNN at XXXX:XXXX.\"; 129, 130, 131 ou 143 interrompido por SIGHUP, SIGINT,\n"
    "SIGQUIT ou SIGTERM; 210 opcao sem arquivo; 211 criterios errados; 212 memorial\n"
    "que nao abre; 213 falha ao gravar o memorial; 214 --refazer achou diferencas;\n"
    "215 memorial que nao se pode refazer; 10 a 19 --rede. Mais em: man drenagem\n";

// Status 0, or the write error's when the text could not be written.
int Write(std::ostream& out, std::string_view text) {
  out << text << std::flush;
  return out ? 0 : kErrDiskWrite;
}

}  // namespace

const char* ProgramVersion() { return DRENAGEM_VERSION; }

std::optional<int> AnswerCommandLine(int argc, const char* const argv[], std::ostream& out) {
  int first = 1;  // --sem-espera may come before the option, as it may anywhere
  if (first < argc && argv[first] == kNoWaitOption) ++first;
  if (first >= argc) return std::nullopt;
  const std::string_view option = argv[first];
  if (option == "--version") return Write(out, "drenagem " DRENAGEM_VERSION "\n");
  // A long installed data folder is folded onto lines of its own.
  if (option == "--help") return Write(out, FoldToScreen(kUsage));
  return std::nullopt;
}
