// The numeric field as a widget: validation, caret, range and events.

#include "controls/NumIO.h"

#include <QSignalSpy>
#include <QtTest>

class TstNumIO : public QObject
{
    Q_OBJECT

private slots:
    // Also after a failed check: a leaked locale would change the next test.
    void cleanup() { QLocale::setDefault(QLocale::system()); }
    void aceitaENotifica();
    void recusaRestauraSemNotificar_data();
    void recusaRestauraSemNotificar();
    void sinalRecusadoSemNegativos();
    void cursorUmAntes();
    void recusaDevolveSelecao();
    void faixaTroca_data();
    void faixaTroca();
    void campoDeDivisoesNaoEsvazia();
    void mudancaDeRegraLimpaOldText();
    void valorEmTodosOsFormatos_data();
    void valorEmTodosOsFormatos();
    void assignCopiaRegras();
    void focoSelecionaTudo_data();
    void focoSelecionaTudo();
};

// A field reached by a click or Tab takes what is typed as its new value.
void TstNumIO::focoSelecionaTudo_data()
{
    QTest::addColumn<bool>("clique");
    QTest::newRow("click") << true;
    QTest::newRow("tab") << false;
}

void TstNumIO::focoSelecionaTudo()
{
    QFETCH(bool, clique);
    QWidget janela;
    auto *antes = new TNumIO(&janela);
    auto *campo = new TNumIO(&janela);
    campo->move(0, 40);
    campo->setText("0");
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QApplication::setActiveWindow(&janela);
    antes->setFocus();
    if (clique)
        QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(campo->width() - 4, 8));
    else
        QTest::keyClick(antes, Qt::Key_Tab);
    QTRY_VERIFY(campo->hasFocus());
    QTRY_COMPARE(campo->selectedText(), QString("0"));
    QTest::keyClicks(campo, "1500");
    QCOMPARE(campo->text(), QString("1500"));
}

void TstNumIO::aceitaENotifica()
{
    TNumIO e;
    e.SetDecPlaceSep(TDecPSep::dsBoth);
    QSignalSpy spy(&e, &TNumIO::OnChange);
    e.setText("1,5");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(e.GetValue(), 1.5);
    QCOMPARE(e.OldText(), QString("1,5"));
    e.setText("1.5");
    QCOMPARE(e.GetValue(), 1.5);
    e.setText("1e5");
    QCOMPARE(e.GetValue(), 100000.0);
    QCOMPARE(spy.count(), 3);
}

void TstNumIO::recusaRestauraSemNotificar_data()
{
    QTest::addColumn<TInFormat>("formato");
    QTest::addColumn<QString>("recusado");
    QTest::addColumn<QString>("motivo");
    const QString soNumero = "Valor não aceito: digite só o número (ponto decimal).";
    QTest::newRow("letra") << TInFormat::itDynamic << "12x" << soNumero;
    QTest::newRow("espaco") << TInFormat::itDynamic << "1 2" << soNumero;
    QTest::newRow("exp em float") << TInFormat::itFloat << "12e" << soNumero;
    QTest::newRow("ponto em int") << TInFormat::itInt << "12."
                                  << "Valor não aceito: digite um número inteiro.";
    QTest::newRow("fora da faixa") << TInFormat::itDynamic << "2000"
                                   << "Valor não aceito: de -1000 a 1000.";
}

// Where nothing is negative, a minus sign alone is refused with the range,
// not left in the field.
void TstNumIO::sinalRecusadoSemNegativos()
{
    TNumIO e;
    e.SetRangeLow(0);
    e.SetRangeHigh(100000);
    e.setText("12");
    QSignalSpy recusas(&e, &TNumIO::Recusado);
    e.setText("-");
    QCOMPARE(e.text(), QString("12"));
    QCOMPARE(recusas.count(), 1);
    QCOMPARE(recusas.first().first().toString(), QString("Valor não aceito: de 0 a 100000."));
    e.SetRangeLow(-5);
    e.setText("-");
    QCOMPARE(e.text(), QString("-"));
}

