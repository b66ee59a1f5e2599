#pragma once

#include "reportengine/ModeloRelatorio.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// PDF of a template's pages: one sheet per printed page, the page
// background printed, title and creator set, author and subject "Veltrano".

inline const QString kAutorPdf = QStringLiteral("Veltrano");
inline const QString kCriadorPdf = QStringLiteral("Balanceador de 1 e 2 planos");
// Resolution of the PDF's coordinates and of the pictures in it.
inline constexpr int kResolucaoPdf = 300;

struct TResultadoPdf
{
    QByteArray Pdf; // empty when Erro is set
    QString Erro;
    QStringList Avisos; // what could not be drawn
};

// The PDF in memory. A template with no printed page gives one blank A4 sheet.
TResultadoPdf GeraPdf(const TModeloRelatorio &modelo, const QString &figuraPeca = {});

// Generated and written atomically to `caminho`. An existing file there that
// is not a PDF (and not empty) is refused before anything is generated.
bool ExportaPdf(const TModeloRelatorio &modelo, const QString &figuraPeca, const QString &caminho,
                QString *erro = nullptr, QStringList *avisos = nullptr);
