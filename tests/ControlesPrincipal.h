/*
 * Gathers the main window's named controls into plain pointers, each found once in the constructor
 * through Controle, so a test that builds one stops at once, naming the control, when a name is
 * missing or of another kind. The pointers are not owned: they point into the TfrmMain passed in
 * and are only as good as its lifetime. The two vectormeters are not found by name but taken from
 * TfrmMain::Vectormeter.
 */
#pragma once

#include "ControleNomeado.h"
#include "app/BarraRotacao.h"
#include "app/Main.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <array>

// The main window's controls, found by their control names as an operator
// (or a screen reader) finds them, for tests that read or press them.
struct TControlesPrincipal
{
    // Members initialise in declaration order, which the list follows, so the first missing name
    // in that order is the one the fatal message reports; Vectormeter(1) and Vectormeter(2) fill
    // array slots 0 and 1.
    explicit TControlesPrincipal(TfrmMain &main)
        : tlbtnCalibrar(Controle<QToolButton>(main, QStringLiteral("tlbtnCalibrar"))),
          tlbtnEscala(Controle<QToolButton>(main, QStringLiteral("tlbtnEscala"))),
          tlbtnValorInicial(Controle<QToolButton>(main, QStringLiteral("tlbtnValorInicial"))),
          tlbtnValorFinal(Controle<QToolButton>(main, QStringLiteral("tlbtnValorFinal"))),
          LabelRotacaoMain(Controle<QLabel>(main, QStringLiteral("LabelRotacaoMain"))),
          AdvTrackBar(Controle<TBarraRotacao>(main, QStringLiteral("AdvTrackBar"))),
          ToolButtonRefazMedia(Controle<QToolButton>(main, QStringLiteral("ToolButtonRefazMedia"))),
          lblMedia(Controle<QLabel>(main, QStringLiteral("lblMedia"))),
          cmbxMedia(Controle<QComboBox>(main, QStringLiteral("cmbxMedia"))),
          ToolButtonOpcoes(Controle<QToolButton>(main, QStringLiteral("ToolButtonOpcoes"))),
          ToolButtonRelatorio(Controle<QToolButton>(main, QStringLiteral("ToolButtonRelatorio"))),
          tlbtnSobre(Controle<QToolButton>(main, QStringLiteral("tlbtnSobre"))),
          tlbtnAjuda(Controle<QToolButton>(main, QStringLiteral("tlbtnAjuda"))),
          lblEstab(Controle<QLabel>(main, QStringLiteral("lblEstab"))),
          pnSerialPort(Controle<QLabel>(main, QStringLiteral("pnSerialPort"))),
          pnFilePath(Controle<QLabel>(main, QStringLiteral("pnFilePath"))),
          StatusPaneMess(Controle<QLabel>(main, QStringLiteral("StatusPaneMess"))),
          RzStatusCalibra(Controle<QLabel>(main, QStringLiteral("RzStatusCalibra"))),
          Vectormeter{&main.Vectormeter(1), &main.Vectormeter(2)}
    {
    }

    QToolButton *tlbtnCalibrar;
    QToolButton *tlbtnEscala;
    QToolButton *tlbtnValorInicial;
    QToolButton *tlbtnValorFinal;
    QLabel *LabelRotacaoMain;
    // Looked up as TBarraRotacao, so a control of that name that is not of that type stops the
    // test.
    TBarraRotacao *AdvTrackBar;
    QToolButton *ToolButtonRefazMedia;
    QLabel *lblMedia;
    QComboBox *cmbxMedia;
    QToolButton *ToolButtonOpcoes;
    QToolButton *ToolButtonRelatorio;
    QToolButton *tlbtnSobre;
    QToolButton *tlbtnAjuda;
    QLabel *lblEstab;
    QLabel *pnSerialPort;
    QLabel *pnFilePath;
    QLabel *StatusPaneMess;
    QLabel *RzStatusCalibra;
    // Plane 1 and plane 2.
    std::array<TVectormeter *, 2> Vectormeter;
};
