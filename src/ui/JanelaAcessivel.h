#pragma once

class QWidget;

// A window made from a plain QWidget (calibration, options, report window)
// is a "client area" to the toolkit's accessibility, so a screen reader
// neither announces it as a window nor reads its title when it comes up.
// Called first thing in such a window's constructor, before anything can ask
// for its accessible interface, it makes the window speak as a window.
void MarcaComoJanela(QWidget *janela);
