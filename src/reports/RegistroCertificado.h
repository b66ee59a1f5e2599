#pragma once

#include "balance/Geral.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <optional>

class TIniFile;

// What a certificate says of the job beyond its numbers: who, what, when,
// what was measured before and after, the trial runs. Written by "Valor
// final" in sections of their own, beside the record's keys, so a reader
// that does not know them keeps them; an older record lacks them and reads
// as empty / absent.
//
//   [Identificacao] Numero, Cliente, Peca, Operador, Obs,
//                   DataInicial, DataFinal (ISO 8601, local time)
//   [Vibracao]      AmplitudeAntes1, FaseAntes1, AmplitudeDepois1,
//                   FaseDepois1 and plane 2 (empty: not measured)
//   [Prova]         Massa1, Angulo1, Raio1, Divisoes1 and plane 2, as typed
// written only when the job had any of it.
struct TCertificado
{
    QString Numero; // the report's number; empty: the record's file name
    QString Cliente, Peca, Operador, Obs;
    QDateTime DataInicial; // "Valor Inicial"; invalid: not recorded
    QDateTime DataFinal;   // "Valor final"
    // The vibration vector of each measuring plane ([0] plane 1) at "Valor
    // Inicial" and at "Valor final", in the interface's unit and degrees.
    std::array<std::optional<TVetor>, 2> VibracaoAntes, VibracaoDepois;
    // The trial runs as typed in the calibration: mass, angle, radius and
    // the weight positions ("divisões"; empty or 0: none).
    struct TProva
    {
        QString Massa, Angulo, Raio, Divisoes;
    };
    std::array<TProva, 2> Prova;
    // The calibration's own fields ("Campo 1" to "Campo 8" of its customer
    // page) that have a title and a text, in their order: a report field of
    // the same title prints the text when left empty.
    QList<QPair<QString, QString>> Campos;
    // Whether the record had the identification section (an older one has not).
    bool Registrado = false;
};

void GravaCertificado(TIniFile &ini, const TCertificado &certificado);
TCertificado LeCertificado(const TIniFile &ini);
