// The program's licence, GPL-3.0-or-later, named the same way everywhere a user or a
// software centre looks for it: the licence text, the Debian copyright file, the
// software-centre entry and the README.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

QString Read(const QString& strFile) {
    QFile file(strFile);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The paragraphs of a Debian control-style file: blocks of lines between blank lines.
QStringList Paragraphs(const QString& strText) {
    return strText.split(QRegularExpression(QStringLiteral("\n\\s*\n")), Qt::SkipEmptyParts);
}

// The value of the field `strName` in a paragraph, its first line only.
QString Field(const QString& strParagraph, const QString& strName) {
    const QRegularExpression field(QStringLiteral("(?:^|\n)") + strName +
                                   QStringLiteral(":[ \t]*([^\n]*)"));
    const QRegularExpressionMatch match = field.match(strParagraph);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

TEST(Licence, CopyingHoldsTheWholeGplVersion3) {
    const QString strCopying = Read(QStringLiteral(ORVANE_SOURCE "/COPYING"));
    EXPECT_TRUE(
        strCopying.startsWith(QStringLiteral("                    GNU GENERAL PUBLIC LICENSE\n"
                                             "                       Version 3, 29 June 2007")));
    EXPECT_TRUE(strCopying.contains(QStringLiteral("END OF TERMS AND CONDITIONS")));
    EXPECT_TRUE(
        strCopying.contains(QStringLiteral("How to Apply These Terms to Your New Programs")));
    // Debian ships the same text; where it is present the two agree to the byte.
    const QString strDebian = Read(QStringLiteral("/usr/share/common-licenses/GPL-3"));
    if (!strDebian.isEmpty()) {
        EXPECT_EQ(strCopying, strDebian);
    }
}

TEST(Licence, TheCopyrightFileIsMachineReadable) {
    const QStringList paragraphs = Paragraphs(Read(QStringLiteral(ORVANE_PACKAGING "/copyright")));
    ASSERT_GE(paragraphs.size(), 3);
    EXPECT_EQ(Field(paragraphs[0], QStringLiteral("Format")),
              QStringLiteral("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
    EXPECT_EQ(Field(paragraphs[0], QStringLiteral("Upstream-Name")), QStringLiteral("Orvane"));
    // Every Files paragraph names a licence that a stand-alone License paragraph spells out.
    QStringList named, spelled;
    for (const QString& paragraph : paragraphs.mid(1)) {
        if (!Field(paragraph, QStringLiteral("Files")).isEmpty()) {
            EXPECT_FALSE(Field(paragraph, QStringLiteral("Copyright")).isEmpty())
                << paragraph.toStdString();
            named << Field(paragraph, QStringLiteral("License"));
        } else if (paragraph.startsWith(QStringLiteral("License:"))) {
            spelled << Field(paragraph, QStringLiteral("License"));
            EXPECT_TRUE(paragraph.contains(QStringLiteral("\n ")))
                << "no text: " << paragraph.toStdString();
        }
    }
    EXPECT_EQ(named, QStringList{QStringLiteral("GPL-3+")});
    for (const QString& strLicence : named)
        EXPECT_TRUE(spelled.contains(strLicence)) << strLicence.toStdString();
    const QString strGpl =
        paragraphs.filter(QRegularExpression(QStringLiteral("^License: GPL-3\\+"))).join(u'\n');
    EXPECT_TRUE(strGpl.contains(QStringLiteral("either version 3 of the License, or")));
    EXPECT_TRUE(strGpl.contains(QStringLiteral("/usr/share/common-licenses/GPL-3")));
}

TEST(Licence, TheSoftwareCentreEntryNamesItAndNoAddressElsewhere) {
    const QString strInfo = Read(QStringLiteral(ORVANE_METAINFO));
    EXPECT_TRUE(
        strInfo.contains(QStringLiteral("<project_license>GPL-3.0-or-later</project_license>")));
    // The project serves no web site or mail address of its own: the entry names none.
    EXPECT_FALSE(strInfo.contains(QStringLiteral("://")));
    EXPECT_FALSE(strInfo.contains(QLatin1Char('@')));
}

TEST(Licence, TheReadmeSaysIt) {
    const QString strReadme = Read(QStringLiteral(ORVANE_SOURCE "/README.md"));
    EXPECT_TRUE(strReadme.contains(QStringLiteral("\n## Licence\n")));
    EXPECT_TRUE(strReadme.contains(QStringLiteral(
        "GNU\nGeneral Public License, version 3 or (at your option) any later version")));
    EXPECT_TRUE(strReadme.contains(QStringLiteral("`COPYING`")));
}

}  // namespace
