#pragma once

#include "reports/Relatorio.h"

#include <QList>
#include <QPair>
#include <QString>

// What the certificate prints beyond the record's numbers, as report texts
// in this order: "Número Relatório", "Data Inicial", "Data Final", "Data
// Emissão", "Alvo" ("ISO 1940-1 G 6,3 a 3000 rpm"), "Permissível Rotor",
// "Plano Usado", then per plane "Vibração Antes p", "Vibração Depois p",
// "Massa Prova p", "Correção p", "Divisão Correção p". What an older
// record lacks reads "não registrado"/"não registrada"; a correction with
// no valid value reads "—". Numbers by FormataValor.
QList<QPair<QString, QString>> TextosCertificado(const TRelatorio &relatorio, const QDate &hoje);

// Which planes the report shows: "Dois Planos", "Só Plano 1", "Só Plano 2".
QList<QPair<QString, bool>> PlanosCertificado(const TRelatorio &relatorio);

// The additional field `nome` ("Cliente", "Peça", "Operador", "Observações")
// as the calibration's "Cliente" page gave it to the record; empty for any
// other name.
QString CampoDoRegistro(const TRelatorio &relatorio, const QString &nome);

// A correction `massa` at `angulo` over `divisoes` equally spaced weight
// positions, numbered as the vectormeter numbers its arcs (position 0 at
// 0°), as the two neighbouring positions share it:
// "7,07 g na posição 0 (0°) e 7,07 g na posição 1 (90°)". Empty with fewer
// than two positions or no valid mass.
QString DivisaoCorrecao(float massa, float angulo, int divisoes, const QString &unidade);
