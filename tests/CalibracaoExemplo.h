/*
 * Drives the calibration window through its own setters, the same path a test takes field by
 * field, in a fixed order: the three header fields, then the unit, plane-count and bearing
 * switches, then twenty measurement and trial-mass fields from a table.
 */
#pragma once

#include "calibration/CamposCalibra.h"
#include "calibrationwindow/uCalibra.h"

#include <QList>
#include <QString>
#include <utility>

// A complete two-plane calibration typed into the window (grade 6,3 at 3000
// RPM, trial masses of 5 at 100 mm), for tests and screenshots that need a
// finished calibration without a rotor.
inline void PreencheCalibracaoExemplo(TfrmCalibra &c, const char *pesoRotor, bool miligramas,
                                      bool doisPlanos)
{
    c.DefineTextoDoCampo(TCampoCalibra::ClasseISO, QStringLiteral("6,3"));
    // pesoRotor is converted from Latin-1, so the caller passes it in the same form as the
    // literals here, such as a comma before the decimals.
    c.DefineTextoDoCampo(TCampoCalibra::PesoRotor, QString::fromLatin1(pesoRotor));
    c.DefineTextoDoCampo(TCampoCalibra::RPMTrabalho, QStringLiteral("3000"));
    c.DefineMiligramas(miligramas);
    c.DefineDoisPlanos(doisPlanos);
    c.DefineMancal(1);
    // The plane-2 entries are set even when doisPlanos is false.
    const QList<std::pair<TCampoCalibra, const char *>> campos = {
        {TCampoCalibra::A1SM, "10"},    {TCampoCalibra::F1SM, "30"},
        {TCampoCalibra::A2SM, "8"},     {TCampoCalibra::F2SM, "200"},
        {TCampoCalibra::A1M1, "15"},    {TCampoCalibra::F1M1, "60"},
        {TCampoCalibra::A2M1, "9"},     {TCampoCalibra::F2M1, "210"},
        {TCampoCalibra::A1M2, "11"},    {TCampoCalibra::F1M2, "40"},
        {TCampoCalibra::A2M2, "14"},    {TCampoCalibra::F2M2, "250"},
        {TCampoCalibra::PesoM1, "5"},   {TCampoCalibra::AnguloM1, "0"},
        {TCampoCalibra::RaioM1, "100"}, {TCampoCalibra::Div1, "8"},
        {TCampoCalibra::PesoM2, "5"},   {TCampoCalibra::AnguloM2, "0"},
        {TCampoCalibra::RaioM2, "100"}, {TCampoCalibra::Div2, "8"}};
    // Applied in list order through the same setter as the header fields.
    for (const auto &[campo, texto] : campos)
        c.DefineTextoDoCampo(campo, QString::fromLatin1(texto));
}
