#include "DateText.h"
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

    // The medium dates of a report in another language than the screens': French month
    // abbreviations without their full stop ("15-déc-2001").
    void formatDateInALanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("medium");
        QTest::addColumn<QString>("fourDigitYear");
        const QLocale french(QLocale::French, QLocale::Canada);
        QTest::newRow("French December") << french << QDate(2001, 12, 15) << QStringLiteral("15-d\u00e9c-01")
                                         << QStringLiteral("15-d\u00e9c-2001");
        QTest::newRow("French February") << french << QDate(2002, 2, 1) << QStringLiteral("01-f\u00e9vr-02")
                                         << QStringLiteral("01-f\u00e9vr-2002");
        QTest::newRow("French May, no abbreviation") << french << QDate(2001, 5, 31) << "31-mai-01"
                                                     << "31-mai-2001";
        QTest::newRow("English Canada") << QLocale(QLocale::English, QLocale::Canada) << QDate(2001, 12, 15)
                                        << "15-Dec-01"
                                        << "15-Dec-2001";
    }
    void formatDateInALanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDate, date);
        QTEST(FormatDateIn(Value(date), locale), "medium");
        QTEST(FormatDate4In(Value(date), locale), "fourDigitYear");
        // What a French page shows reads back in French, as does the ISO form.
        QCOMPARE(ParseDateText(FormatDate4In(Value(date), locale), locale), std::optional<QDate>(date));
        QCOMPARE(ParseDateText(date.toString(Qt::ISODate), locale), std::optional<QDate>(date));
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

    // The forms a user types, in each locale: the ISO form and the month named in every
    // locale, digits alone in the locale's own order of day and month.
    void datesTypedInEachLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        const QDate canadaDay(2001, 7, 1);
        const QDate seventhJanuary(2001, 1, 7);
        const QLocale englishCanada(QLocale::English, QLocale::Canada);
        const QLocale frenchCanada(QLocale::French, QLocale::Canada);
        for (const QLocale &locale : {QLocale::c(), englishCanada, frenchCanada}) {
            const QByteArray name = locale.name().toLatin1();
            for (const char *text : {"2001-07-01", "01-Jul-2001", "1 July 2001", "July 1, 2001", "1-jul-01"})
                QTest::addRow("%s %s", name.constData(), text) << locale << QString::fromLatin1(text) << canadaDay;
        }
        QTest::newRow("C day first") << QLocale::c() << "1/7/2001" << canadaDay;
        QTest::newRow("C 07/01/2001") << QLocale::c() << "07/01/2001" << seventhJanuary;
        QTest::newRow("en_CA month first") << englishCanada << "7/1/2001" << canadaDay;
        QTest::newRow("en_CA two-digit year") << englishCanada << "7-1-01" << canadaDay;
        QTest::newRow("en_CA 07/01/2001") << englishCanada << "07/01/2001" << canadaDay;
        QTest::newRow("en_CA day first is refused") << englishCanada << "31/5/1999" << NoDate();
        QTest::newRow("fr_CA day first") << frenchCanada << "1/7/2001" << canadaDay;
        QTest::newRow("fr_CA 07/01/2001") << frenchCanada << "07/01/2001" << seventhJanuary;
        QTest::newRow("fr_CA month named in French") << frenchCanada << "1 juillet 2001" << canadaDay;
        QTest::newRow("fr_CA month first is refused") << frenchCanada << "5/31/1999" << NoDate();
    }
    void datesTypedInEachLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        QLocale::setDefault(locale);
        QCOMPARE(CDateX(text), expected);
    }

    // The date boxes' message tells how to type 31 May 1999; every form it names must
    // then be read as that date in the user's locale.
    void messageExamplesAreReadInTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("examples");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << "5-31-99, 5/31/99, 31-may-99 or 31/may/99";
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                               << "31-5-99, 31/5/99, 31-may-99 or 31/may/99";
        QTest::newRow("C") << QLocale::c() << "31-5-99, 31/5/99, 31-may-99 or 31/may/99";
        QTest::newRow("en_CA") << QLocale(QLocale::English, QLocale::Canada)
                               << "1999-05-31, 5/31/99, 31-may-99 or 31/may/99";
        QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada)
                               << "1999-05-31, 31/5/99, 31-may-99 or 31/may/99";
    }
    void messageExamplesAreReadInTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, examples);
        QLocale::setDefault(locale);
        QCOMPARE(DateEntryExamples(), examples);
        const QStringList forms =
            QString(examples).replace(QStringLiteral(" or "), QStringLiteral(", ")).split(QStringLiteral(", "));
        QCOMPARE(forms.size(), 4);
        for (const QString &form : forms)
            QVERIFY2(CDateX(form) == QDate(1999, 5, 31), qPrintable(form));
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
