// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two options of the command line; the version and the folder of the installed data files
// are the build's (set by CMake).
#include "app/command_line.h"

#include <string_view>

#include "base/program_stop.h"
#include "network/network_error.h"
#include "network/network_run.h"

namespace {

constexpr std::string_view kUsage =
    "Uso: drenagem                  abre o menu de opcoes\n"
    "     drenagem < respostas.txt  le as respostas de um arquivo, uma por linha\n"
    "     drenagem --rede rede.csv  dimensiona a rede de uma tabela (man drenagem)\n"
    "     drenagem --help           mostra este texto\n"
    "     drenagem --version        mostra a versao\n"
    "\n"
    "Projeto hidrologico e hidraulico da drenagem superficial de aeroportos: 1. a\n"
    "equacao das chuvas, 2. a vazao de uma bacia, 3. o dimensionamento de um conduto\n"
    "livre, numa tela de texto de 80 x 25.\n"
    "\n"
    "Trabalha na pasta atual: as constantes A, B e C ficam no arquivo abc, e a\n"
    "opcao 1 le os arquivos de dados GUMBEL.TXT, PORC1H.TXT e PORC6MIN.TXT, que se\n"
    "copiam de " DRENAGEM_DATA_FOLDER
    " para a pasta de cada projeto.\n"
    "\n"
    "Com as respostas na entrada padrao, cada linha lida e repetida na saida e cada\n"
    "limpeza de tela e um avanco de pagina (form feed).\n"
    "\n"
    "Status de saida: 0 fim pela opcao 4; 1 sem modo grafico para a tela de abertura\n"
    "(TERM ausente ou \"dumb\", ou terminal pequeno); 99 fim das respostas na entrada;\n"
    "2 a 207 erro de execucao, com a linha \"Runtime error NNN at XXXX:XXXX.\"; 129,\n"
    "130, 131 ou 143 interrompido por SIGHUP, SIGINT, SIGQUIT ou SIGTERM.\n"
    "Com --rede: 0 rede dimensionada; 10 verificacao nao atendida; 11 a 19 erro.\n"
    "\n"
    "Mais em: man drenagem\n";

// Status 0, or the write error's when the text could not be written.
int Write(std::ostream& out, std::string_view text) {
  out << text << std::flush;
  return out ? 0 : kErrDiskWrite;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const argv[], std::ostream& out,
                                     std::ostream& err) {
  if (argc < 2) return std::nullopt;
  const std::string_view option = argv[1];
  if (option == "--version") return Write(out, "drenagem " DRENAGEM_VERSION "\n");
  if (option == "--help") return Write(out, kUsage);
  if (option == "--rede") {
    if (argc < 3) {
      err << "drenagem: --rede pede o nome da tabela da rede (drenagem --rede rede.csv)\n";
      return ExitStatusOf(NetworkFault::kUnreadable);
    }
    return RunNetwork(argv[2], out, err);
  }
  return std::nullopt;
}