void TstNumIO::recusaRestauraSemNotificar()
{
    QFETCH(TInFormat, formato);
    QFETCH(QString, recusado);
    TNumIO e;
    e.SetInputFormat(formato);
    e.SetRangeLow(-1000);
    e.SetRangeHigh(1000);
    e.setText("12");
    QFETCH(QString, motivo);
    QSignalSpy spy(&e, &TNumIO::OnChange);
    QSignalSpy recusas(&e, &TNumIO::Recusado);
    e.setText(recusado);
    QCOMPARE(e.text(), QString("12"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(e.GetValue(), 12.0);
    // The operator is told why the keystroke did not land.
    QCOMPARE(recusas.count(), 1);
    QCOMPARE(recusas.first().first().toString(), motivo);
    // A screen reader hears it as the field's description, until a keystroke lands.
    QCOMPARE(e.accessibleDescription(), motivo);
    e.setText("123");
    QVERIFY(e.accessibleDescription().isEmpty());
}

// Typing a letter after 12 puts 12 back with the caret where the letter went.
void TstNumIO::cursorUmAntes()
{
    TNumIO e;
    e.setText("12");
    e.setCursorPosition(1);
    QTest::keyClick(&e, Qt::Key_A);
    QCOMPARE(e.text(), QString("12"));
    QCOMPARE(e.cursorPosition(), 1);
    e.setCursorPosition(2);
    QTest::keyClick(&e, Qt::Key_B);
    QCOMPARE(e.text(), QString("12"));
    QCOMPARE(e.cursorPosition(), 2);
    QTest::keyClick(&e, Qt::Key_3);
    QCOMPARE(e.text(), QString("123"));
}

// Typing "-1500" over the selected "0" of a field where nothing is
// negative: the refused minus gives the selection back, so the digits
// replace the 0 ("1500", never "15000").
void TstNumIO::recusaDevolveSelecao()
{
    TNumIO e;
    e.SetRangeLow(0);
    e.SetRangeHigh(1e6);
    e.setText("0");
    e.selectAll();
    QTest::keyClicks(&e, "-1500");
    QCOMPARE(e.text(), QString("1500"));
    // Part of a text selected: the refused key leaves that part selected.
    e.setText("1234");
    e.setSelection(1, 2);
    QTest::keyClick(&e, Qt::Key_A);
    QCOMPARE(e.text(), QString("1234"));
    QCOMPARE(e.selectedText(), QString("23"));
}

void TstNumIO::faixaTroca_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("lowPrimeiro");
    QTest::addColumn<double>("lowEsperado");
    QTest::addColumn<double>("highEsperado");
    // Starting range is -1.7e308 to 1.7e308.
    QTest::newRow("low acima do high") << 5.0 << 2.0 << false << 2.0 << 5.0;
    QTest::newRow("em ordem") << 1.0 << 360.0 << true << 1.0 << 360.0;
    QTest::newRow("high abaixo do low") << 10.0 << 3.0 << true << 3.0 << 10.0;
    QTest::newRow("high igual ao low") << 10.0 << 10.0 << true << 10.0 << 10.0;
}

void TstNumIO::faixaTroca()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, lowPrimeiro);
    QFETCH(double, lowEsperado);
    QFETCH(double, highEsperado);
    TNumIO e;
    if (lowPrimeiro) {
        e.SetRangeLow(low);
        e.SetRangeHigh(high);
    } else {
        e.SetRangeHigh(high);
        e.SetRangeLow(low);
    }
    QCOMPARE(e.RangeLow(), lowEsperado);
    QCOMPARE(e.RangeHigh(), highEsperado);
}

void TstNumIO::campoDeDivisoesNaoEsvazia()
{
    TNumIO e;
    e.SetRangeLow(1);
    e.SetRangeHigh(360);
    e.setText("8");
    e.clear();
    QCOMPARE(e.text(), QString("8"));
    e.setText("361");
    QCOMPARE(e.text(), QString("8"));
}

// A text refused after a rule change falls back to empty.
void TstNumIO::mudancaDeRegraLimpaOldText()
{
    TNumIO e;
    e.setText("1e5");
    QSignalSpy spy(&e, &TNumIO::OnChange);
    e.SetInputFormat(TInFormat::itFloat);
    QCOMPARE(e.text(), QString());
    QCOMPARE(e.OldText(), QString());
    e.setText("7");
    e.SetRangeHigh(5); // 7 no longer fits
    QCOMPARE(e.text(), QString());
    // Each emptied text and the "7" were accepted: 3 changes in all.
    QCOMPARE(spy.count(), 3);
}

void TstNumIO::valorEmTodosOsFormatos_data()
{
    QTest::addColumn<TInFormat>("formato");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("lido");
    QTest::newRow("exp") << TInFormat::itExp << 1234.5 << 1234.5;
    QTest::newRow("dinamico") << TInFormat::itDynamic << -0.015625 << -0.015625;
    QTest::newRow("float") << TInFormat::itFloat << 2.125 << 2.125;
    QTest::newRow("int") << TInFormat::itInt << 41.6 << 42.0;
    QTest::newRow("hex") << TInFormat::itHex << 48879.0 << 48879.0;
    QTest::newRow("oct") << TInFormat::itOct << 511.0 << 511.0;
    QTest::newRow("bin") << TInFormat::itBin << 200.0 << 200.0;
}

void TstNumIO::valorEmTodosOsFormatos()
{
    QFETCH(TInFormat, formato);
    QFETCH(double, x);
    QFETCH(double, lido);
    for (const char *nome : {"pt_BR", "en_US"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(nome)));
        TNumIO e;
        e.SetDecPlaceSep(TDecPSep::dsBoth);
        e.SetInputFormat(formato);
        QSignalSpy spy(&e, &TNumIO::OnChange);
        e.SetValue(x);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(e.GetValue(), lido);
    }
}

void TstNumIO::assignCopiaRegras()
{
    TNumIO origem;
    origem.SetInputFormat(TInFormat::itInt);
    origem.SetBeep(true);
    origem.SetRangeLow(5);
    origem.SetRangeHigh(10);
    origem.SetDecPlaceSep(TDecPSep::dsComma);
    TNumIO destino;
    destino.SetRangeLow(0);
    destino.SetRangeHigh(0);
    destino.Assign(origem);
    QCOMPARE(destino.InputFormat(), TInFormat::itInt);
    QCOMPARE(destino.Beep(), true);
    QCOMPARE(destino.RangeLow(), 5.0);
    QCOMPARE(destino.RangeHigh(), 10.0);
    QCOMPARE(destino.DecPlaceSep(), TDecPSep::dsComma);
}

QTEST_MAIN(TstNumIO)
#include "tst_NumIO.moc"
