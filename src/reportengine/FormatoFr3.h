#pragma once

#include "reportengine/ModeloRelatorio.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The template file ".fr3": this program's own UTF-8 XML (only the extension
// is shared with other report engines). Canonical: attributes in a fixed
// order, every number with a point and its shortest exact digits, so a file
// loaded and saved again gives the same bytes in every locale.

inline constexpr int kVersaoFormatoModelo = 1;
// A template is text with a few embedded pictures; a larger file is not one.
inline constexpr qint64 kTamanhoMaximoModelo = 32 * 1024 * 1024;
inline constexpr int kMaximoObjetos = 20000;
inline constexpr int kMaximoPaginas = 200;
inline constexpr int kMaximoVariaveis = 10000;
// A text object is a label or a paragraph, not a book: drawing one of
// megabytes with word wrap would take seconds.
inline constexpr int kTamanhoMaximoTexto = 100000;

struct TLeituraModelo
{
    TModeloRelatorio Modelo; // empty when Erro is set
    QString Erro;            // why nothing could be read, for the operator
    QStringList Avisos;      // objects or values skipped, the rest was read
    bool Ok() const { return Erro.isEmpty(); }
};

TLeituraModelo LeModelo(const QByteArray &bytes);
QByteArray GravaModelo(const TModeloRelatorio &modelo);

// From a file: a missing, unreadable or oversized file gives an empty
// template and the reason.
TLeituraModelo CarregaModelo(const QString &caminho);
// Atomic: on failure the old file stays whole and `erro` says why.
bool SalvaModelo(const QString &caminho, const TModeloRelatorio &modelo, QString *erro = nullptr);
