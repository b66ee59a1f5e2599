/*
 * Builds a Qt test program whose test class declares no test slots.
 */
#include <QTest>
class TestuCalibra : public QObject { Q_OBJECT };
QTEST_MAIN(TestuCalibra)
#include "tst_uCalibra.moc"
