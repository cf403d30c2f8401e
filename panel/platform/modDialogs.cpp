#include "platform/modDialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace orvane {

QString PatternFilter(const QString& strDescription, const QString& strPattern) {
    // Qt separates the patterns of one entry with blanks.
    QString strPatterns = strPattern;
    strPatterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return strDescription.trimmed() + QStringLiteral(" (") + strPatterns + QLatin1Char(')');
}

QString OpenFilters(const QString& strDescription, const QString& strPattern) {
    return PatternFilter(strDescription, strPattern) + QStringLiteral(";;All Files (*)");
}

QString PatternExtension(const QString& strPattern) {
    const qsizetype dot = strPattern.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : strPattern.mid(dot + 1).toLower();
}

namespace {

QString Chosen(QFileDialog& dialog, QString& strFolder) {
    // Qt's own dialog on every desktop: it adds the default extension before it asks about
    // replacing a file, which not every native dialog does.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return {};
    QString strFile = files.first().trimmed();  // not const: it is moved out
    if (!strFile.isEmpty()) strFolder = QFileInfo(strFile).absolutePath();
    return strFile;
}

}  // namespace

QString OpenFileDialog(QWidget* parent, const QString& strTitle, const QString& strDescription,
                       const QString& strPattern, QString& strFolder) {
    QFileDialog dialog(parent, strTitle, strFolder, OpenFilters(strDescription, strPattern));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Chosen(dialog, strFolder);
}

QString SaveFileDialog(QWidget* parent, const QString& strTitle, const QString& strDescription,
                       const QString& strPattern, QString& strFolder) {
    QFileDialog dialog(parent, strTitle, strFolder, PatternFilter(strDescription, strPattern));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the extension itself, so that its question before replacing a file
    // is asked about the file that will really be written.
    dialog.setDefaultSuffix(PatternExtension(strPattern));
    return Chosen(dialog, strFolder);
}

std::string EncodedName(const QString& strFile) {
    return QFile::encodeName(strFile).toStdString();
}

}  // namespace orvane
