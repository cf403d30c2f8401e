// The file dialogs of the card commands. Each starts in `strFolder` (the folder of the last
// file chosen, kept by the caller) and moves it to the folder of the file chosen. Both return
// the full name of the file, or the empty text when the user cancels.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace orvane {

// The filter texts: "Program or Card (*.prg *.crd)" and "All Files (*)" for a pattern list
// "*.prg;*.crd". The description is trimmed ("Card " gives "Card (*.crd)").
QString PatternFilter(const QString& strDescription, const QString& strPattern);
QString OpenFilters(const QString& strDescription, const QString& strPattern);
// The extension of a pattern's last entry: "crd" for "*.crd".
QString PatternExtension(const QString& strPattern);

// Choose an existing file (the pattern's entry first, then all files).
QString OpenFileDialog(QWidget* parent, const QString& strTitle, const QString& strDescription,
                       const QString& strPattern, QString& strFolder);

// Choose a file to write, with the pattern as the only entry. A name typed without an
// extension gets the pattern's ("mycard" becomes "mycard.crd"), and the dialog asks before it
// replaces an existing file under that full name.
QString SaveFileDialog(QWidget* parent, const QString& strTitle, const QString& strDescription,
                       const QString& strPattern, QString& strFolder);

// A chosen file's name as the calculator's file layer takes it: in the encoding of the
// system's file names.
std::string EncodedName(const QString& strFile);

}  // namespace orvane
