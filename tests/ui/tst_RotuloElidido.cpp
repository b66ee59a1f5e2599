#include "ui/RotuloElidido.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>

// A long message in a narrow status bar gives way (shortened in the middle
// when painted) instead of pushing the other panes out; its text stays
// whole for a screen reader.
class TstRotuloElidido : public QObject
{
    Q_OBJECT

private slots:
    void cedeEspacoSemPerderTexto()
    {
        QMainWindow janela;
        auto *rotacao = new QLabel(QStringLiteral("Rotação OK"));
        auto *aviso = new TRotuloElidido;
        const QString caminho = QStringLiteral(
            "Registro gravado em \"/home/operador/Documents/Arquivos de Balanceamento/"
            "Ventilador VX-20-2026-12-14.BalDados\"");
        aviso->setText(caminho);
        janela.statusBar()->addWidget(rotacao);
        janela.statusBar()->addWidget(aviso);
        janela.resize(360, 200);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QVERIFY(aviso->width() < aviso->fontMetrics().horizontalAdvance(caminho));
        QVERIFY(rotacao->width() >= rotacao->sizeHint().width());
        QCOMPARE(aviso->text(), caminho);
        // Painting the shortened text draws without complaint.
        QVERIFY(!aviso->grab().isNull());
        // Shortened, its hint is the whole text; a text that fits needs none.
        QVERIFY(aviso->Encurtado());
        QHelpEvent dica(QEvent::ToolTip, QPoint(2, 2), aviso->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(aviso, &dica);
        QTRY_COMPARE(QToolTip::text(), caminho);
        aviso->setText(QStringLiteral("OK"));
        QVERIFY(!aviso->Encurtado());
    }
};

QTEST_MAIN(TstRotuloElidido)
#include "tst_RotuloElidido.moc"
