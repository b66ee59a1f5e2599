#pragma once

#include <QString>
#include <QStringList>

// The template wizard's answers, kept between runs in "Relatório.ini" (one
// section "Relatório") in the settings folder.
struct TRespostasWizard
{
    static constexpr int kMinimoCampos = 1;
    static constexpr int kMaximoCampos = 8;

    QString Logotipo;
    QString Desenho;
    // The names of the additional fields; its size is "NumeroCampos".
    QStringList Campos = QStringList(kMaximoCampos, QString());
    bool MostrarRaio = false;
    bool MostrarRPMTrabalho = false;
    bool MostrarRPMBalanceamento = false;
    bool MostrarGMM = false;
    bool MostrarGramas = false;
    bool MostrarISOG = false;
    bool PesoRotor = false;
    bool DoisPlanos = true;
    bool ResidualRotor = false;
    bool ResidualPorPlano = false;
    int QualMancal = 1; // the plane of a one-plane report: 1 or 2

    // The planes the report shows, in order.
    QList<int> Planos() const;

    bool operator==(const TRespostasWizard &) const = default;
};

// "Relatório.ini" in the settings folder.
QString CaminhoRelatorioIni();

// Reads the answers; a missing file or key gives its default. A field count
// out of 1..8 is brought into it, a bearing other than 2 reads as 1.
// Names beyond the count (left by an earlier save) are not read.
TRespostasWizard LoadReport(const QString &caminho);

// Writes the answers in the file's key order, keeping every other line of
// the file (names beyond the count among them). Makes the folder when it is
// missing. Atomic; a file that exists but cannot be read is not replaced.
bool SaveReport(const QString &caminho, const TRespostasWizard &respostas, QString *erro = nullptr);
