#include "Functions.h"

#include <QtTest>

Q_DECLARE_METATYPE(Value)

// Reading and showing dates, on a pinned United States locale unless a row names another.
class TestDateFunctions : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void cdatex_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<QDate>("expected");
        const QDate may31(1999, 5, 31);
        const QDate jan15(2001, 1, 15);
        QTest::newRow("a date") << Value(jan15) << jan15;
        QTest::newRow("5-31-99") << Value("5-31-99") << may31;
        QTest::newRow("5/31/99") << Value("5/31/99") << may31;
        QTest::newRow("31-may-99") << Value("31-may-99") << may31;
        QTest::newRow("31/may/99") << Value("31/may/99") << may31;
        QTest::newRow("31-MAY-1999") << Value("31-MAY-1999") << may31;
        QTest::newRow("May 31, 1999") << Value("May 31, 1999") << may31;
        QTest::newRow("full month name") << Value("31 January 2001") << QDate(2001, 1, 31);
        QTest::newRow("15-Jan-2001") << Value("15-Jan-2001") << jan15;
        QTest::newRow("15-Jan-01") << Value("15-Jan-01") << jan15;
        QTest::newRow("2001-01-15") << Value("2001-01-15") << jan15;
        QTest::newRow("blanks around") << Value("  1/15/2001 ") << jan15;
        QTest::newRow("29 is 2029") << Value("1/1/29") << QDate(2029, 1, 1);
        QTest::newRow("30 is 1930") << Value("1/1/30") << QDate(1930, 1, 1);
        QTest::newRow("00 is 2000") << Value("2/29/00") << QDate(2000, 2, 29);
        QTest::newRow("year 100") << Value("1/1/100") << NoDate();
        QTest::newRow("31/31/99") << Value("31/31/99") << NoDate();
        QTest::newRow("day first is not read here") << Value("31/5/99") << NoDate();
        QTest::newRow("30 February") << Value("2/30/01") << NoDate();
        QTest::newRow("empty") << Value("") << NoDate();
        QTest::newRow("letters") << Value("abc") << NoDate();
        QTest::newRow("unknown month") << Value("15-Foo-2001") << NoDate();
        QTest::newRow("two parts") << Value("5/31") << NoDate();
        QTest::newRow("four parts") << Value("1/2/3/4") << NoDate();
        QTest::newRow("digits glued to letters") << Value("15-Jan-2001x") << NoDate();
        QTest::newRow("year 99999") << Value("1/1/99999") << NoDate();
        QTest::newRow("over-long") << Value(QString(100000, QLatin1Char('1'))) << NoDate();
        QTest::newRow("null") << Value() << NoDate();
        QTest::newRow("a number") << Value(36906) << NoDate();
        QTest::newRow("an invalid date") << Value(QDate()) << NoDate();
    }
    void cdatex()
    {
        QFETCH(Value, value);
        QFETCH(QDate, expected);
        QCOMPARE(CDateX(value), expected);
    }

    void formatDate_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("medium");
        QTest::addColumn<QString>("fourDigitYear");
        QTest::newRow("15 January 2001") << Value(QDate(2001, 1, 15)) << "15-Jan-01" << "15-Jan-2001";
        QTest::newRow("a text that is a date") << Value("5/31/99") << "31-May-99" << "31-May-1999";
        QTest::newRow("31 December 1930") << Value(QDate(1930, 12, 31)) << "31-Dec-30" << "31-Dec-1930";
        QTest::newRow("NoDate") << Value(NoDate()) << "" << "";
        QTest::newRow("NoDate as text") << Value("1/1/100") << "" << "";
        QTest::newRow("not a date") << Value("abc") << "" << "";
        QTest::newRow("null") << Value() << "" << "";
        QTest::newRow("a number") << Value(5) << "" << "";
    }
    void formatDate()
    {
        QFETCH(Value, value);
        QFETCH(QString, medium);
        QFETCH(QString, fourDigitYear);
        QCOMPARE(FormatDate(value), medium);
        QCOMPARE(FormatDate4(value), fourDigitYear);
    }

    // What the screens show must read back as the same date, in every locale we serve.
    void formattedDatesReadBack_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("date");
        const QList<QLocale> locales{QLocale(QLocale::English, QLocale::UnitedStates),
                                     QLocale(QLocale::English, QLocale::Canada),
                                     QLocale(QLocale::French, QLocale::Canada),
                                     QLocale(QLocale::English, QLocale::UnitedKingdom)};
        for (const QLocale &locale : locales)
            for (const QDate &date : {QDate(2001, 1, 15), QDate(1930, 7, 31), QDate(2029, 12, 1), NoDate()})
                QTest::addRow("%s %s", qPrintable(locale.name()), qPrintable(date.toString(Qt::ISODate)))
                    << locale << date;
    }
    void formattedDatesReadBack()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDate, date);
        QLocale::setDefault(locale);
        // NoDate shows as the empty text, which reads back as NoDate.
        QCOMPARE(CDateX(FormatDate(date)), date);
        QCOMPARE(CDateX(FormatDate4(date)), date);
        QCOMPARE(CDateX(CStrX(date)), date);
    }

    void numericOrderFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        const QLocale british(QLocale::English, QLocale::UnitedKingdom);
        const QLocale canadianFrench(QLocale::French, QLocale::Canada);
        QTest::newRow("en_GB day first") << british << "31/05/99" << QDate(1999, 5, 31);
        QTest::newRow("en_GB month-first text") << british << "5/31/99" << NoDate();
        QTest::newRow("en_GB month name") << british << "31-may-99" << QDate(1999, 5, 31);
        QTest::newRow("fr_CA year first") << canadianFrench << "2001-01-15" << QDate(2001, 1, 15);
        QTest::newRow("fr_CA own abbreviation") << canadianFrench << "15-janv.-2001" << QDate(2001, 1, 15);
        QTest::newRow("fr_CA English month") << canadianFrench << "31-may-99" << QDate(1999, 5, 31);
        QTest::newRow("fr_CA accented month") << canadianFrench << "1 Févr. 2001" << QDate(2001, 2, 1);
    }
    void numericOrderFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        QLocale::setDefault(locale);
        QCOMPARE(CDateX(text), expected);
        QCOMPARE(IsDate(text), expected != NoDate());
    }
};

QTEST_GUILESS_MAIN(TestDateFunctions)
#include "tst_date_functions.moc"
