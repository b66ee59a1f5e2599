/*
 * Builds one TfrmCalibra for a test and fills it the way an operator would. TBancada owns the
 * window together with everything it is given: a settings path in a fresh temporary folder, the
 * options form, a fake main window (TPrincipalCalibraTeste) and scripted dialogs that record each
 * message. Preenche types the same complete two-plane record that the logic tests build in
 * RegistroCompleto, so window tests start from data that passes the check. Falado reads the
 * accessible name a screen reader announces for a control.
 */
#pragma once

#include "ControleNomeado.h"
#include "DialogosRoteiro.h"
#include "PrincipalCalibraTeste.h"
#include "calibrationwindow/uCalibra.h"
#include "common/Configuracao.h"
#include "common/Ini.h"
#include "options/uOpcoes.h"

#include <QAccessible>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <memory>

// One calibration window with everything it talks to.
struct TBancada
{
    // Declared first so it exists before the settings path is taken from it and is removed last.
    QTemporaryDir Pasta;
    TConfigOpcoes Config;
    TPrincipalCalibraTeste Principal;
    TDialogosRoteiro Dialogos;
    std::unique_ptr<TFormOpcoes> Opcoes;
    // Members are destroyed in reverse order, so the window goes before the options form and fake
    // main window it was given.
    std::unique_ptr<TfrmCalibra> Janela;

    TBancada()
    {
        // The path lies in a newly created temporary folder, so no file from another run can be
        // there.
        const TIniFile ini = TIniFile::Carrega(Pasta.filePath(QStringLiteral("MV330.ini")));
        Opcoes = std::make_unique<TFormOpcoes>(ini, Config);
        // The job passed in is the fake main window's own, so anything the window writes into it
        // can be read through Principal's aliases.
        Janela = std::make_unique<TfrmCalibra>(ini, Config, Principal.Trabalho, Principal, *Opcoes,
                                               Dialogos);
    }
    TfrmCalibra &J() { return *Janela; }
    QString UltimaMensagem() const
    {
        // Text of the last message the window asked the dialogs to show; empty when none was
        // asked.
        return Dialogos.Pedidos.isEmpty() ? QString() : Dialogos.Pedidos.last().Texto;
    }
};

// A complete two-plane calibration record typed into the window.
inline void Preenche(TfrmCalibra &j)
{
    using C = TCampoCalibra;
    j.CheckBoxManualClick(true);
    j.DefineTextoDoCampo(C::ClasseISO, QStringLiteral("6,3"));
    j.DefineTextoDoCampo(C::PesoRotor, QStringLiteral("100"));
    j.DefineTextoDoCampo(C::RPMTrabalho, QStringLiteral("3000"));
    // Same values as RegistroCompleto; Div1 and Div2 are the ids of the DivM1 and DivM2 members.
    const std::pair<C, const char *> campos[] = {
        {C::A1SM, "10"},  {C::F1SM, "30"},    {C::A2SM, "8"},     {C::F2SM, "200"},
        {C::A1M1, "15"},  {C::F1M1, "60"},    {C::A2M1, "9"},     {C::F2M1, "210"},
        {C::A1M2, "11"},  {C::F1M2, "40"},    {C::A2M2, "14"},    {C::F2M2, "250"},
        {C::PesoM1, "5"}, {C::AnguloM1, "0"}, {C::RaioM1, "100"}, {C::Div1, "8"},
        {C::PesoM2, "5"}, {C::AnguloM2, "0"}, {C::RaioM2, "100"}, {C::Div2, "8"}};
    for (const auto &[campo, texto] : campos)
        j.DefineTextoDoCampo(campo, QString::fromLatin1(texto));
}

// What a screen reader says for the control.
inline QString Falado(QWidget *controle)
{
    // Empty when Qt has no accessible interface for the widget.
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(controle);
    return i ? i->text(QAccessible::Name) : QString();
}
