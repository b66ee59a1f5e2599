/*
 * Implements IDialogos with modal Qt message boxes and save dialogs parented to the owning window.
 * It also converts the link's "name|pattern" filter strings into Qt's filter syntax.
 */
#include "link/DialogosQt.h"

#include <QFileDialog>
#include <QMessageBox>

QString FiltroQt(const QString& filtro)
{
    const QStringList partes = filtro.split(u'|');
    QStringList filtros;
    // Parts are taken in name/pattern pairs, and a trailing unpaired part is ignored. Example:
    // "Logs|*.log;*.txt" becomes "Logs (*.log *.txt)"; several pairs are joined with ";;".
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
        filtros.append(partes[i] + QStringLiteral(" (") + QString(partes[i + 1]).replace(u';', u' ') + u')');
    return filtros.join(QStringLiteral(";;"));
}

void TDialogosQt::Mensagem(const QString& titulo, const QString& texto, TIconeMensagem icone)
{
    QMessageBox::Icon qicone = QMessageBox::Information;
    if (icone == TIconeMensagem::Aviso)
        qicone = QMessageBox::Warning;
    else if (icone == TIconeMensagem::Erro)
        qicone = QMessageBox::Critical;
    QMessageBox caixa(qicone, titulo, texto, QMessageBox::Ok, FDono);
    caixa.exec();
}

QString TDialogosQt::ArquivoParaSalvar(const QString& extensaoPadrao, const QString& nomeArquivo,
                                       const QString& filtro)
{
    QFileDialog dialogo(FDono);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(extensaoPadrao);
    dialogo.setNameFilter(FiltroQt(filtro));
    // A name containing '*' is a pattern, not a file, so nothing is preselected.
    if (!nomeArquivo.contains(u'*'))
        dialogo.selectFile(nomeArquivo);
    // Cancelling, or accepting with no file selected, returns an empty string, which is how
    // callers see a cancel.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().first();
}
