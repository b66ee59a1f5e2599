#include "ui/DialogosQt.h"

#include "common/NomeArquivo.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpacerItem>
#include <algorithm>

namespace {

QMessageBox::Icon IconeQt(TIconeMensagem icone)
{
    switch (icone) {
    case TIconeMensagem::Informacao:
        return QMessageBox::Information;
    case TIconeMensagem::Atencao:
        return QMessageBox::Warning;
    case TIconeMensagem::Erro:
        return QMessageBox::Critical;
    case TIconeMensagem::Pergunta:
        return QMessageBox::Question;
    case TIconeMensagem::Nenhum:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BotoesQt(TBotoesMensagem botoes)
{
    switch (botoes) {
    case TBotoesMensagem::SimNao:
        return QMessageBox::Yes | QMessageBox::No;
    case TBotoesMensagem::OkCancelar:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case TBotoesMensagem::SimNaoCancelar:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case TBotoesMensagem::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// Our texts mark a line break with a carriage return.
QString QuebrasDeLinha(QString texto)
{
    return texto.replace(u'\r', u'\n');
}

// Qt sizes a box to its text: a short text ("Retirar peso de prova!") would
// cut the title, which the window manager also follows with the program's
// name. The width the whole title takes in the title bar, its buttons
// included, within a sane bound.
int LarguraDoTitulo(const QWidget &janela, const QString &titulo)
{
    const QString tituloCompleto =
        titulo + QStringLiteral(" — ") + QGuiApplication::applicationDisplayName();
    return std::min(640, janela.fontMetrics().horizontalAdvance(tituloCompleto) +
                             8 * janela.fontMetrics().height());
}

// A message box keeps its own layout: a blank row as wide as the title
// widens it.
void ReservaTitulo(QMessageBox &caixa)
{
    auto *grade = qobject_cast<QGridLayout *>(caixa.layout());
    if (!grade)
        return;
    grade->addItem(new QSpacerItem(LarguraDoTitulo(caixa, caixa.windowTitle()), 0,
                                   QSizePolicy::Minimum, QSizePolicy::Fixed),
                   grade->rowCount(), 0, 1, grade->columnCount());
}

} // namespace

TRespostaMensagem TDialogosQt::Mensagem(QWidget *dono, const QString &texto, const QString &titulo,
                                        TIconeMensagem icone, TBotoesMensagem botoes)
{
    QMessageBox caixa(IconeQt(icone), titulo, QuebrasDeLinha(texto), BotoesQt(botoes), dono);
    ReservaTitulo(caixa);
    switch (caixa.exec()) {
    case QMessageBox::Yes:
        return TRespostaMensagem::Sim;
    case QMessageBox::No:
        return TRespostaMensagem::Nao;
    case QMessageBox::Cancel:
        return TRespostaMensagem::Cancelar;
    default:
        return botoes == TBotoesMensagem::Ok ? TRespostaMensagem::Ok : TRespostaMensagem::Cancelar;
    }
}

// The reading path may raise the same message with every reading: while one
// box with this title and text is on show, it is brought forward instead of
// opening another.
void TDialogosQt::Aviso(QWidget *dono, const QString &texto, const QString &titulo,
                        TIconeMensagem icone)
{
    static const char *const Chave = "mvAviso";
    const QString chave = titulo + u'\n' + texto;
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        auto *aberta = qobject_cast<QMessageBox *>(janela);
        if (aberta && aberta->isVisible() && aberta->property(Chave).toString() == chave) {
            aberta->raise();
            return;
        }
    }
    auto *caixa = new QMessageBox(IconeQt(icone), titulo, QuebrasDeLinha(texto), QMessageBox::Ok,
                                  dono ? dono : QApplication::activeWindow());
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    caixa->setProperty(Chave, chave);
    ReservaTitulo(*caixa);
    caixa->open();
}

std::optional<QString> TDialogosQt::EntradaTexto(QWidget *dono, const QString &titulo,
                                                 const QString &rotulo, const QString &inicial)
{
    QInputDialog dialogo(dono);
    dialogo.setWindowTitle(titulo);
    dialogo.setLabelText(rotulo);
    dialogo.setTextValue(inicial);
    dialogo.resize(std::max(dialogo.sizeHint().width(), LarguraDoTitulo(dialogo, titulo)),
                   dialogo.sizeHint().height());
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.textValue();
}

QString TDialogosQt::AbrirArquivo(QWidget *dono, const QString &titulo, const QString &pasta,
                                  const QString &filtro)
{
    return QFileDialog::getOpenFileName(dono, titulo, pasta, filtro);
}

QString TDialogosQt::SalvarArquivo(QWidget *dono, const QString &titulo, const QString &caminho,
                                   const QString &filtro)
{
    QFileDialog dialogo(dono, titulo);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilter(filtro);
    // A name typed without extension gets the filter's first one.
    const QRegularExpressionMatch extensao =
        QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filtro);
    if (extensao.hasMatch())
        dialogo.setDefaultSuffix(extensao.captured(1));
    // A path like "<folder>/*.BalDados" or "<folder>/<name>" opens the dialog
    // in that folder with the name proposed. The folder is given apart: the
    // Windows dialog takes a whole path as a name and opens where it was
    // last, not in the folder the path names.
    const QFileInfo inicial(caminho);
    const bool temPasta = caminho.contains(u'/') || caminho.contains(u'\\');
    if (temPasta)
        dialogo.setDirectory(inicial.absolutePath());
    if (!caminho.isEmpty())
        dialogo.selectFile(temPasta ? inicial.fileName() : caminho);
    // A pattern such as the proposed "*.CalBal" comes back as a name when
    // accepted: the operator is told and asked again, nothing is written.
    for (;;) {
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
            return {};
        const QString escolhido = dialogo.selectedFiles().first();
        const QString motivo = MotivoNomeArquivoInvalido(QFileInfo(escolhido).fileName());
        if (motivo.isEmpty())
            return escolhido;
        Mensagem(&dialogo, motivo, QStringLiteral("Atenção"), TIconeMensagem::Atencao,
                 TBotoesMensagem::Ok);
    }
}

QString TDialogosQt::EscolherPasta(QWidget *dono, const QString &titulo, const QString &pasta)
{
    return QFileDialog::getExistingDirectory(dono, titulo, pasta);
}

std::optional<TFonteEscolhida> TDialogosQt::EscolherFonte(QWidget *dono, const QString &titulo,
                                                          const TFonteEscolhida &inicial)
{
    QFont fonte(inicial.Familia);
    fonte.setPointSizeF(inicial.Pontos > 0 ? inicial.Pontos : 10);
    fonte.setBold(inicial.Negrito);
    fonte.setItalic(inicial.Italico);
    fonte.setUnderline(inicial.Sublinhado);
    bool ok = false;
    const QFont escolhida = QFontDialog::getFont(&ok, fonte, dono, titulo);
    if (!ok)
        return std::nullopt;
    return TFonteEscolhida{escolhida.family(), escolhida.pointSizeF(), escolhida.bold(),
                           escolhida.italic(), escolhida.underline()};
}

std::optional<quint32> TDialogosQt::EscolherCor(QWidget *dono, const QString &titulo,
                                                quint32 inicial)
{
    const QColor cor = QColorDialog::getColor(QColor::fromRgba(inicial), dono, titulo,
                                              QColorDialog::ShowAlphaChannel);
    if (!cor.isValid())
        return std::nullopt;
    return cor.rgba();
}
