// A logic folder's header with every forbidden spelling the check must
// report, beside includes it must let pass (Qt 6 moved QAction and the undo
// stack to QtGui; a commented include is no include).
#pragma once

#include "../balance/Geral.h"
#include "QDialog"
#include "common/Ini.h"

#include <QAction>
#include <QApplication>
#include <QString>
#include <QWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets>
#include <qmessagebox.h>
#include <qundostack.h>

// #include <QPushButton>
